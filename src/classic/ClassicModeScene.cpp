// The classic play scene: the 55 x 95 slime filling the screen, the home button, the coin counter,
// and the progress bar that fills while the slime is touched and pays 100 coins when full.

#include "classic/CreatedSlimeClassicPlay.h"
#include "classic/SlimeClassicGamePlay.h"
#include "effects/TweenEffects.h"
#include "making/MySlimeCreated.h"
#include "platform/render/Resources.h"
#include "quest/QuestLevelCatalogue.h"
#include "scenekit/SceneKit.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/GameCatalogue.h"
#include "state/ProgressBar.h"
#include "state/SlimeDataManager.h"

using namespace SceneKit;

namespace {

constexpr float kBarY = -540.f;

// The bar's frame (shown and hidden as one); its fill is what the touch controller drives.
Bar BuildProgressBar(Transform* canvas, Transform* wallet) {
    Bar bar =
        MakeBar(canvas, {.name = "ProgressBarClassic", .fillName = "ProgressFill", .position = {0, kBarY}});
    // As far above the bottom edge on a tall phone as on the reference screen, under the thumbs.
    Pin(bar.frame->gameObject, {0.5f, 0.f}, {0, 667.f + kBarY});
    // Reward coins start at the bar and fly up to the counter: the target sits in the wallet's
    // space and follows the bar, whatever the screen's shape puts between the two.
    GameObject* from = GameObject::Create("CoinTarget", wallet);
    FollowOn(from, bar.frame->gameObject);
    bar.fill->gameObject->AddComponent<ProgressBar>()->CoinTarget = from;
    Plate(bar.frame->transform, "BarCoin", "Coin", {300, 0}, {84, 84})
        ->gameObject->AddComponent<ItemsScaleEffect>(1.1f, 0.5f);
    return bar;
}

void FillLevelData(SlimeClassicGamePlay& play) {
    for (int n = 1; n <= GameCatalogue::kClassicLevelCount; ++n)
        play.ClassicLevelData.push_back(Resources::LoadTexture(GameCatalogue::ClassicTexture(n)));
    for (int n = 1; n <= QuestChallengesData::kLevelCount; ++n) {
        const QuestLevelEntry& entry = QuestLevelCatalogue::Entries()[static_cast<size_t>(n - 1)];
        QuestChallengesData::QuestLevel record = QuestLevelCatalogue::Record(n);
        play.QuestPlayedLevelData.push_back(
            {record.LevelName, Resources::LoadTexture(entry.texture), record.Slime_Color});
    }
}

}  // namespace

void BuildClassicModeScene() {
    PersistentServices();  // first, as in every scene; the shell comes after the slime
    CreatedSlimeClassicPlayPrefab();
    MySlimeCreatedPrefab();
    FullScreenSlimeCamera(kCream);
    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) {
        c.classicMode = true;
        c.ClassicSlimePlay = true;
    });
    body.grid->ChangeTexture(
        GameCatalogue::ClassicTexture(1));  // the scene's own slime when no route picked one

    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->ClassicMode = true;
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;

    SceneShell& shell = SceneShell::Create({.sortingOrder = 10, .backdrop = "", .services = false});
    auto* play = GameObject::Create("SlimeClassicGamePlay")->AddComponent<SlimeClassicGamePlay>();
    play->CurrentSlime = body.gridObject;
    play->SlimeController = body.controllerObject;
    play->bb = shell.BannerCaller();
    FillLevelData(*play);

    Text* coins = shell.CoinCounter();
    play->CoinsText_Classic = coins->gameObject;
    Bar bar = BuildProgressBar(shell.canvas(), coins->transform->parent());
    play->ProgressBarClassic = bar.frame->gameObject;
    body.controller->ProgressBarImage = bar.fill->gameObject;
    body.controller->Speed_ProgressBar = 0.25f;  // a full bar every four seconds of play

    Ref<SlimeClassicGamePlay> ref = play;
    // Pinned to the top-left corner, on the coin counter's row on any screen shape, as in the hub.
    play->HomeButton = shell.HomeButton([ref] { ref->HomeButtonClicked(); })->gameObject;
    play->FadeImage = shell.Loading().root;
}
