/*
 * Builds the shared pieces of the menu scenes in code, from the canvas and buttons up to the
 * loading screen and settings popup. Larger pieces are put together from smaller ones: a label
 * button carries a Label, a title is a wobbling Label, and the settings popup fills a DimmedPopup
 * with rows and buttons. The loading screen and settings popup are handed back switched off, for
 * the menu code to show later. PersistentServices stands apart and creates the sound, quest and ad
 * objects.
 */
#include "menus/MenuWidgets.h"

#include "ads/AdBreakPrefab.h"
#include "ads/AdmobBigBanner.h"
#include "ads/BigBannerCalling.h"
#include "menus/SoundControllerPrefab.h"
#include "menus/SoundSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "quest/QuestDataPrefab.h"
#include "state/CoinWalletPrefab.h"

namespace MenuWidgets {

namespace {

// A gentle endless back-and-forth (scale or rotation) for titles and call-to-action buttons.
void AddLoop(GameObject* o, TweenAnimationKind kind, Vector3 to, float seconds, const std::string& id) {
    // Adds a new component on each call, so one object can carry several loops; the id tells them
    // apart.
    auto* a = o->AddComponent<TweenAnimation>();
    a->id = id;
    a->kind = kind;
    a->to = to;
    a->duration = seconds;
    // The sine ease slows at both ends, so the turn of the back-and-forth has no visible jerk.
    a->ease = EaseType::easeInOutSine;
    // -1 means the loop has no end.
    a->loops = -1;
    a->loopType = LoopType::pingPong;
    a->autoPlay = true;
}

// The two buttons of one on/off setting, stacked in the same place: only one shows at a time.
std::array<Ref<GameObject>, 2> SettingPair(Transform* row, const std::string& name,
                                           const std::string& onSprite, const std::string& offSprite,
                                           std::function<void()> onPressed,
                                           std::function<void()> offPressed) {
    Button* on = IconButton(row, name + "OnButton", onSprite, {150, 0}, 120, std::move(onPressed));
    Button* off = IconButton(row, name + "OffButton", offSprite, {150, 0}, 120, std::move(offPressed));
    // The pair starts out showing "on"; the settings code has to swap the two when the stored
    // choice is off.
    off->gameObject->SetActive(false);
    // The order matters to whoever reads the array: index 0 is the on button, index 1 the off
    // button.
    return {Ref<GameObject>(on->gameObject), Ref<GameObject>(off->gameObject)};
}

}  // namespace

Transform* SceneCanvas(const std::string& name, int sortingOrder) {
    // Adds a camera only when the scene has none, so a scene with several canvases can share one.
    if (!Camera::main()) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        // Ten units back from the canvas plane, so that content at z = 0 lies in front of the
        // camera.
        cam->transform->localPosition = {0, 0, -10};
        auto* c = cam->AddComponent<Camera>();
        c->orthographic = true;
        // This is half the visible height, so the view is 10 world units tall.
        c->orthographicSize = 5.f;
        c->backgroundColor = kCream;
    }
    return UIFactory::CreateCanvas(name, sortingOrder)->transform;
}

Image* Backdrop(Transform* parent, const std::string& sprite) {
    Image* image = UIFactory::CreateImage("Backdrop", parent, {}, {750, 1334}, Resources::LoadSprite(sprite));
    // Stretch makes the image follow its parent, so the 750 by 1334 design size does not limit it
    // on other screen shapes.
    image->GetComponent<RectTransform>()->Stretch();
    // A backdrop lets taps through by default; BuildLoadingScreen turns this back on for its
    // cover.
    image->raycastTarget = false;
    return image;
}

