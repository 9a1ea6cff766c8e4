// The slime painter scene: the 55 x 95 slime filling the screen, the paint tray sliding up from
// the bottom (fourteen paints and the rainbow, the glow behind the one in use), the OK button, the
// hint, the done pop-up, and the result screen that shows the captured picture large in a frame
// with Save, Play again and Home.

#include "modes/SlimePainterScene.h"

#include "effects/TweenEffects.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "modes/CaptureAndSave.h"
#include "modes/SideModeParts.h"
#include "modes/SlimePainter.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/tween/Animator.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "shop/PainterSheets.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/CoinWalletPrefab.h"
#include "state/ColorCode.h"
#include "state/SlimeDataManager.h"
#include "state/SlimePalettes.h"

using namespace SceneKit;

namespace {

// Fourteen paints and the rainbow in three rows of five: each a fingertip wide with a gap around it.
constexpr Vector2 kTraySize{680, 400};
constexpr float kTrayY = 220.f;  // the tray's centre above the bottom edge
constexpr float kTrayHidden = -kTraySize.y * 0.5f - 20.f;
constexpr float kPaintSize = 96.f;
constexpr Vector2 kPaintStep{120.f, 108.f};
constexpr float kPaintsTop = 114.f;  // the first row's centre, on the tray's face
constexpr int kPaintsPerRow = 5;

// A tween of an element's anchored position, so the slide keeps to its edge on any screen.
void Slide(GameObject* element, const std::string& id, Vector2 from, Vector2 to, EaseType ease,
           float seconds) {
    auto* a = element->AddComponent<TweenAnimation>();
    auto* rt = element->GetComponent<RectTransform>();
    a->id = id;
    a->kind = TweenAnimationKind::Custom;
    a->useFrom = true;
    a->from = Vector3(from);
    a->to = Vector3(to);
    a->duration = seconds;
    a->ease = ease;
    a->autoPlay = false;
    a->getVector = [rt] { return Vector3(rt->anchoredPosition); };
    a->setVector = [rt](Vector3 v) { rt->SetAnchoredPosition({v.x, v.y}); };
}

// In and out as animator states, so the painter only names the state.
void AddSlideStates(GameObject* element, Vector2 shown, Vector2 hidden, const std::string& in,
                    const std::string& out) {
    Slide(element, "In", hidden, shown, EaseType::easeOutBack, 0.45f);
    Slide(element, "Out", shown, hidden, EaseType::easeInQuad, 0.3f);
    auto* animator = element->AddComponent<Animator>();
    animator->states = {{in, {"In"}, {}, {}}, {out, {"Out"}, {}, {}}};
    animator->defaultState = in;
}

Color PaintColor(int index) {
    return index <= 0 ? Color::white() : ColorFromCode(SlimePalettes::kPaint[static_cast<size_t>(index)]);
}

// One paint: the glow behind it (shown for the paint in use), the tinted blob and its rim.
Button* PaintButton(Transform* tray, SlimePainter& painter, int slot, const std::string& name, Vector2 at) {
    Image* glow = UIFactory::CreateImage(name + "Outline", tray, at, {kPaintSize + 30, kPaintSize + 30},
                                         Resources::LoadSprite("PaintSelect"));
    glow->raycastTarget = false;
    glow->gameObject->SetActive(slot == 0);
    painter.ColorsBackgrounds.push_back(glow->gameObject);
    Button* b =
        UIFactory::CreateButton(name, tray, at, {kPaintSize, kPaintSize}, Resources::LoadSprite("PaintBlob"));
    b->transition = Selectable::Transition::Scale;
    b->pressedScale = 0.85f;
    Image* rim = UIFactory::CreateImage("Rim", b->transform, {}, {kPaintSize, kPaintSize},
                                        Resources::LoadSprite("PaintBlobRim"));
    rim->raycastTarget = false;
    return b;
}

GameObject* BuildTray(Transform* canvas, SlimePainter& painter) {
    Image* tray =
        UIFactory::CreateImage("PaintPanel", canvas, {}, kTraySize, Resources::LoadSprite("PaintTray"));
    Pin(tray->gameObject, {0.5f, 0.f}, {0, kTrayY});
    Ref<SlimePainter> ref = &painter;
    const int count = static_cast<int>(SlimePalettes::kPaint.size());
    for (int slot = 0; slot <= count; ++slot) {
        const int row = slot / kPaintsPerRow, col = slot % kPaintsPerRow;
        const Vector2 at{kPaintStep.x * (col - (kPaintsPerRow - 1) * 0.5f), kPaintsTop - row * kPaintStep.y};
        bool rainbow = slot == count;
        Button* b = PaintButton(tray->transform, painter, slot,
                                rainbow ? "RainbowButton" : "Paint" + std::to_string(slot), at);
        Ref<GameObject> outline = painter.ColorsBackgrounds.back();
        if (rainbow) {
            b->GetComponent<Image>()->sprite = Resources::LoadSprite("ButtonRainbow");
            b->transform->Find("Rim")->gameObject->SetActive(false);
            b->onClick.AddListener([ref, outline] {
                SoundController::Play(GameSound::ItemTap);
                ref->OnRainbowColorClicked(outline);
            });
        } else {
            b->GetComponent<Image>()->color = PaintColor(slot);
            b->onClick.AddListener([ref, outline, slot] {
                SoundController::Play(GameSound::ItemTap);
                ref->OnPaintColorClicked(slot);
                ref->ShowOutline_CurrentColor(outline);
            });
        }
    }
    AddSlideStates(tray->gameObject, {0, kTrayY}, {0, kTrayHidden}, "MoveIn_PaintPanel",
                   "MoveOut_PaintPanel");
    return tray->gameObject;
}

GameObject* BuildOkButton(Transform* canvas, SlimePainter& painter) {
    Ref<SlimePainter> ref = &painter;
    Button* ok = IconButton(canvas, "OkButton", "ButtonOk", {}, 132, [ref] {
        SoundController::Play(GameSound::Click);
        ref->OkButtonClicked();
    });
    Pin(ok->gameObject, {1.f, 0.f}, {-92, 2 * kTrayY + 70});
    Slide(ok->gameObject, "In", {200, 2 * kTrayY + 70}, {-92, 2 * kTrayY + 70}, EaseType::easeOutBack, 0.45f);
    Slide(ok->gameObject, "Out", {-92, 2 * kTrayY + 70}, {200, 2 * kTrayY + 70}, EaseType::easeInQuad, 0.3f);
    auto* animator = ok->gameObject->AddComponent<Animator>();
    animator->states = {{"Shown", {"In"}, {}, {}}, {"Hidden", {"Out"}, {}, {}}};
    animator->transitions = {{"Shown", "Hidden", "MoveOut", true}, {"Hidden", "Shown", "MoveOut", false}};
    animator->defaultState = "Shown";
    ok->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.7f);
    return ok->gameObject;
}

