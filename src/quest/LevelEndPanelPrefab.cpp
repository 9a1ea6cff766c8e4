/*
 * Builds the level-end panel as a tree of objects and hands the parts that change later to the
 * LevelEndPanel component. That component goes on the root first, because the row and view helpers
 * capture it in their button and landing callbacks. No outcome is chosen here: both titles, both
 * verdicts and both result views start hidden, and the component's fields are the way to reach
 * them. The confetti stands outside the tree, under a camera of its own, and shows through the
 * canvas's world layers.
 */
#include "quest/LevelEndPanelPrefab.h"

#include "effects/FadeEffects.h"
#include "effects/TweenEffects.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/tween/ParticleBurst.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "quest/LevelEndPanel.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace {

// The celebration lives on a layer of its own, drawn over the panel once its camera is on.
constexpr int kCelebrationLayer = 8;
// The celebration camera looks at an empty corner of the world.
constexpr Vector3 kCelebrationSpot{100.f, 0.f, -10.f};

// Grows in from nothing with a little overshoot when its object first shows; `done` when it lands.
void PopIn(GameObject* o, float delay, std::function<void()> done = nullptr) {
    // The scale overshoots on x and y only; z stays at 1 throughout. The landing comes at delay +
    // 0.45 seconds, so a delay of 0.35 lands at 0.8.
    AddTween(o, {.id = "PopIn",
                 .kind = TweenAnimationKind::Scale,
                 .from = Vector3{0, 0, 1},
                 .to = {1, 1, 1},
                 .seconds = 0.45f,
                 .delay = delay,
                 .ease = EaseType::easeOutBack,
                 .onComplete = std::move(done)});
    // Zero size from the start keeps the object out of sight during the delay; otherwise it could
    // stand there full size and then jump to nothing.
    o->transform->localScale = {0.f, 0.f, 1.f};
}

// A slime picture with its decoration scattered around it: element 0 the slime, 1..4 decorations.
void SlimeColumn(Transform* panel, const std::string& name, const std::string& caption, float x,
                 std::array<Ref<GameObject>, 5>& items) {
    // x is the centre of the column, and everything in it is placed from there, so the two columns
    // differ only in x, names and caption.
    Label(panel, name + "Caption", caption, {x, 300}, {300, 50}, 34);
    items[0] = Picture(panel, name + "Slime", "QuestBlob1", {x, 150}, {230, 230})->gameObject;
    // Offsets from the slime's centre, not from the panel's. In the column at x = -155 the first
    // decoration lands at (-155 - 95, 150 + 95) = (-250, 245).
    const Vector2 spots[4] = {{-95, 95}, {80, 110}, {-105, -70}, {95, -75}};
    const float sizes[4] = {74, 62, 58, 70};
    for (int i = 0; i < 4; ++i) {
        Image* d = Picture(panel, name + "Decoration" + std::to_string(i + 1), "Strawberry",
                           {x + spots[i].x, 150 + spots[i].y}, {sizes[i], sizes[i]});
        // Neighbours lean opposite ways: decorations 1 and 3 by -12 degrees, 2 and 4 by 14.
        d->transform->SetLocalEulerAngles({0, 0, i % 2 ? 14.f : -12.f});
        // Moved up by one because element 0 already holds the slime.
        items[static_cast<size_t>(i) + 1] = d->gameObject;
    }
}

