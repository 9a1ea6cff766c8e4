/*
 * Runs one quest challenge as a chain of steps that outside events move forward. Start resets the
 * scene and fills both item rows; a colour pick, a full bar and a decoration pick then each call
 * in to swap the row panels, and the last one starts the end timer. Picks arrive through the
 * callbacks that Awake puts in SlimeModeRoutes, which find the live challenge through the static
 * instance. The flags in SlimeDataManager are static too, so Start has to clear them for each new
 * challenge.
 */
#include "quest/QuestChallengeGameplay.h"

#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/tween/ParticleBurst.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Image.h"
#include "quest/QuestChallengesData.h"
#include "slime/SlimeDecorations.h"
#include "slime/VectorGrid.h"
#include "state/SlimeDataManager.h"
#include "state/SlimeModeRoutes.h"

namespace {

GameObject& Panel(const std::vector<Ref<GameObject>>& panels, size_t i) {
    return *At(panels, i);
}
}  // namespace

void QuestChallengeGameplay::Awake() {
    instance = this;
    // The shared holder hands quest picks on to whichever challenge is loaded.
    SlimeModeRoutes& routes = SlimeModeRoutes::Get();
    // Nothing is captured: the challenge is looked up at the moment of the pick, so a pick with no
    // live challenge does nothing and a newly loaded one needs no clean-up of old callbacks.
    routes.questSlimeColorClicked = [] {
        if (QuestChallengeGameplay* c = instance.get()) c->QuestSlimeColorClicked();
    };
    routes.questDecorationIconClicked = [] {
        if (QuestChallengeGameplay* c = instance.get()) c->QuestDecorationIconClicked();
    };
}

void QuestChallengeGameplay::OnDestroy() {
    // Clears the pointer only if it is still this object's; a newer challenge may have run Awake
    // already, and its registration must survive.
    if (instance.get() == this) instance = nullptr;
}

void QuestChallengeGameplay::Start() {
    SetCurrentChallenge();
    Background->SetActive(true);
    SlimeBowl->SetActive(true);
    LevelEndPanel->SetActive(false);
    AddColor_Text->SetActive(true);
    // These flags outlive the scene, so without the reset a new challenge would start with the
    // values the last one left.
    SlimeDataManager::QuestLevel_StartColoring = false;
    ToggleMusic();
    SlimeDataManager::SlimeTouchWorking_QuestMode = false;
    SlimeDataManager::QuestSlimeProgressBarEnabled = false;
}

void QuestChallengeGameplay::SetCurrentChallenge() {
    SlimeDecorations::RemoveHolder();
    VectorGrid& grid = CurrentSlime->GetComponentChecked<VectorGrid>();
    // Done before the level check, so the slime is back to its plain texture even when the level
    // number matches no level.
    grid.SetTexture(DefaultSlime);
    const int n = static_cast<int>(QuestChallengesData::SelectCurrentLevel());
    // The number can be 0, since SetQuestLevelStatus reads 0 when no level is stored. The check
    // also guards the n - 1 below: level 1 uses entry 0, level 20 entry 19.
    if (n < 1 || n > QuestChallengesData::kLevelCount) return;  // no rows, no hint
    const size_t i = static_cast<size_t>(n - 1);
    ShowHint(n);
    const Challenges& rows = At(QuestChallenges, i);
    // FillRow only adds items and nothing here empties the rows, so a second call in the same
    // scene would double them.
    FillRow(rows.SlimeColor_Prefabs, SlimeColor_ScrollContent.get());
    FillRow(rows.SlimeDecoration_Prefabs, SlimeDecoration_ScrollContent.get());
    MoveIn_SlimeScroll(&Panel(SlimeScrollTypes, 0));
}

