// The end panel of the making scene, the last thing on the scene's canvas, which switches to drawing
// through the particle camera once the panel is up: the new slime with its decoration, the coin counter the
// reward flies to, the two ways on, and the confetti that bursts over it all.

#include "effects/TweenEffects.h"
#include "making/MySlimeModeParts.h"
#include "making/SlimeMakingEndPanel.h"
#include "making/SlimeMakingGamePlay.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/tween/ParticleBurst.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "state/CoinWalletPrefab.h"

using namespace SceneKit;

namespace MySlimeModeParts {

namespace {

constexpr int kParticleLayer = 8;
constexpr float kSlimeY = 40.f;

// The camera that draws the confetti over the panel once the canvas switches to it, with the bursts.
GameObject* ParticlesCamera() {
    if (Camera* main = Camera::main()) main->cullingMask &= ~(1 << kParticleLayer);
    GameObject* cam = GameObject::Create("ParticlesCamera");
    cam->transform->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.6f;
    camera->cullingMask = 0;  // it draws only what the panel's canvas asks for
    camera->depth = -5;
    const Vector3 spots[] = {{-1.8f, 3.2f, 0}, {1.8f, 3.2f, 0}, {0, 4.2f, 0}};
    for (const Vector3& at : spots) {
        GameObject* o = GameObject::Create("Confetti", cam->transform);
        o->layer = kParticleLayer;
        o->transform->localPosition = at + Vector3{0, 0, 10};
        auto* burst = o->AddComponent<ParticleBurst>();
        burst->ApplyPreset(ParticlePreset::Confetti);
        burst->count = 40;
        burst->loop = true;
        burst->interval = 1.6f;
        burst->playOnAwake = true;
        burst->seed = static_cast<uint32_t>(17 + at.x * 10);
    }
    cam->SetActive(false);
    return cam;
}

void SlimePicture(Transform* panel, SlimeMakingEndPanel& end) {
    const Vector3 twinkles[] = {{-200, 130, 54}, {205, 150, 40}, {190, -110, 48}, {-185, -95, 36}};
    for (const Vector3& t : twinkles) {
        Image* star = UIFactory::CreateImage("Twinkle", panel, {t.x, kSlimeY + t.y}, {t.z, t.z},
                                             Resources::LoadSprite("Star"));
        star->raycastTarget = false;
        star->gameObject->AddComponent<ItemsScaleEffect>(1.25f, 0.5f + t.z / 100.f);
    }
    GameObject* bob = UIFactory::CreateElement("SlimeBob", panel, {0, kSlimeY}, {320, 320});
    bob->AddComponent<ItemsScaleEffect>(1.04f, 0.7f);
    Image* slime = UIFactory::CreateImage("MySlime", bob->transform, {}, {300, 300});
    slime->raycastTarget = false;
    end.MySlime = slime;
    // A round window over the square picture, so the slime reads as a round slime.
    UIFactory::CreateImage("Frame", bob->transform, {}, {320, 320}, Resources::LoadSprite("SlimeFrame"))
        ->raycastTarget = false;
    const Vector2 spots[] = {{-80, 70}, {85, 60}, {-60, -75}, {75, -80}};
    for (int d = 0; d < 4; ++d) {
        Image* decoration =
            UIFactory::CreateImage("Decoration" + std::to_string(d + 1), bob->transform, spots[d], {96, 96});
        decoration->raycastTarget = false;
        decoration->preserveAspect = true;
        end.MySlimeDecorationTextures.push_back(decoration);
    }
}

}  // namespace

GameObject* EndPanel(Transform* sceneCanvas, SlimeMakingGamePlay& making) {
    Canvas* canvas = sceneCanvas->gameObject->GetComponent<Canvas>();
    canvas->worldLayers = 1 << kParticleLayer;
    GameObject* root = DimLayer(sceneCanvas, "MySlimeModeEndPanel")->gameObject;
    auto* end = root->AddComponent<SlimeMakingEndPanel>();
    end->MyCanvas = canvas;
    end->ParticlesCamera = ParticlesCamera();

    Image* panel = UIFactory::CreateImage("Panel", root->transform, {0, -70}, {640, 800},
                                          Resources::LoadSprite("Panel"));
    AddTween(panel->gameObject, {.id = "In",
                                 .kind = TweenAnimationKind::Scale,
                                 .from = Vector3{0.3f, 0.3f, 1},
                                 .to = {1, 1, 1},
                                 .seconds = 0.5f,
                                 .ease = EaseType::easeOutBack});
    Image* ribbon = UIFactory::CreateImage("Ribbon", panel->transform, {0, 390}, {600, 165},
                                           Resources::LoadSprite("Ribbon"));
    Label(ribbon->transform, "Heading", "Your slime is ready!", {0, 14}, {540, 80}, 42, Color::white());
    SlimePicture(panel->transform, *end);
    Label(panel->transform, "Reward", "+100", {-30, -180}, {200, 70}, 52, kInk);
    Image* coin = UIFactory::CreateImage("RewardCoin", panel->transform, {80, -180}, {70, 70},
                                         Resources::LoadSprite("Coin"));
    coin->raycastTarget = false;
    Ref<SlimeMakingEndPanel> e = end;
    Button* play = LabelButton(panel->transform, "LetsPlayButton", "Let's play", {0, -280}, {400, 110},
                               "PillPink", [e] { e->SlimeMaking_LetsPlayButton(); });
    play->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.6f);
    LabelButton(panel->transform, "MySlimesButton", "My slimes", {0, -390}, {300, 90}, "PillMint",
                [e] { e->MySlimesButtonClicked(); });

    GameObject* wallet = CoinWalletPrefab(root->transform);
    end->CoinsText = wallet->transform->Find("CoinsText")->gameObject->GetComponent<Text>();
    // Below the scene's top bar, so the counter covers none of its buttons.
    RectTransform* counter = wallet->GetComponent<RectTransform>();
    counter->SetAnchoredPosition(counter->anchoredPosition + Vector2{0, -110});
    GameObject* from = GameObject::Create("CoinTarget", wallet->transform);
    // The coins start at the reward line, between its number and its coin, and fly to the counter.
    FollowOn(from, panel->gameObject, {50, -180, 0});
    end->CoinTarget = from;
    root->AddComponent<ShakeEffect>();  // a little thump of the world behind as the slime is done
    root->SetActive(false);
    making.MySlimeModeEndPanel = root;
    return root;
}

}  // namespace MySlimeModeParts
