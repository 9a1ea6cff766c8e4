/*
 * Runs slime making as a chain of steps: kind, glue, water, activator or lotion, stirring, colour,
 * decoration, end panel. Item taps arrive through the routes set up in Awake, and the completion
 * methods tick the bar, send one ingredient away and bring in the next. Static flags in
 * SlimeDataManager hold which step is active, while the four kind flags here choose the path:
 * clear and classic use clear glue and activator, white and mix use white glue and lotion.
 */
#include "making/SlimeMakingGamePlay.h"

#include "ads/adsManager.h"
#include "making/GamePlayDrag.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Image.h"
#include "slime/SlimeController.h"
#include "state/SlimeDataManager.h"
#include "state/SlimeModeRoutes.h"

using SDM = SlimeDataManager;

namespace {

// The tints the ingredients paint with: entries of the shared holder's making palette.
enum Tint { kWater = 1, kLightPurple = 2, kWater2 = 3, kWater3 = 4, kBabyPink = 5 };

void SetShown(const Ref<GameObject>& object, bool on) {
    object->SetActive(on);
}

SDM& Holder() {
    return *SDM::instance;
}

// The holder hands picks on through these entries; each finds the live controller itself.
void InstallRoutes() {
    auto& routes = SlimeModeRoutes::Get();
    routes.makingSlimeTypeClicked = [] { SlimeMakingGamePlay::instance->SlimeTypeClicked(); };
    routes.makingSlimeColorClicked = [] { SlimeMakingGamePlay::instance->SlimeColorClicked(); };
    routes.makingDecorationIconClicked = [] { SlimeMakingGamePlay::instance->DecorationIconClicked(); };
}

}  // namespace

// Sets the instance before installing the routes, because each route calls through it.
void SlimeMakingGamePlay::Awake() {
    instance = this;
    InstallRoutes();
}

// ---- 1: choosing the kind ----

void SlimeMakingGamePlay::Start() {
    // These flags are static and outlive the scene, so a second visit would otherwise begin with
    // the steps of the last one still switched on.
    SDM::ResetMakingFlags();
    FillRow(SlimeType_ScrollContent, &MySlimeLoadData::SlimeType_Prefabs);
    Restart(&ScrollPanel(0), "In");
    ToggleMusic();
    if (adsManager::instance) adsManager::instance->showAds();
}

const SlimeMakingGamePlay::MySlimeLoadData& SlimeMakingGamePlay::Catalogue() const {
    // Thrown here so that a scene built without items fails with a clear message instead of
    // reading the front of an empty vector.
    if (MySlimeData.empty()) throw NullReferenceError("the making scene has no item catalogue");
    return MySlimeData.front();
}

// Index 0 is the kinds row, 1 the colours and 2 the decorations, the order in which the scene
// builder fills the list.
GameObject& SlimeMakingGamePlay::ScrollPanel(int index) const {
    return *At(SlimeScrollTypes, index);
}

// Takes a pointer to the catalogue member, so one method serves all three rows. It adds copies and
// clears nothing, so calling it twice for a row would show its items twice.
void SlimeMakingGamePlay::FillRow(const Ref<GameObject>& content,
                                  const std::vector<Prefab> MySlimeLoadData::*templates) {
    for (const Prefab& item : Catalogue().*templates) Instantiate(item, content->transform);
}

void SlimeMakingGamePlay::Restart(const Ref<GameObject>& object, const char* id) {
    TweenAnimations::Restart(object.get(), id);
}

// ---- 2: pouring glue ----

void SlimeMakingGamePlay::SlimeTypeClicked() {
    // Opens dragging and the bar together, now that there is a kind to pour for.
    SDM::CreateSlimeDargTouchEnabled = SDM::ProgressBarEnable = true;
    SetShown(ProgressBar, true);
    SetShown(FadeBg, false);
    Restart(&ScrollPanel(0), "Out");
    SetShown(ChooseSlimeType_Text, false);
    Restart(CreateYourSlime_Text, "Show");
    ShowProgressBar();
    // Classic starts from clear glue like the clear kind, and mix from white glue like the white
    // kind. The slime keeps the glue's texture until OnStirCompletion gives it the one for its
    // kind.
    if (ClearGlueType || ClassicType) {
        Restart(ClearGlueIcon, "In");
        SDM::ClearGlueItem = true;
        Holder().ChangeSlimeTexture(ClearGlueImage);
    } else if (WhiteGlueType || MixType) {
        Restart(WhiteGlueIcon, "In");
        SDM::WhiteGlueItem = true;
        Holder().ChangeSlimeTexture(WhiteGlueImage);
    }
}

// ---- 3 to 5: water, activator or lotion, stirring ----

void SlimeMakingGamePlay::OnClearGlueCompletion() {
    // Only the sound flag goes up here. The matching WaterItem flag waits until the bottle's "In"
    // tween ends and calls PlayWaterSound, and the later ingredients follow the same pattern.
    SDM::WaterSound = true;
    ShowTick(0);
    SoundController::Play(GameSound::Ting);
    Restart(ClearGlueIcon, "Out");
    Restart(PourWaterIcon, "In");
}