GameObject* BuildDonePopup(Transform* canvas, SlimePainter& painter) {
    GameObject* root = nullptr;
    Transform* panel = DimmedPopup(canvas, "DonePopup", {600, 520}, root);
    Label(panel, "DoneTitle", "All done?", {0, 160}, {540, 90}, 60);
    Image* happy = UIFactory::CreateImage("DoneCharacter", panel, {0, 30}, {170, 170},
                                          Resources::LoadSprite("CharacterHappy"));
    happy->preserveAspect = true;
    happy->raycastTarget = false;
    Ref<SlimePainter> ref = &painter;
    LabelButton(panel, "DoneButton", "Done!", {-130, -170}, {230, 104}, "PillPink",
                [ref] { ref->DoneButtonClicked(); });
    LabelButton(panel, "NoButton", "Not yet", {130, -170}, {230, 104}, "PillMint", [ref] {
        SoundController::Play(GameSound::Click);
        ref->NoButtonClicked();
    });
    root->SetActive(false);
    return root;
}

Text* Line(Transform* parent, const std::string& name, const std::string& text, Vector2 at, float size,
           Color c = kInk) {
    Text* t = Label(parent, name, text, at, {640, 60}, size, c);
    t->wrap = true;
    return t;
}

// The picture large in its frame, what became of it, and the buttons of the end.
GameObject* BuildResult(Transform* canvas, SlimePainter& painter) {
    GameObject* result = UIFactory::CreateElement("ResultScreen", canvas, {}, {750, 1334});
    result->GetComponent<RectTransform>()->Stretch();
    Image* cover = Backdrop(result->transform, "BgMenu");
    cover->raycastTarget = true;
    Title(result->transform, "Your slime art!", {0, 470}, 60);
    // The capture is the whole screen: picture and frame take the screen's shape, so the frame
    // hugs the picture on a tall phone as on a short one.
    const float shape =
        Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 750.f / 1334.f;
    const Vector2 pictureSize{676.f * shape, 676.f};
    Image* picture = UIFactory::CreateImage("ScreenImg", result->transform, {0, 30}, pictureSize);
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    picture->gameObject->SetActive(false);
    painter.ScreenImg = picture->gameObject;
    Image* frame = UIFactory::CreateImage("PhotoFrame", result->transform, {0, 30},
                                          pictureSize + Vector2{54, 52}, Resources::LoadSprite("PhotoFrame"));
    frame->raycastTarget = false;
    Text* status = Line(result->transform, "CaptureStatusText", "", {0, -370}, 30);
    status->gameObject->SetActive(false);
    painter.CaptureStatusText = status->gameObject;
    Text* saved = Line(result->transform, "SaveImageText", "Saved!", {0, -420}, 36, kPink);
    saved->gameObject->SetActive(false);
    painter.SaveImageText = saved->gameObject;

    Ref<SlimePainter> ref = &painter;
    Button* save = LabelButton(result->transform, "SaveButton", "Save  +100", {0, -520}, {420, 130},
                               "PillYellow", [ref] { ref->SaveButtonClicked(); });
    save->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.6f);
    painter.SaveButton = save->gameObject;
    Button* again = LabelButton(result->transform, "PlayAgainButton", "Paint again", {110, -530}, {330, 120},
                                "PillMint", [ref] { ref->PlayAgainButtonClicked(); });
    again->gameObject->SetActive(false);
    painter.PlayAgainButton = again->gameObject;
    Button* home = IconButton(result->transform, "MainMenuButton", "ButtonHome", {-200, -530}, 124,
                              [ref] { ref->HomeButtonClicked(); });
    home->gameObject->SetActive(false);
    painter.MainMenuButton = home->gameObject;
    for (GameObject* bottom :
         {save->gameObject, again->gameObject, home->gameObject, saved->gameObject, status->gameObject}) {
        auto* rt = bottom->GetComponent<RectTransform>();
        Pin(bottom, {0.5f, 0.f}, {rt->anchoredPosition.x, rt->anchoredPosition.y + 667.f});
    }
    result->SetActive(false);
    return result;
}