Button* IconButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 position,
                   float size, std::function<void()> onClick) {
    // Keeps small icons large enough to tap: a requested 60 becomes 88, while 128 stays 128.
    size = std::max(size, 88.f);
    Button* b = UIFactory::CreateButton(name, parent, position, {size, size}, Resources::LoadSprite(sprite));
    b->transition = Selectable::Transition::Scale;
    b->pressedScale = 0.9f;
    // An empty callback is not registered, so the button can be built first and given its listener
    // later.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

Button* LabelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 position,
                    Vector2 size, const std::string& pill, std::function<void()> onClick) {
    // Only the height has a minimum; the width stays as asked. It is raised before the label is
    // made, because the font size comes from it: a height of 100 gives 42, and a height of 60
    // becomes 88 and gives about 37.
    size.y = std::max(size.y, 88.f);
    Button* b = UIFactory::CreateButton(name, parent, position, size, Resources::LoadSprite(pill));
    b->transition = Selectable::Transition::Scale;
    b->pressedScale = 0.94f;
    Text* t = Label(b->transform, "Label", label, {0, 4}, size, size.y * 0.42f, Color::white());
    t->raycastTarget = false;
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
            Vector2 size, float fontSize, Color color) {
    Text* t = UIFactory::CreateText(name, parent, position, size, text, fontSize);
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    // Text lets taps through, so a label lying on a button does not take the button's press.
    t->raycastTarget = false;
    return t;
}

void Pulse(GameObject* object, float scale, float seconds) {
    // Depth stays at 1, since the pulse concerns just width and height.
    AddLoop(object, TweenAnimationKind::Scale, {scale, scale, 1}, seconds, "Pulse");
}

void Wobble(GameObject* object, float degrees, float seconds) {
    // From an explicit -degrees: read back from the transform it would be 360 - degrees, and the
    // tween would spin the long way round.
    AddLoop(object, TweenAnimationKind::LocalRotate, {0, 0, degrees}, seconds, "Wobble");
    // AddLoop has just added its component, so the last in the list is the wobble, even if the
    // object already had a Pulse. Nothing may add another tween between these two lines.
    auto* a = object->GetComponents<TweenAnimation>().back();
    a->useFrom = true;
    // With 3 degrees the swing runs from -3 to 3, so the object rocks evenly about its upright
    // position.
    a->from = {0, 0, -degrees};
}

Text* Title(Transform* parent, const std::string& text, Vector2 position, float fontSize) {
    // The box height follows the font: size 60 gets a box 96 high, which leaves room above and
    // below the letters.
    Text* t = Label(parent, "Title", text, position, {700, fontSize * 1.6f}, fontSize);
    Wobble(t->gameObject, 3.f, 1.6f);
    return t;
}

Text* CoinCounter(Transform* parent) {
    GameObject* wallet = CoinWalletPrefab(parent);
    // The text is found by its child name, so renaming that child in the wallet prefab makes this
    // return null.
    Transform* text = wallet->transform->Find("CoinsText");
    return text ? text->gameObject->GetComponent<Text>() : nullptr;
}

LoadingScreen BuildLoadingScreen(Transform* canvas) {
    LoadingScreen screen;
    GameObject* root = UIFactory::CreateElement("FadeImage", canvas, {}, {750, 1334});
    root->GetComponent<RectTransform>()->Stretch();
    // Made first so that the slime, text and bar, added later as siblings, draw over it.
    Image* cover = Backdrop(root->transform, "BgMenu");
    cover->raycastTarget = true;  // the cover swallows taps while the scene leaves
    Image* slime = UIFactory::CreateImage("LoadingSlime", root->transform, {0, 120}, {300, 300},
                                          Resources::LoadSprite("CharacterHappy"));
    slime->raycastTarget = false;
    // Wider by 8 percent while flatter by 8 percent, which is what makes it look soft rather than
    // just growing.
    AddLoop(slime->gameObject, TweenAnimationKind::Scale, {1.08f, 0.92f, 1}, 0.45f,
            "Squish");  // a squishy bounce
    Label(root->transform, "LoadingText", "Loading...", {0, -90}, {600, 90}, 56);
    Image* frame = UIFactory::CreateImage("BarFrame", root->transform, {0, -200}, {520, 64},
                                          Resources::LoadSprite("ProgressFrame"));
    frame->raycastTarget = false;
    Image* bar = UIFactory::CreateImage("ProgressBarLoading", frame->transform, {0, 0}, {488, 40},
                                        Resources::LoadSprite("ProgressFill"));
    // A filled image reveals part of its sprite according to fillAmount, so the bar grows without
    // being resized or distorted.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.f;
    bar->raycastTarget = false;
    // The bar creeps over the ten seconds of a transition so the wait reads as progress.
    auto* fill = bar->gameObject->AddComponent<TweenAnimation>();
    fill->id = "Fill";
    fill->kind = TweenAnimationKind::Value;
    fill->useFrom = true;
    fill->from = {0, 0, 0};
    fill->to = {1, 0, 0};
    // Matches the two waits in LoadingTransition, 8 s + 2 s. Change them together, or the bar
    // fills too early or is cut short.
    fill->duration = 10.f;
    // Linear keeps the bar in step with the clock: it stands at 0.8 after the first 8 seconds.
    fill->ease = EaseType::linear;
    // Holds a plain pointer to the bar, which works because the tween sits on the bar's own object
    // and goes away with it.
    fill->setValue = [bar](float v) { bar->fillAmount = v; };
    root->SetActive(false);
    screen.root = root;
    screen.bar = bar;
    return screen;
}