void SlimeMakingGamePlay::OnWhiteGlueCompletion() {
    SDM::WaterSound = true;
    ShowTick(0);
    SoundController::Play(GameSound::Ting);
    Restart(WhiteGlueIcon, "Out");
    Restart(PourWaterIcon, "In");
}

void SlimeMakingGamePlay::OnWaterCompletion() {
    ShowTick(1);
    SoundController::Play(GameSound::Ting);
    // The paths part here, to activator or to lotion, and meet again at stirring.
    if (ClearGlueType || ClassicType) {
        Restart(PourWaterIcon, "Out");
        Restart(ActivatorIcon, "In");
        SDM::ActivatorSound = true;
    }
    if (WhiteGlueType || MixType) {
        Restart(PourWaterIcon, "Out");
        Restart(LotionIcon, "In");
        SDM::LotionSound = true;
    }
}

void SlimeMakingGamePlay::OnActivatorCompletion() {
    // The third of four ticks, shared with OnLotionCompletion because a slime gets one or the
    // other. Glue has tick 0, water 1 and stirring 3.
    ShowTick(2);
    SoundController::Play(GameSound::Ting);
    Restart(ActivatorIcon, "Out");
    Restart(StirEverythingIcon, "In");
    SDM::StirSound = true;
}

void SlimeMakingGamePlay::OnLotionCompletion() {
    ShowTick(2);
    SoundController::Play(GameSound::Ting);
    Restart(LotionIcon, "Out");
    Restart(StirEverythingIcon, "In");
    SDM::StirSound = true;
}

// ---- 6: choosing the colour ----

void SlimeMakingGamePlay::OnStirCompletion() {
    ShowTick(3);
    Restart(StirEverythingIcon, "Out");
    // Filled before the row's "In" tween restarts, so the items slide in with it.
    FillRow(SlimeColor_ScrollContent, &MySlimeLoadData::SlimeColor_Prefabs);
    Restart(&ScrollPanel(1), "In");
    Restart(CreateYourSlime_Text, "Hide");
    Restart(AddColorText, "Show");
    // Each kind now takes its own texture in place of the glue's, so classic and mix stop looking
    // like the clear and white kinds they were poured as.
    if (ClearGlueType) Holder().ChangeSlimeTexture(WaterTexture);
    if (WhiteGlueType) Holder().ChangeSlimeTexture(WhiteTexture);
    if (ClassicType) Holder().ChangeSlimeTexture(ClassicTexture);
    if (MixType) Holder().ChangeSlimeTexture(MixTexture);
}

// ---- 7: colouring ----

void SlimeMakingGamePlay::SlimeColorClicked() {
    // Stirring is over, so touch is opened again for colouring, which reuses the same bar: the
    // fill goes back to zero and the ticks are cleared.
    SDM::CreateSlimeDargTouchEnabled = true;
    MySlimeController->GetComponentChecked<SlimeController>().SetSlimeSound();
    EmptyBar();
    SetTickImagesProgressBar_False();
    Restart(&ScrollPanel(1), "Out");
    SetShown(ImagePointing, true);
    Restart(AddColorText, "Hide");
    Restart(CreateYourSlime_Text, "Show");
    SetShown(ProgressBar, true);
    // The colour item's tap raised this flag just before calling here. It is lowered as the pick
    // is now handled, and MySlimeModeColoring marks the colouring itself as under way.
    SDM::ColorIconClicked = false;
    SDM::MySlimeModeColoring = true;
}

// ---- 8: choosing the decoration ----

void SlimeMakingGamePlay::AddDecorationToSlime() {
    FillRow(SlimeDecoration_ScrollContent, &MySlimeLoadData::SlimeDecoration_Prefabs);
    Restart(&ScrollPanel(2), "In");
    Restart(CreateYourSlime_Text, "Hide");
    Restart(AddDecorationText, "Show");
}

void SlimeMakingGamePlay::ChangeSlimeCircleTexture() {
    SDM& holder = Holder();
    // The tap on a colour stored this texture, falling back to the colour's own texture when the
    // item has no separate one.
    holder.ChangeSlimeTexture(holder.SlimeColorClicked_CircleTexture);
}

// ---- 9: decorating ----

void SlimeMakingGamePlay::DecorationIconClicked() {
    SDM::CreateSlimeDargTouchEnabled = true;
    // MySlime is the grid object that carries the squash tweens, so the id is found there and not
    // on the controller object.
    TweenAnimations::Play(MySlime.get(), "StirScale");
    MySlimeController->GetComponentChecked<SlimeController>().SetSlimeSound();
    Restart(&ScrollPanel(2), "Out");
    SetShown(ImagePointing, true);
    Restart(AddDecorationText, "Hide");
    Restart(CreateYourSlime_Text, "Show");
    SetShown(ProgressBar, true);
    ShowProgressBar();
    SDM::DecoreButtonClicked = true;
}

// ---- 10: finished ----

