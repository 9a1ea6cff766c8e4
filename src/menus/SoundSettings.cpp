/*
 * Keeps three things in step: the stored preferences, the running sound and vibration, and the
 * button pairs that show them. Each stored text is read as on, off or unknown, and unknown leaves
 * everything as it is. A tap on one of the four buttons stores the new value first, then applies
 * it, then swaps the pair.
 */
#include "menus/SoundSettings.h"

#include "menus/SoundController.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quest/QuestChallengesData.h"
#include "state/PrefKeys.h"

namespace {

// 1: on, 0: off, -1: an unknown value that changes nothing.
int Stored(const char* key, const char* onValue, const char* offValue) {
    const std::string v = PlayerPrefs::GetString(key);
    // A key that was never stored, or holds some other text, matches neither value and gives -1.
    return v == onValue ? 1 : v == offValue ? 0 : -1;
}

int StoredMusic() {
    return Stored(PrefKeys::Music, PrefKeys::MusicOn, PrefKeys::MusicOff);
}
int StoredVibration() {
    return Stored(PrefKeys::Vibration, PrefKeys::VibrationOn, PrefKeys::VibrationOff);
}

}  // namespace

void SoundSettings::SetMusic(bool on) {
    // A scene tried on its own has no sound service; its buttons still work.
    SoundController* sounds = SoundController::instance.get();
    if (!sounds || !sounds->BgSound) {
        Log::WarnOnce("settings without sound", "music setting applied without a sound service");
        return;
    }
    // Only the mute flag changes; the music is neither stopped nor restarted here.
    on ? sounds->Muteoff_BgSound() : sounds->MuteOn_BgSound();
}

void SoundSettings::SetVibrationSwitch(bool on) {
    QuestChallengesData::SlimeVibration = on;
}

// The first of the pair is in view while the setting is on, the second while it is off, so exactly
// one shows.
void SoundSettings::ShowPair(const std::array<Ref<GameObject>, 2>& pair, bool on) {
    pair[0]->SetActive(on);
    pair[1]->SetActive(!on);
}

void SoundSettings::ToggleMusic() {
    ApplyStoredSettings();
    // The settings first: a scene with a missing button still gets the right music and switch.
    if (const int music = StoredMusic(); music >= 0) ShowPair(MusicButtons, music == 1);
    const int vibration = StoredVibration();
    // Vibration buttons are optional here: without both of them the switch is still applied and
    // only the display is skipped.
    if (vibration >= 0 && VibrationButtons[0] && VibrationButtons[1])
        ShowPair(VibrationButtons, vibration == 1);
}

void SoundSettings::ApplyStoredMusic() {
    ApplyStoredSettings();
}

// Touches no buttons, so the sound service can call it on waking without any settings object.
void SoundSettings::ApplyStoredSettings() {
    if (const int music = StoredMusic(); music >= 0) SetMusic(music == 1);
    if (const int vibration = StoredVibration(); vibration >= 0) SetVibrationSwitch(vibration == 1);
}

void SoundSettings::ToggleSettingVibration() {
    const int vibration = StoredVibration();
    if (vibration < 0) return;
    SetVibrationSwitch(vibration == 1);
    ShowPair(VibrationButtons, vibration == 1);
}

void SoundSettings::SettingButtonClicked() {
    SettingPopup->SetActive(true);
    ToggleSettingMusic();
    ToggleSettingVibration();
}

void SoundSettings::CrossButtonClicked() {
    SettingPopup->SetActive(false);
}

// The button is named for the state it shows, not for what a tap does: tapping "on" turns the
// music off. The other three handlers follow the same pattern.
void SoundSettings::MusicOnButtonClicked() {
    PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOff);
    SetMusic(false);
    ShowPair(MusicButtons, false);
}

void SoundSettings::MusicOffButtonClicked() {
    PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOn);
    SetMusic(true);
    ShowPair(MusicButtons, true);
}

void SoundSettings::VibrationOnButtonClicked() {
    PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOff);
    SetVibrationSwitch(false);
    ShowPair(VibrationButtons, false);
}

void SoundSettings::VibrationOffButtonClicked() {
    PlayerPrefs::SetString(PrefKeys::Vibration, PrefKeys::VibrationOn);
    SetVibrationSwitch(true);
    ShowPair(VibrationButtons, true);
}