void QuestChallengeGameplay::ShowHint(int level) {
    const QuestLevelHint& hint = At(QuestLevelHintData, static_cast<size_t>(level - 1));
    Image& slime = HintSlime->GetComponentChecked<Image>();
    slime.sprite = hint.HintSlimeTexture;
    // Levels 1 to 10 keep the colour the image already has, and so does a tinted level whose
    // record cannot be found.
    if (QuestChallengesData::IsTinted(level))
        if (const QuestChallengesData::QuestLevel* r = QuestChallengesData::Record(level))
            slime.color = r->Slime_Color;
    for (const Ref<GameObject>& decoration : HintSlime_Decoration)
        decoration->GetComponentChecked<Image>().sprite = hint.HintSlime_DecorationTexture;
}

void QuestChallengeGameplay::FillRow(const std::vector<Prefab>& items, GameObject* content) {
    // Checked before the loop, so a missing content object is reported even when the item list is
    // empty.
    if (!content) throw NullReferenceError("an item row of the quest challenge has no content object");
    for (const Prefab& item : items) Instantiate(item, content->transform);
}

void QuestChallengeGameplay::MoveIn_SlimeScroll(GameObject* panel) {
    TweenAnimations::Restart(panel, "In");
}

void QuestChallengeGameplay::MoveOut_SlimeScroll(GameObject* panel) {
    TweenAnimations::Restart(panel, "Out");
}

// Leaves the colour step: the two flags that Start cleared go on, the prompt and the dimmed
// background go away, and the bar and the pointer take their place.
void QuestChallengeGameplay::QuestSlimeColorClicked() {
    SlimeDataManager::QuestLevel_StartColoring = true;
    SlimeDataManager::QuestSlimeProgressBarEnabled = true;
    FadeBg->SetActive(false);
    QuestProgressBar->SetActive(true);
    AddColor_Text->SetActive(false);
    imagePointing->SetActive(true);
    MoveOut_SlimeScroll(&Panel(SlimeScrollTypes, 0));
}

void QuestChallengeGameplay::MoveDecoration_SlimeScroll() {
    // The sound is optional: with no controller the decoration row still slides in.
    if (SoundController* sounds = SoundController::Instance()) sounds->PlayTaskSoundRadomly();
    MoveIn_SlimeScroll(&Panel(SlimeScrollTypes, 1));
    AddDecoration_Text->SetActive(true);
}

void QuestChallengeGameplay::QuestDecorationIconClicked() {
    AddDecoration_Text->SetActive(false);
    MoveOut_SlimeScroll(&Panel(SlimeScrollTypes, 1));
    // Each pick starts a timer of its own; an earlier one is not cancelled.
    SetActiveEndLevelPanel();
}

void QuestChallengeGameplay::SetActiveEndLevelPanel() {
    StartCoroutine(EndTimer());
}

// Every timer shows the panel; the panel judges only when it first starts, so a second pick before
// the first timer ends changes what is judged but not how often.
Coroutine QuestChallengeGameplay::EndTimer() {
    co_await WaitForSeconds(kEndPanelDelaySeconds);
    LevelEndPanel->SetActive(true);
}

void QuestChallengeGameplay::ShowFadeBackground() {
    // Stays on until a colour pick hides it again.
    FadeBg->SetActive(true);
    SoundController::Play(GameSound::Ting);
}

void QuestChallengeGameplay::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}

void QuestChallengeGameplay::PlayParticles1() {
    At(Particles, 0)->GetComponentChecked<ParticleBurst>().Play();
}

void QuestChallengeGameplay::PlayParticles2() {
    GameObject& second = *At(Particles, 1);
    // Switched on before Play, because this object may still be inactive; PlayParticles1 does no
    // such thing for the first one.
    second.SetActive(true);
    second.GetComponentChecked<ParticleBurst>().Play();
}

void QuestChallengeGameplay::CrossButtonClicked() {
    // Only shows the popup; an end timer that is already running is not stopped here.
    QuitGamePopup->SetActive(true);
}

void QuestChallengeGameplay::NoButtonClicked() {
    QuitGamePopup->SetActive(false);
}

void QuestChallengeGameplay::QuitButtonClicked() {
    // Leaves without calling AdvanceSaveLevel, so quitting does not move the quest on to the next
    // level.
    SceneManager::LoadScene("ModeSelection");
}