void SlimeMakingGamePlay::ShowEndPanel() {
    if (quitRequested_) return;  // the player is already on the way out: nothing is kept
    // The step's instruction leaves with the last step: the panel's coin counter comes down over
    // the place where it stood.
    Restart(CreateYourSlime_Text, "Hide");
    // Showing the panel for the first time is what leads to its Start, which stores the slime and
    // pays the reward, so the quit check has to come before this.
    SetShown(MySlimeModeEndPanel, true);
}

void SlimeMakingGamePlay::SetFalseProgressBar() {
    SetShown(ProgressBar, false);
}

// ---- the bar and its ticks ----

void SlimeMakingGamePlay::EmptyBar() {
    // The fill must remain the bar's first child, as it is found by position and not by name.
    ProgressBar->transform->GetChild(0)->gameObject->GetComponentChecked<Image>().fillAmount = 0.f;
}

void SlimeMakingGamePlay::ShowProgressBar() {
    EmptyBar();
    Restart(ProgressBar, "Show");
}

void SlimeMakingGamePlay::HideProgressBar() {
    EmptyBar();
    Restart(ProgressBar, "Hide");
}

void SlimeMakingGamePlay::ShowTick(int index) {
    SetShown(At(TickImages_ProgressBar, index), true);
}

// Walks both tick lists by the length of the first, so AllTickImages needs at least as many
// entries as TickImages_ProgressBar.
void SlimeMakingGamePlay::SetTickImagesProgressBar_False() {
    for (size_t i = 0; i < TickImages_ProgressBar.size(); ++i) {
        SetShown(TickImages_ProgressBar[i], false);
        SetShown(At(AllTickImages, static_cast<int>(i)), false);
    }
}

// ---- tints ----

void SlimeMakingGamePlay::AddWaterColor() {
    Holder().CreateSlime_AddColor(kWater);
}
void SlimeMakingGamePlay::AddLightPurpleColor() {
    Holder().CreateSlime_AddColor(kLightPurple);
}
void SlimeMakingGamePlay::AddWaterColor2() {
    Holder().CreateSlime_AddColor(kWater2);
}
void SlimeMakingGamePlay::AddWaterColor3() {
    Holder().CreateSlime_AddColor(kWater3);
}
void SlimeMakingGamePlay::AddBabyPinkColor() {
    Holder().CreateSlime_AddColor(kBabyPink);
}
void SlimeMakingGamePlay::AddWhiteColor() {
    // This 5 is an entry of the main palette, as passed by a colour item's tap, and not kBabyPink,
    // which has the same number in the making palette.
    Holder().SlimeColorClicked(5);
}

// ---- scene events ----

void SlimeMakingGamePlay::PlaySlimeTypeSound() {
    // Runs when the kinds row has arrived. SlimeTypeClicked later hides both the instruction and
    // the dimming layer shown here.
    Restart(ChooseSlimeType_Text, "Show");
    SoundController::Play(GameSound::Ting);
    SetShown(FadeBg, true);
}

void SlimeMakingGamePlay::PlayClearGlueSound() {
    // The hand appears only now that the bottle is in the grip, so it points out a drag the player
    // can really make.
    SetShown(ImagePointing, true);
    SoundController::Play(GameSound::Ting);
}

void SlimeMakingGamePlay::PlayWhiteGlueSound() {
    PlayClearGlueSound();
}

void SlimeMakingGamePlay::EnableDrag_SlimeBowlObject() {
    GamePlayDrag::SetToolEnabled(*DragObj, true);
}

void SlimeMakingGamePlay::PlayWaterSound() {
    // Marks water as the current ingredient once its bottle has arrived. The three methods after
    // this do the same for activator, lotion and stirring.
    SDM::WaterItem = true;
}
void SlimeMakingGamePlay::PlayActivatorSound() {
    SDM::ActivatorItem = true;
}
void SlimeMakingGamePlay::PlayLotionSound() {
    SDM::LotionItem = true;
}
void SlimeMakingGamePlay::PlayStirSound() {
    SDM::StirItem = true;
}

void SlimeMakingGamePlay::PlayAddColorSound() {
    SoundController::Play(GameSound::Ting);
}
void SlimeMakingGamePlay::PlayAddDecorationSound() {
    SoundController::Play(GameSound::Ting);
}
void SlimeMakingGamePlay::HideAddColorText() {
    Restart(AddColorText, "Hide");
}
void SlimeMakingGamePlay::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}

// ---- the quit pop-up ----

void SlimeMakingGamePlay::CrossButtonClicked() {
    // Leaves quitRequested_ alone, so answering no simply hides the pop-up and making goes on from
    // the same step.
    SetShown(QuitPopup, true);
}

void SlimeMakingGamePlay::Quit_NoButtonClicked() {
    SetShown(QuitPopup, false);
}

void SlimeMakingGamePlay::QuitButtonClicked() {
    // Set before the scene change is asked for. ShowEndPanel and the end panel's Start both check
    // it, so a last step that completes while the player is leaving neither stores the slime nor
    // pays coins.
    quitRequested_ = true;
    SceneManager::LoadScene("ModeSelection");
}
