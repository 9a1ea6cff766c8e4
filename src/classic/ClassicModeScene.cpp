// The classic play scene: the 55 x 95 slime filling the screen, the home button, the coin counter,
// and the progress bar that fills while the slime is touched and pays 100 coins when full.

#include <string>

#include "ads/BigBannerCalling.h"
#include "classic/CreatedSlimeClassicPlay.h"
#include "classic/SlimeClassicGamePlay.h"
#include "making/MySlimeCreated.h"
#include "menus/MenuWidgets.h"
#include "platform/render/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/CoinWalletPrefab.h"
#include "state/ProgressBar.h"
#include "state/SlimeDataManager.h"

using namespace MenuWidgets;

namespace {

constexpr int kClassicLevels = 30;
constexpr float kBarY = -540.f;

// The bar's frame (shown and hidden as one) with the filling image the touch controller drives.
GameObject* BuildProgressBar(Transform* canvas, GameObject* wallet, GameObject*& fill) {
    Image* frame = UIFactory::CreateImage("ProgressBarClassic", canvas, {0, kBarY}, {560, 72},
                                          Resources::LoadSprite("ProgressFrame"));
    frame->raycastTarget = false;
    Image* bar = UIFactory::CreateImage("ProgressFill", frame->transform, {0, 0}, {524, 44},
                                        Resources::LoadSprite("ProgressFill"));
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    // Reward coins start at the bar and fly up to the counter: the target sits in the wallet's
    // space, at the bar's place (the wallet hangs from the top-right corner, 24 x 28 in).
    GameObject* from = GameObject::Create("CoinTarget", wallet->transform);
    from->transform->localPosition = {-375.f + 24.f, kBarY - 667.f + 28.f, 0};
    auto* pay = bar->gameObject->AddComponent<ProgressBar>();
    pay->CoinTarget = from;
    Image* coin = UIFactory::CreateImage("BarCoin", frame->transform, {300, 0}, {84, 84},
                                         Resources::LoadSprite("Coin"));
    coin->raycastTarget = false;
    Pulse(coin->gameObject, 1.1f, 0.5f);
    fill = bar->gameObject;
    return frame->gameObject;
}

void FillLevelData(SlimeClassicGamePlay& play) {
    for (int n = 1; n <= kClassicLevels; ++n)
        play.ClassicLevelData.push_back(Resources::LoadTexture("Classic" + std::to_string(n)));
    for (int n = 1; n <= QuestChallengesData::kLevelCount; ++n) {
        const QuestLevelEntry& entry = QuestLevelCatalogue::Entries()[static_cast<size_t>(n - 1)];
        QuestChallengesData::QuestLevel record = QuestLevelCatalogue::Record(n);
        play.QuestPlayedLevelData.push_back(
            {record.LevelName, Resources::LoadTexture(entry.texture), record.Slime_Color});
    }
}

}  // namespace

void BuildClassicModeScene() {
    PersistentServices();
    CreatedSlimeClassicPlayPrefab();
    MySlimeCreatedPrefab();
    FullScreenSlimeCamera(kCream);
    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) {
        c.classicMode = true;
        c.ClassicSlimePlay = true;
    });
    body.grid->ChangeTexture("Classic1");  // the scene's own slime when no route picked one

    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->ClassicMode = true;
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;

    Transform* canvas = SceneCanvas("Canvas", 10);
    auto* play = GameObject::Create("SlimeClassicGamePlay")->AddComponent<SlimeClassicGamePlay>();
    play->CurrentSlime = body.gridObject;
    play->SlimeController = body.controllerObject;
    play->bb = BuildBannerCaller(canvas);
    FillLevelData(*play);

    GameObject* wallet = CoinWalletPrefab(canvas);
    play->CoinsText_Classic = wallet->transform->Find("CoinsText")->gameObject;
    GameObject* fill = nullptr;
    play->ProgressBarClassic = BuildProgressBar(canvas, wallet, fill);
    body.controller->ProgressBarImage = fill;
    body.controller->Speed_ProgressBar = 0.25f;  // a full bar every four seconds of play

    Button* home = IconButton(canvas, "HomeButton", "ButtonHome", {-285, 590}, 112, nullptr);
    Ref<SlimeClassicGamePlay> ref = play;
    home->onClick.AddListener([ref] { ref->HomeButtonClicked(); });
    play->HomeButton = home->gameObject;

    LoadingScreen loading = BuildLoadingScreen(canvas);
    play->FadeImage = loading.root;
}
