// The main menu scene: the logo and a happy slime, a big pulsing Play button, settings, rate us and
// the shop (the hub's shop page in a pop-up), the coin counter, and the consent panel a new player sees
// first.

#include "effects/LoopEffects.h"
#include "effects/SequenceEffects.h"
#include "effects/TweenEffects.h"
#include "menus/DialogueManager.h"
#include "menus/GameLinks.h"
#include "menus/MainMenu.h"
#include "menus/PrivacyPanel.h"
#include "menus/PrivacyPolicy.h"
#include "platform/app/Application.h"
#include "scenekit/SceneKit.h"
#include "shop/ShopPage.h"

using namespace SceneKit;

namespace {

// Two clouds drifting across the sky behind the logo, out of step with each other.
void DriftingClouds(Transform* g) {
    struct Cloud {
        Vector2 at, size;
        float seconds, along;
    };
    for (const Cloud& c :
         {Cloud{{-560, 486}, {210, 122}, 46.f, 0.3f}, Cloud{{-560, 170}, {170, 99}, 63.f, 0.75f}}) {
        Image* cloud = Plate(g, "Cloud", "Cloud", c.at, c.size);
        cloud->color.a = 0.85f;
        cloud->gameObject->AddComponent<CloudEffect>(1120.f, c.seconds, c.along);
    }
}

void BuildMenuContent(GameObject* game, MainMenu* menu) {
    Transform* g = game->transform;
    DriftingClouds(g);
    Plate(g, "Logo", "Logo", {0, 380}, {520, 260})->gameObject->AddComponent<AnimateTitleEffect>();
    Plate(g, "HappySlime", "CharacterHappy", {0, 90}, {300, 300})
        ->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.7f);
    Image* bubble = Plate(g, "Bubble", "PillLavender", {0, -110}, {520, 96});
    auto* dialogue = bubble->gameObject->AddComponent<DialogueManager>();
    dialogue->dialogueText = Label(bubble->transform, "Said", "", {0, 4}, {500, 90}, 38, Color::white());
    dialogue->sentence = "Hi! Ready to squish?";

    Button* play =
        IconButton(g, "PlayButton", "ButtonPlay", {0, -300}, 230, [menu] { menu->PlayButtonClicked(); });
    play->gameObject->AddComponent<PlayButtonTween>();
    Label(g, "PlayLabel", "Play", {0, -440}, {300, 80}, 54);

    IconButton(g, "SettingsButton", "ButtonSettings", {-230, -560}, 128,
               [menu] { menu->SettingButtonClicked(); });
    IconButton(g, "RateUsButton", "ButtonRate", {0, -560}, 128, [menu] { menu->RateUsButtonClicked(); });
    IconButton(g, "ShopButton", "ButtonShop", {230, -560}, 128, [menu] { menu->ShopButtonClicked(); });
}

// The same shop as the hub's Shop page: every treat with its price and lock, bought by a tap.
GameObject* BuildShopPanel(SceneShell& shell, MainMenu* menu) {
    auto close = [menu] { menu->BackButtonClicked_ShopPanel(); };
    Popup shop = shell.AddPopup({.name = "ShopPanel", .panelSize = {660, 800}, .close = close});
    Label(shop.panel, "Heading", "Shop", {0, 320}, {560, 90}, 60);
    ShopPage::Fill(shop.panel);
    IconButton(shop.panel, "CloseButton", "ButtonClose", {260, 350}, 100, close);
    LabelButton(shop.panel, "BackButton", "Back", {0, -310}, {260, 100}, "PillMint", close);
    return shop.root;
}

void BuildConsentPanel(SceneShell& shell, GameObject* game) {
    // Built open: the policy decides at its start whether this player still has to answer.
    Popup consent =
        DimmedPopup(shell.canvas(), {.name = "PrivacyPolicy", .panelSize = {640, 760}, .open = true});
    auto* policy = consent.root->AddComponent<PrivacyPolicy>();
    policy->Game = game;
    policy->PrivacyAddress = GameLinks::kPrivacyPolicy;
    // Going back from the question declines it.
    Ref<PrivacyPolicy> answer = policy;
    shell.TrackPopup(consent.root, [answer] { answer->OnClickQuitButton(); });
    Transform* panel = consent.panel;
    Label(panel, "Heading", "Welcome!", {0, 280}, {560, 90}, 62);
    Paragraph(panel, "Body",
              "Gloop is free to play and shows ads. We keep your slimes and coins on this device only. "
              "Please read our privacy policy and agree to start squishing.",
              {0, 80}, {540, 280});
    LabelButton(panel, "PrivacyButton", "Privacy policy", {0, -110}, {400, 92}, "PillBlue",
                [policy] { policy->OnClickPrivayButton(); });
    LabelButton(panel, "QuitButton", "Quit", {-140, -250}, {220, 100}, "PillPink",
                [policy] { policy->OnClickQuitButton(); });
    LabelButton(panel, "ContinueButton", "I agree", {140, -250}, {240, 100}, "PillMint",
                [policy] { policy->OnClickContinueButton(); });
    // Built after the question, so it opens over it.
    policy->PrivacyText = PrivacyPanel::Build(shell, GameLinks::kPrivacyPolicy);
}

// Back at the main menu leaves the game, after asking.
void BuildQuitQuestion(SceneShell& shell) {
    Popup quit = shell.AddPopup({.name = "QuitGamePopup", .panelSize = {600, 520}});
    GameObject* root = quit.root;
    auto stay = [root] { root->SetActive(false); };
    Label(quit.panel, "Heading", "Leave Gloop?", {0, 150}, {520, 90}, 60);
    Paragraph(quit.panel, "Body", "Your slimes and coins are kept for next time.", {0, 30}, {500, 120});
    LabelButton(quit.panel, "NoButton", "Stay", {-130, -150}, {220, 100}, "PillMint", stay);
    LabelButton(quit.panel, "YesButton", "Leave", {130, -150}, {220, 100}, "PillPink",
                [] { Application::RequestQuit(); });
    shell.backAction = [root] { root->SetActive(true); };
}

}  // namespace

void BuildMainMenuScene() {
    SceneShell& shell = SceneShell::Create({.backdrop = "BgMenu"});
    auto* menu = GameObject::Create("MainMenu")->AddComponent<MainMenu>();
    menu->StoreDetailsAddress = GameLinks::kStoreDetailsPage;
    menu->bb = shell.BannerCaller();

    GameObject* game = Group(shell.canvas(), "Game", {}, {750, 1334}, true);
    BuildMenuContent(game, menu);
    menu->CoinsText = shell.CoinCounter(game->transform)->gameObject;
    game->SetActive(false);  // the consent panel reveals it

    menu->ShopPanel = BuildShopPanel(shell, menu);
    shell.SettingsPopup(*menu);
    BuildConsentPanel(shell, game);
    BuildQuitQuestion(shell);
    LoadingScreen loading = shell.Loading();
    menu->FadeImage = loading.root;
    menu->ProgressBarLoading = loading.bar;
}
