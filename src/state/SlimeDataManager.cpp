/*
 * Turns the player's picks into calls on the running mode and resets the flags that the modes
 * share. A colour pick is looked up in a palette, sent to the slime's touch controller, and then,
 * for some picks, announced to the quest or making controller. Those calls go through the
 * SlimeModeRoutes table, so this code needs no mode controller's type. The mode booleans of the
 * scene's holder decide which controllers hear of a pick.
 */
#include "state/SlimeDataManager.h"

#include <functional>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "state/ColorCode.h"
#include "state/SlimeModeRoutes.h"

namespace {

// Runs a route if its owner installed it; a missing one is a build-up gap, not a player's problem.
template <class F, class... A>
void Call(const F& route, const char* what, A&&... args) {
    // An empty std::function would throw when called, so it is tested first and the caller's
    // remaining steps still run.
    if (route) {
        route(std::forward<A>(args)...);
        return;
    }
    Log::WarnOnce(std::string("route ") + what,
                  std::string("no handler installed for ") + what + "; skipped");
}

}  // namespace

void SlimeDataManager::ResetMakingFlags() {
    for (bool* f :
         {&ClearGlueItem, &WhiteGlueItem, &WaterItem, &ActivatorItem, &LotionItem, &StirItem,
          &MySlimeModeColoring, &DecoreButtonClicked, &ColorIconClicked, &CreateSlimeDargTouchEnabled,
          &ProgressBarEnable, &CreateColoringEnabled, &CreateDecorationEnabled, &WaterSound, &ActivatorSound,
          &LotionSound, &StirSound, &SlimeTouchWorking_CreateMode, &EnableSlimeSound})
        *f = false;
}

void SlimeDataManager::ResetHubFlags() {
    for (bool* f :
         {&SlimeMakingLetsPlay, &SlimeCreated_ClassicPlay, &SimpleClassicPlay, &QuestLevelsClassicPlay,
          &SlimeCreatedModePlayed, &ClassicGamePlay, &QuestMainMenuLoading})
        *f = false;
}

void SlimeDataManager::ResetAllFlags() {
    ResetMakingFlags();
    ResetHubFlags();
    // These six are in neither group above, so the two partial resets leave them alone. A new flag
    // must join one of the three lists to be cleared here.
    for (bool* f : {&SlimeTouchWorking_GuessMode, &SlimeTouchWorking_QuestMode, &GuessSlimeDargTouchEnabled,
                    &GuessSlimeProgressEnabled, &QuestLevel_StartColoring, &QuestSlimeProgressBarEnabled})
        *f = false;
}

void SlimeDataManager::Awake() {
    instance = this;
}

// Index 0 or below gives white without reading the palette, so the empty entry 0 never reaches the
// parser. With the 8-entry rainbow, 3 gives #FFFF00, 7 is the last valid index and 8 is past the
// end.
template <size_t N>
void SlimeDataManager::SetTouchColorFrom(const std::array<std::string, N>& palette, int nIndex) {
    // An index past the palette's end is the caller's mistake: At() aborts this call, logged.
    SetTouchColor(nIndex < 1 ? Color::white() : ColorFromCode(At(palette, nIndex)));
}

void SlimeDataManager::SetTouchColor(Color c) {
    GameObject* controller = &*SlimeController;  // a scene without one fails this call only
    Call(SlimeModeRoutes::Get().setTouchColor, "the touch colour", controller, c);
}

// ColorIconClicked is tested but not cleared here; while it stays set, another pick dispatches
// again.
void SlimeDataManager::DispatchMakingColor() {
    if (MySlimeMode && ColorIconClicked)
        Call(SlimeModeRoutes::Get().makingSlimeColorClicked, "the making colour pick");
}

void SlimeDataManager::SlimeColorClicked(int nIndex) {
    SetTouchColorFrom(m_color, nIndex);
    // Both tests are made, quest first: a scene may well carry both modes.
    if (QuestMode) Call(SlimeModeRoutes::Get().questSlimeColorClicked, "the quest colour pick");
    DispatchMakingColor();
}

void SlimeDataManager::CreateSlime_AddColor(int nIndex) {
    SetTouchColorFrom(CreateSlimeColors, nIndex);
    DispatchMakingColor();
}

void SlimeDataManager::SlimePaintColorClicked(int nIndex) {
    SetTouchColorFrom(m_paintColors, nIndex);
}

void SlimeDataManager::RainbowSlimePaintColorClicked(int nIndex) {
    SetTouchColorFrom(m_rainbowColors, nIndex);
}

void SlimeDataManager::GuessSlimeColorChangeClicked(Color myColor) {
    SetTouchColor(myColor);
}

// Entry 5 of the main palette is #FFFFFF, so moving entries in that palette would change what this
// paints.
void SlimeDataManager::AddWhiteColor() {
    SlimeColorClicked(5);
}

void SlimeDataManager::SlimeTypeClicked() {
    if (MySlimeMode) Call(SlimeModeRoutes::Get().makingSlimeTypeClicked, "the making kind pick");
}

// The order differs by mode: quest places its pieces before its controller reacts, making lets its
// controller react first. With both modes set, the slime gets 100 pieces and then 70 more.
void SlimeDataManager::SlimeDecorationClicked(int nIndex, const std::string& PrefabName,
                                              std::shared_ptr<Texture> /*PrefabTexture*/) {
    auto& routes = SlimeModeRoutes::Get();
    if (QuestMode) {
        Call(routes.setDecorationEffect, "the decoration effect", &*CurrentSlime, nIndex, PrefabName, 100,
             false);
        Call(routes.questDecorationIconClicked, "the quest decoration pick");
    }
    if (MySlimeMode) {
        Call(routes.makingDecorationIconClicked, "the making decoration pick");
        Call(routes.setDecorationEffect, "the decoration effect", &*CurrentSlime, nIndex, PrefabName, 70,
             false);
    }
}

void SlimeDataManager::ChangeSlimeTexture(std::shared_ptr<Texture> SlimeTextureTochange) {
    auto* renderer = CurrentSlime->GetComponent<Renderer>();
    if (!renderer)
        throw NullReferenceError("the slime object \"" + CurrentSlime->name + "\" has no renderer");
    renderer->material->mainTexture = std::move(SlimeTextureTochange);
}
