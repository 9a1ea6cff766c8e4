// The start-up scene: the logo, then a slime-shaped loading bar, then the main menu. The run's
// persistent services are born here.

#include "effects/TweenEffects.h"
#include "menus/Splash.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace {

GameObject* BuildLogo(Transform* canvas) {
    GameObject* logo = Group(canvas, "Logo", {0, 60}, {750, 700});
    GrowIn(Plate(logo->transform, "LogoArt", "Logo", {0, 80}, {560, 280})->gameObject, "In", 0.6f, 0.8f);
    Label(logo->transform, "Tagline", "Squish. Stretch. Create.", {0, -120}, {700, 80}, 44);
    return logo;
}

GameObject* BuildSlimeLoading(Transform* canvas, Image*& bar) {
    GameObject* loading = Group(canvas, "SlimeLoading", {0, 0}, {750, 900});
    Plate(loading->transform, "Slime", "CharacterHappy", {0, 160}, {360, 360})
        ->gameObject->AddComponent<ItemsScaleEffect>(1.08f, 0.4f);
    bar = MakeBar(loading->transform, {.position = {0, -120}}).fill;
    Label(loading->transform, "LoadingText", "Mixing your slime...", {0, -220}, {700, 80}, 44);
    loading->SetActive(false);
    return loading;
}

}  // namespace

void BuildSplashScene() {
    SceneShell& shell = SceneShell::Create({.backdrop = "BgMenu"});
    GameObject* logo = BuildLogo(shell.canvas());
    Image* bar = nullptr;
    GameObject* loading = BuildSlimeLoading(shell.canvas(), bar);
    auto* splash = GameObject::Create("Splash")->AddComponent<Splash>();
    splash->Logo = logo;
    splash->SlimeLoading = loading;
    splash->imageComp = bar;
    splash->speed = 0.33f;  // full just as the menu loads
}