// "Colour" or "Decoration" with the verdict: child 0 the right mark, child 1 the wrong mark.
GameObject* VerdictRow(Transform* panel, LevelEndPanel& end, const std::string& name,
                       const std::string& caption, float y, float delay) {
    Image* strip = UIFactory::CreateImage(name + "Row", panel, {0, y}, {520, 96},
                                          Resources::LoadSprite("PillBlue"), {1, 1, 1, 0.35f});
    strip->raycastTarget = false;
    Label(strip->transform, name + "Label", caption, {-70, 2}, {340, 80}, 40);
    GameObject* verdict = UIFactory::CreateElement(name + "Verdict", strip->transform, {190, 0}, {90, 90});
    // The callbacks run after this function has returned, so they keep their own copy of this Ref.
    Ref<LevelEndPanel> ref = &end;
    // The right mark must be created before the wrong one, since creation order gives them their
    // child numbers. Both share one spot and both stay active, so only one should be left on when
    // the verdict is shown.
    Image* right = Picture(verdict->transform, "RightMark", "Right", {}, {90, 90});
    PopIn(right->gameObject, delay, [ref] { ref->CorrectSound(); });
    Image* wrong = Picture(verdict->transform, "WrongMark", "Wrong", {}, {84, 84});
    PopIn(wrong->gameObject, delay, [ref] { ref->ErrorSound(); });
    // Hiding the parent hides both marks while their own active flags stay on.
    verdict->SetActive(false);
    return verdict;
}

GameObject* WonView(Transform* panel, LevelEndPanel& end, GameObject* wallet) {
    GameObject* view = UIFactory::CreateElement("WinUi", panel, {0, -330}, {640, 300});
    Ref<LevelEndPanel> ref = &end;
    Image* pip = Picture(view->transform, "WinPipPip", "CharacterHappy", {-210, 40}, {170, 170});
    // Lands at 0.9 + 0.45 = 1.35 seconds, after the decoration verdict's 0.7 + 0.45 = 1.15, so the
    // win sound follows the verdict sounds when all are shown together.
    PopIn(pip->gameObject, 0.9f, [ref] { ref->WinSound(); });
    Image* badge = Picture(view->transform, "RewardCoin", "Coin", {40, 50}, {96, 96});
    // Fixed text: it does not follow any reward amount set elsewhere, so the two have to be
    // changed together.
    Label(view->transform, "RewardText", "+100", {160, 50}, {160, 80}, 52, kInk);
    badge->gameObject->AddComponent<ItemsScaleEffect>(1.12f, 0.5f);
    Button* next = LabelButton(view->transform, "ContinueButton", "Continue", {60, -90}, {360, 116},
                               "PillMint", [ref] { ref->ContinueButtonClicked(); });
    next->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.6f);
    // The reward's coins start at the badge, wherever the screen's shape puts it from the wallet.
    GameObject* from = GameObject::Create("CoinTarget", wallet->transform);
    FollowOn(from, badge->gameObject);
    end.CoinTarget = from;
    view->AddComponent<ShakeEffect>();  // the win lands with a thump of the world behind
    // This view and LoseUi fill the same rectangle of the panel, so both start hidden and only one
    // should be shown at a time.
    view->SetActive(false);
    return view;
}

GameObject* LostView(Transform* panel, LevelEndPanel& end) {
    GameObject* view = UIFactory::CreateElement("LoseUi", panel, {0, -330}, {640, 300});
    Ref<LevelEndPanel> ref = &end;
    Image* pip = Picture(view->transform, "LosePipPip", "CharacterSad", {-220, 40}, {150, 150});
    // The same delay as the winning picture, but with no callback, so it lands silently.
    PopIn(pip->gameObject, 0.9f);
    Text* hint =
        Label(view->transform, "LoseHint", "Look at the hint and try once more!", {70, 50}, {420, 90}, 30);
    hint->wrap = true;
    hint->gameObject->AddComponent<FadeColorEffect>();
    // Three buttons across the panel's face with a finger's room between them, even while the
    // first one breathes.
    Button* retry = LabelButton(view->transform, "TryAgainButton", "Try again", {-150, -75}, {260, 112},
                                "PillPink", [ref] { ref->TryAgainButtonClicked(); });
    // At 1.05 the 260 wide button grows to 273, which moves its right edge from -20 to -13.5; Skip
    // begins at -3, so they still do not touch.
    retry->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.6f);
    LabelButton(view->transform, "ContinueButton", "Skip", {82, -75}, {170, 100}, "PillLavender",
                [ref] { ref->ContinueButtonClicked(); });
    IconButton(view->transform, "AdButton", "ButtonVideo", {234, -75}, 96, [ref] { ref->PlayAd(); });
    view->SetActive(false);
    return view;
}

