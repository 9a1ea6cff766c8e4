#pragma once
// The music and vibration settings as every scene that offers them carries them: one pair of
// buttons per setting, element 0 the "on" button (shown while the setting is on; pressing it turns
// the setting off) and element 1 the "off" button. A scene controller derives from SoundSettings
// (next to Component) and so has the operations under the names its buttons call.
//
// The stored values are "Music" = "MusicOn"/"MusicOff" and "Vibration" = "VibrationOn"/
// "VibrationOff"; any other value (or none) changes nothing. The music setting mutes only the
// background music. The run's vibration switch is QuestChallengesData::SlimeVibration; it follows
// the stored value from the game's start and at every scene start, so the player's choice holds
// without a settings popup ever being opened.

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SoundSettings {
  public:
    std::array<Ref<GameObject>, 2> MusicButtons;
    std::array<Ref<GameObject>, 2> VibrationButtons;
    // The settings popup of the main menu (its SettingPanel) and of the hub; the other scenes have
    // their buttons in view.
    Ref<GameObject> SettingPopup;

    // Scene start of the play scenes: the stored settings, music and vibration, with the buttons
    // the scene has in view.
    void ToggleMusic();
    // Scene start of the main menu and the hub: the settings without buttons (theirs live in the
    // popup, so their own ToggleMusic calls this one instead of the full form).
    void ApplyStoredMusic();
    // The stored music and vibration settings applied to the sound service and the run's switch.
    static void ApplyStoredSettings();
    // Popup opening: music buttons and music, then the vibration buttons and the run's switch.
    void ToggleSettingMusic() { ToggleMusic(); }
    void ToggleSettingVibration();
    // The same steps as ToggleSettingVibration, for scenes that want it; no scene start calls it.
    void ToggleVibration() { ToggleSettingVibration(); }

    void SettingButtonClicked();
    void CrossButtonClicked();

    void MusicOnButtonClicked();
    void MusicOffButtonClicked();
    void VibrationOnButtonClicked();
    void VibrationOffButtonClicked();

  private:
    static void SetMusic(bool on);
    static void SetVibrationSwitch(bool on);
    // Shows element 0 when `on`, element 1 otherwise.
    static void ShowPair(const std::array<Ref<GameObject>, 2>& pair, bool on);
};