GameObject* BuildBlink(Transform* canvas) {
    Image* flash = UIFactory::CreateImage("Blink", canvas, {}, {750, 1334}, nullptr, Color::white());
    flash->GetComponent<RectTransform>()->Stretch();
    flash->raycastTarget = false;
    flash->gameObject->SetActive(false);
    return flash->gameObject;
}

// The top of the screen: the way home and the settings on the left, the coin counter on the right.
// Without the cross a player who does not want to finish a picture would have no way out.
GameObject* BuildTopBar(Transform* canvas, SlimePainter& painter, GameObject*& wallet) {
    GameObject* bar = UIFactory::CreateElement("TopBar", canvas, {}, {750, 1334});
    bar->GetComponent<RectTransform>()->Stretch();
    Ref<SlimePainter> ref = &painter;
    SettingsRow(bar->transform, painter, [ref] {
        if (!ref->loading) ref->HomeButtonClicked();
    });
    wallet = CoinWalletPrefab(bar->transform);
    painter.CoinsText_SlimePainter = wallet->transform->Find("CoinsText")->gameObject;
    return bar;
}

SlimePainter* BuildPainter(const SlimeBody& body) {
    GameObject* object = GameObject::Create("SlimePainter");
    object->transform->localPosition = {0, 0, -1};
    object->AddComponent<BoxCollider2D>()->size = {40, 40};  // the whole slime and more
    auto* painter = object->AddComponent<SlimePainter>();
    painter->CurrentSlime = body.gridObject;
    painter->SlimeTexture = Resources::LoadTexture("Painter");
    painter->snapShot = object->AddComponent<CaptureAndSave>();
    return painter;
}

}  // namespace

void BuildSlimePainterScene() {
    SceneShell& shell = SceneShell::Create({.sortingOrder = 10, .backdrop = ""});
    if (Camera* camera = SideModeParts::ShellCamera()) {
        // The 55 x 95 slime runs a little past every edge, hiding its clamped rim.
        camera->orthographicSize = 95.f * kSlimeGridScale * 0.5f * 0.96f;
        camera->backgroundColor = kCream;
    }
    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) { c.SlimePainterGameplay = true; });
    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;
    SlimePainter* painter = BuildPainter(body);

    Transform* canvas = shell.canvas();
    painter->bb = shell.BannerCaller();
    painter->ImagePointing = SideModeParts::PointingHand(canvas, "ImagePointing", {40, 60}, "Rub to paint!");
    GameObject* result = BuildResult(canvas, *painter);  // under the top bar: the coins fly to it
    GameObject* wallet = nullptr;
    GameObject* top = BuildTopBar(canvas, *painter, wallet);
    painter->PaintPanel = BuildTray(canvas, *painter);
    painter->OkButton = BuildOkButton(canvas, *painter);
    painter->DonePopup = BuildDonePopup(canvas, *painter);
    PainterSheets::Build(shell, *painter, painter->PaintPanel->transform);  // over the OK button
    painter->Uiobjs = {result, top, painter->PaintPanel, painter->OkButton};
    GameObject* target = GameObject::Create("CoinTarget", wallet->transform);
    target->transform->localPosition = SideModeParts::WalletPoint({0, -520});
    painter->CoinTarget = target;
    painter->blink = BuildBlink(canvas);

    // Back: "Not yet" in the done pop-up, else home through the loading screen.
    Ref<SlimePainter> ref = painter;
    shell.TrackPopup(painter->DonePopup.get(), [ref] { ref->NoButtonClicked(); });
    shell.backAction = [ref] {
        if (!ref->loading) ref->HomeButtonClicked();
    };
    painter->FadeImage = shell.Loading().root;
}