GameObject* CelebrationCamera() {
    GameObject* cam = GameObject::Create("ParticlesCamera");
    // The confetti objects are children of this camera, so moving the spot moves the whole
    // celebration with it.
    cam->transform->localPosition = kCelebrationSpot;
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    camera->cullingMask = 0;  // it only lends its view to the panel's canvas
    camera->depth = 5;
    for (float x : {-2.2f, 0.f, 2.2f}) {
        GameObject* confetti = GameObject::Create("Confetti", cam->transform);
        confetti->layer = kCelebrationLayer;
        // Relative to the camera: 10 in front of it, which is world z = 0, and low down so that
        // the confetti comes up from below.
        confetti->transform->localPosition = {x, -5.5f, 10.f};
        auto* burst = confetti->AddComponent<ParticleBurst>();
        burst->ApplyPreset(ParticlePreset::Confetti);
        burst->speedMin = 9.f, burst->speedMax = 13.f, burst->count = 50, burst->gravity = 4.f;
        burst->loop = true, burst->interval = 1.4f;
        burst->playOnAwake = true;
        burst->seed = static_cast<uint32_t>(7 + x * 10);
    }
    // The camera has no parent, so hiding the panel does not hide it; it has to be switched on and
    // off by itself.
    cam->SetActive(false);
    return cam;
}

}  // namespace

LevelEndPanel* LevelEndPanelPrefab(Transform* canvas, Canvas* drawingCanvas, GameObject* wallet) {
    GameObject* root = DimLayer(canvas, "LevelEndPanel", 0.6f)->gameObject;
    auto* end = root->AddComponent<LevelEndPanel>();
    Image* panel = UIFactory::CreateImage("Panel", root->transform, {0, -20}, {680, 1040},
                                          Resources::LoadSprite("Panel"));
    PopIn(panel->gameObject, 0.f);
    Transform* p = panel->transform;

    end->PerfectText = Label(p, "PerfectText", "Perfect!", {0, 420}, {600, 110}, 86, kPink)->gameObject;
    end->PerfectText.get()->AddComponent<ItemsScaleEffect>(1.06f, 0.6f);
    end->NotRightText =
        Label(p, "NotRightText", "Not quite!", {0, 420}, {600, 110}, 80, kLavender)->gameObject;
    // Both titles stand at the same place, so neither may show until the outcome is known.
    end->PerfectText->SetActive(false);
    end->NotRightText->SetActive(false);
    SlimeColumn(p, "Challenge", "Pip-Pip's slime", -155, end->ChellengSlimeItems);
    SlimeColumn(p, "Your", "Your slime", 155, end->YourSlimeItems);
    // The order matters to whoever reads the array: 0 is the colour verdict, 1 the decoration
    // verdict. The later delay of the second makes the marks land one after the other.
    end->SlimeCheckObjects = {VerdictRow(p, *end, "Colour", "Colour", -30, 0.35f),
                              VerdictRow(p, *end, "Decoration", "Decoration", -140, 0.7f)};
    end->WinUi = WonView(p, *end, wallet);
    end->LoseUi = LostView(p, *end);

    // A bit mask, not a layer number: 1 << 8 = 256. It must name the layer given to the confetti,
    // because the celebration camera's own mask is empty.
    drawingCanvas->worldLayers = 1 << kCelebrationLayer;
    end->MyCanvas = drawingCanvas;
    end->ParticlesCamera = CelebrationCamera();
    // The result of Find is used at once, so the wallet must already have its "CoinsText" child
    // when this function is called.
    end->CoinsText_Quest = wallet->transform->Find("CoinsText")->gameObject;
    root->SetActive(false);
    return end;
}