Transform* DimmedPopup(Transform* canvas, const std::string& name, Vector2 panelSize, GameObject*& root) {
    // Two objects come back: `root` is the whole popup, to be switched on and off, and the
    // returned transform is the panel that takes the content.
    root = UIFactory::CreateElement(name, canvas, {}, {750, 1334});
    root->GetComponent<RectTransform>()->Stretch();
    // A dark tint at 55 percent opacity over the full screen, so the scene stays visible but
    // dimmed behind the panel.
    root->AddComponent<Image>()->color = {0.18f, 0.08f, 0.2f, 0.55f};
    return UIFactory::CreateImage("Panel", root->transform, {}, panelSize, Resources::LoadSprite("Panel"))
        ->transform;
}

// The button callbacks keep a reference to `settings`, so that object must live as long as the
// popup.
GameObject* BuildSettingsPopup(Transform* canvas, SoundSettings& settings) {
    GameObject* popup = nullptr;
    Transform* p = DimmedPopup(canvas, "SettingPopup", {620, 640}, popup);
    Label(p, "Heading", "Settings", {0, 230}, {560, 90}, 60);
    GameObject* musicRow = UIFactory::CreateElement("MusicRow", p, {0, 70}, {520, 130});
    Label(musicRow->transform, "MusicLabel", "Music", {-90, 0}, {300, 100}, 46);
    // The settings object gets both buttons of the pair, which lets it swap them when the choice
    // changes.
    settings.MusicButtons = SettingPair(
        musicRow->transform, "Music", "ButtonMusicOn", "ButtonMusicOff",
        [&settings] { settings.MusicOnButtonClicked(); }, [&settings] { settings.MusicOffButtonClicked(); });
    GameObject* vibRow = UIFactory::CreateElement("VibrationRow", p, {0, -80}, {520, 130});
    Label(vibRow->transform, "VibrationLabel", "Vibration", {-90, 0}, {300, 100}, 46);
    settings.VibrationButtons = SettingPair(
        vibRow->transform, "Vibration", "ButtonVibrationOn", "ButtonVibrationOff",
        [&settings] { settings.VibrationOnButtonClicked(); },
        [&settings] { settings.VibrationOffButtonClicked(); });
    IconButton(p, "CloseButton", "ButtonClose", {250, 260}, 100,
               [&settings] { settings.CrossButtonClicked(); });
    // OK and the cross call the same handler, as there is nothing to confirm or undo here: the on
    // and off buttons report their presses directly.
    LabelButton(p, "OkButton", "OK", {0, -230}, {260, 100}, "PillMint",
                [&settings] { settings.CrossButtonClicked(); });
    // Stored so that the settings handlers can reach the popup, which is built closed.
    settings.SettingPopup = popup;
    popup->SetActive(false);
    return popup;
}

BigBannerCalling* BuildBannerCaller(Transform* parent) {
    GameObject* o = GameObject::Create("BigBanner", parent);
    return o->AddComponent<BigBannerCalling>();
}

// These objects get no canvas or parent, as they are services rather than parts of a menu's
// layout.
void PersistentServices() {
    SoundControllerPrefab();
    QuestChallengesDataPrefab();
    AdBreakPrefab();
    GameObject::Create("AdmobBigBanner")->AddComponent<AdmobBigBanner>();
}

}  // namespace MenuWidgets
