/*
 * Runs the quest map from the stored progress: Start writes the coins and dresses the preview,
 * then either opens the preview at once or hands over to the intro. The intro is a chain in which
 * a timer tween calls ShowQuestMainMenu, which raises the overlay and starts the coroutine that
 * swaps the panels beneath it. The static flag SlimeDataManager::QuestMainMenuLoading chooses
 * between the two paths, so the choice outlives this component.
 */
#include "quest/QuestMainMenu.h"

#include <string>

#include "ads/BigBannerCalling.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "slime/VectorGrid.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

void QuestMainMenu::Awake() {
    instance = this;
}

void QuestMainMenu::Start() {
    ToggleMusic();
    CoinsText_QuestLevel->GetComponentChecked<Text>().text =
        std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
    // Runs before the branch, so the preview is dressed on both paths, on a first visit while the
    // intro panel still covers it.
    SetQuestLevelPreview();
    if (SlimeDataManager::QuestMainMenuLoading) {
        // Back from a level: straight to the preview.
        MainMenu->SetActive(false);
        Quest_LevelPreview->SetActive(true);
        return;
    }
    StartIntroTimer();
    // Makes the next Start take the branch above; this class sets the flag but does not clear it.
    SlimeDataManager::QuestMainMenuLoading = true;
}

// The move goes nowhere visible; its delay and time make the intro's four seconds.
void QuestMainMenu::StartIntroTimer() {
    Ref<QuestMainMenu> self = this;
    Tween::MoveTo(IntroTimer.get(), {{"x", 0.f},
                                     {"y", 0.f},
                                     {"time", kIntroTweenSeconds},
                                     {"delay", kIntroDelaySeconds},
                                     {"easetype", "linear"},
                                     {"oncomplete", [self] { self->ShowQuestMainMenu(); }},
                                     {"oncompletetarget", gameObject}});
}

void QuestMainMenu::ShowQuestMainMenu() {
    FadeImage->SetActive(true);
    StartCoroutine(IntroToPreview());
}

// The overlay stays up for 8 + 2 = 10 seconds: the panels change at second 8, and the last 2 hide
// the preview's first moments. With the intro timer's 3 + 1, the preview is activated about 12
// seconds after Start.
Coroutine QuestMainMenu::IntroToPreview() {
    co_await WaitForSeconds(kOverlayBeforePreviewSeconds);
    MainMenu->SetActive(false);
    if (bb) bb->hide();
    Quest_LevelPreview->SetActive(true);
    // Replaces the record's own label, written in Start, with the stored number; the direct path
    // keeps the record's label.
    UpdateQuestLevelNumber();
    co_await WaitForSeconds(kOverlayAfterPreviewSeconds);
    FadeImage->SetActive(false);
}

void QuestMainMenu::SetLabel(const std::string& text) {
    QuestLevelNumber_Text->GetComponentChecked<Text>().text = text;
}

void QuestMainMenu::UpdateQuestLevelNumber() {
    SetLabel("Level " + std::to_string(PlayerPrefs::GetInt(PrefKeys::SaveLevel, 0)));
}

// A missing key reads as 0. The number is published and the selection made before the record is
// checked, so both happen even when there is no record to show.
void QuestMainMenu::SetQuestLevelPreview() {
    const int n = PlayerPrefs::GetInt(PrefKeys::SaveLevel, 0);
    QuestChallengesData::CurrentQuestlevelNumber = n;
    QuestChallengesData::SelectCurrentLevel();
    const QuestChallengesData::QuestLevel* r = QuestChallengesData::Record(n);
    if (!r) return;  // no such level: the scene's own label and slime stay
    SetLabel(r->LevelNumber);
    VectorGrid& grid = CurrentSlime->GetComponentChecked<VectorGrid>();
    std::shared_ptr<Material> material = grid.SlimeMaterial();
    if (!material) throw NullReferenceError("the quest map's slime has no material");
    material->mainTexture = r->SlimeTexture;
    if (QuestChallengesData::IsTinted(n)) material->color = r->Slime_Color;
    // Whether the first record has a decoration picture decides the spread for every level.
    const QuestChallengesData::QuestLevel* first = QuestChallengesData::Record(1);
    grid.SetSlimeDecorationEffect(n, QuestChallengesData::DecorationEffect(n),
                                  first && first->DecorationTexture != nullptr);
}

void QuestMainMenu::GoButtonClicked() {
    SceneManager::LoadScene("QuestMode");
}

void QuestMainMenu::CrossButtonClicked() {
    QuitGamePopup->SetActive(true);
}

void QuestMainMenu::QuitButtonClicked() {
    SceneManager::LoadScene("ModeSelection");
}

void QuestMainMenu::NoButtonClicked() {
    QuitGamePopup->SetActive(false);
}

void QuestMainMenu::PlayTingSound() {
    SoundController::Play(GameSound::Ting);
}

void QuestMainMenu::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}

// Without a controller or a music source the pointer is null and nothing happens.
void QuestMainMenu::PlayBgMusic() {
    SoundController* sounds = SoundController::Instance();
    if (AudioSource* music = sounds ? sounds->MusicSource() : nullptr) {
        music->Play();
        music->mute = false;
    }
}
