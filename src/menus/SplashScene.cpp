// The start-up scene: the logo, then a slime-shaped loading bar, then the main menu. The run's
// persistent services are born here.

#include "menus/MenuWidgets.h"
#include "menus/Splash.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

namespace {

GameObject* BuildLogo(Transform* canvas) {
    GameObject* logo = UIFactory::CreateElement("Logo", canvas, {0, 60}, {750, 700});
    Image* art = UIFactory::CreateImage("LogoArt", logo->transform, {0, 80}, {560, 280},
                                        Resources::LoadSprite("Logo"));
    art->raycastTarget = false;
    auto* pop = art->gameObject->AddComponent<TweenAnimation>();
    pop->id = "In";
    pop->kind = TweenAnimationKind::Scale;
    pop->useFrom = true;
    pop->from = {0.6f, 0.6f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.8f;
    pop->ease = EaseType::easeOutBack;
    MenuWidgets::Label(logo->transform, "Tagline", "Squish. Stretch. Create.", {0, -120}, {700, 80}, 44);
    return logo;
}

GameObject* BuildSlimeLoading(Transform* canvas, Image*& bar) {
    GameObject* loading = UIFactory::CreateElement("SlimeLoading", canvas, {0, 0}, {750, 900});
    Image* slime = UIFactory::CreateImage("Slime", loading->transform, {0, 160}, {360, 360},
                                          Resources::LoadSprite("CharacterHappy"));
    slime->raycastTarget = false;
    MenuWidgets::Pulse(slime->gameObject, 1.08f, 0.4f);
    Image* frame = UIFactory::CreateImage("BarFrame", loading->transform, {0, -120}, {560, 72},
                                          Resources::LoadSprite("ProgressFrame"));
    frame->raycastTarget = false;
    bar = UIFactory::CreateImage("Bar", frame->transform, {0, 0}, {524, 44},
                                 Resources::LoadSprite("ProgressFill"));
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    MenuWidgets::Label(loading->transform, "LoadingText", "Mixing your slime...", {0, -220}, {700, 80}, 44);
    loading->SetActive(false);
    return loading;
}

}  // namespace

void BuildSplashScene() {
    MenuWidgets::PersistentServices();
    Transform* canvas = MenuWidgets::SceneCanvas();
    MenuWidgets::Backdrop(canvas, "BgMenu");
    GameObject* logo = BuildLogo(canvas);
    Image* bar = nullptr;
    GameObject* loading = BuildSlimeLoading(canvas, bar);
    auto* splash = GameObject::Create("Splash")->AddComponent<Splash>();
    splash->Logo = logo;
    splash->SlimeLoading = loading;
    splash->imageComp = bar;
    splash->speed = 0.33f;  // full just as the menu loads
}
