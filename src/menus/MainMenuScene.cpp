// The main menu scene: the logo and a happy slime, a big pulsing Play button, settings, rate us and
// the shop, the coin counter, and the consent panel a new player sees first.

#include "ads/BigBannerCalling.h"
#include "menus/DialogueManager.h"
#include "menus/GameLinks.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/PrivacyPolicy.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

using namespace MenuWidgets;

namespace {

void BuildMenuContent(GameObject* game, MainMenu* menu) {
    Transform* g = game->transform;
    Image* logo = UIFactory::CreateImage("Logo", g, {0, 380}, {520, 260}, Resources::LoadSprite("Logo"));
    logo->raycastTarget = false;
    Wobble(logo->gameObject, 3.f, 1.6f);

    Image* slime =
        UIFactory::CreateImage("HappySlime", g, {0, 90}, {300, 300}, Resources::LoadSprite("CharacterHappy"));
    slime->raycastTarget = false;
    Pulse(slime->gameObject, 1.06f, 0.7f);
    Image* bubble =
        UIFactory::CreateImage("Bubble", g, {0, -110}, {520, 96}, Resources::LoadSprite("PillLavender"));
    bubble->raycastTarget = false;
    Text* said = Label(bubble->transform, "Said", "", {0, 4}, {500, 90}, 38, Color::white());
    auto* dialogue = bubble->gameObject->AddComponent<DialogueManager>();
    dialogue->dialogueText = said;
    dialogue->sentence = "Hi! Ready to squish?";

    Button* play =
        IconButton(g, "PlayButton", "ButtonPlay", {0, -300}, 230, [menu] { menu->PlayButtonClicked(); });
    Pulse(play->gameObject, 1.08f, 0.6f);
    Label(g, "PlayLabel", "Play", {0, -440}, {300, 80}, 54);

    IconButton(g, "SettingsButton", "ButtonSettings", {-230, -560}, 128,
               [menu] { menu->SettingButtonClicked(); });
    IconButton(g, "RateUsButton", "ButtonRate", {0, -560}, 128, [menu] { menu->RateUsButtonClicked(); });
    IconButton(g, "ShopButton", "ButtonShop", {230, -560}, 128, [menu] { menu->ShopButtonClicked(); });
}

GameObject* BuildShopPanel(Transform* canvas, MainMenu* menu) {
    GameObject* root = nullptr;
    Transform* panel = DimmedPopup(canvas, "ShopPanel", {640, 760}, root);
    Label(panel, "Heading", "Shop", {0, 290}, {560, 90}, 60);
    const char* packs[] = {"Galaxy pack", "Glitter pack", "Ocean pack"};
    for (int i = 0; i < 3; ++i) {
        float y = 150.f - i * 150.f;
        Image* tile = UIFactory::CreateImage(std::string("Pack") + std::to_string(i), panel, {0, y},
                                             {520, 130}, Resources::LoadSprite("PanelSmall"));
        tile->raycastTarget = false;
        auto* thumb = UIFactory::CreateImage("Thumb", tile->transform, {-180, 0}, {100, 100},
                                             Resources::LoadSprite("LevelBubble"));
        thumb->raycastTarget = false;
        Label(tile->transform, "Name", packs[i], {10, 14}, {260, 60}, 36);
        Label(tile->transform, "Soon", "coming soon", {10, -26}, {260, 40}, 26, MenuWidgets::kPink);
    }
    IconButton(panel, "CloseButton", "ButtonClose", {250, 330}, 100,
               [menu] { menu->BackButtonClicked_ShopPanel(); });
    LabelButton(panel, "BackButton", "Back", {0, -300}, {260, 100}, "PillMint",
                [menu] { menu->BackButtonClicked_ShopPanel(); });
    root->SetActive(false);
    return root;
}

void BuildConsentPanel(Transform* canvas, GameObject* game) {
    GameObject* root = nullptr;
    Transform* panel = DimmedPopup(canvas, "PrivacyPolicy", {640, 760}, root);
    auto* policy = root->AddComponent<PrivacyPolicy>();
    policy->Game = game;
    policy->PrivacyAddress = GameLinks::kPrivacyPolicy;
    Label(panel, "Heading", "Welcome!", {0, 280}, {560, 90}, 62);
    Text* body =
        Label(panel, "Body",
              "Gloop is free to play and shows ads. We keep your slimes and coins on this device only. "
              "Please read our privacy policy and agree to start squishing.",
              {0, 80}, {540, 280}, 32);
    body->wrap = true;
    LabelButton(panel, "PrivacyButton", "Privacy policy", {0, -110}, {400, 92}, "PillBlue",
                [policy] { policy->OnClickPrivayButton(); });
    LabelButton(panel, "QuitButton", "Quit", {-140, -250}, {220, 100}, "PillPink",
                [policy] { policy->OnClickQuitButton(); });
    LabelButton(panel, "ContinueButton", "I agree", {140, -250}, {240, 100}, "PillMint",
                [policy] { policy->OnClickContinueButton(); });
}

}  // namespace

void BuildMainMenuScene() {
    PersistentServices();
    Transform* canvas = SceneCanvas();
    Backdrop(canvas, "BgMenu");
    auto* menu = GameObject::Create("MainMenu")->AddComponent<MainMenu>();
    menu->StoreDetailsAddress = GameLinks::kStoreDetailsPage;
    menu->bb = BuildBannerCaller(canvas);

    GameObject* game = UIFactory::CreateElement("Game", canvas, {}, {750, 1334});
    game->GetComponent<RectTransform>()->Stretch();
    BuildMenuContent(game, menu);
    menu->CoinsText = CoinCounter(game->transform)->gameObject;
    game->SetActive(false);  // the consent panel reveals it

    menu->ShopPanel = BuildShopPanel(canvas, menu);
    BuildSettingsPopup(canvas, *menu);
    BuildConsentPanel(canvas, game);
    LoadingScreen loading = BuildLoadingScreen(canvas);
    menu->FadeImage = loading.root;
    menu->ProgressBarLoading = loading.bar;
}
