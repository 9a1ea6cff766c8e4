// The guess scene: a round slime in a dish on the tablecloth, the question on a ribbon, two big
// named paint buttons to choose from, then the stirring stick, the bar and the reveal, and the
// end: the happy character with Yay and coins and confetti, or the sad one with OK.

#include "modes/GuessSlimeScene.h"

#include <algorithm>
#include <cmath>

#include "effects/LoopEffects.h"
#include "effects/TweenEffects.h"
#include "modes/GuessColorSelected.h"
#include "modes/GuessSlime.h"
#include "modes/GuessSlimeColors.h"
#include "modes/GuessSlimeDrag.h"
#include "modes/SideModeParts.h"
#include "modes/StirringStick.h"
#include "platform/core/Screen.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ParticleBurst.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/SlimeRenderer.h"
#include "slime/VectorGrid.h"
#include "state/CoinWalletPrefab.h"
#include "state/ColorCode.h"
#include "state/SlimeDataManager.h"

using namespace SceneKit;

namespace {

// The confetti fountains are put on this layer. The main camera's mask leaves it out and the
// canvas takes it in through worldLayers, so all three places must use the same number.
constexpr int kParticlesLayer = 8;
// The dish, the slime body and the stick's limits are all placed from this point, so moving it
// moves them together.
constexpr Vector3 kSlimeCenter{0, 0.75f, 0};
constexpr float kSlimeRadius = 2.2f;
constexpr float kHalfHeight = 5.f;  // on 750 x 1334
// 5 * 2 * 750 / 1334 gives about 5.62 units, the width seen on the reference screen and the width
// FittingHalfHeight keeps in view on narrower ones.
constexpr float kViewWidth =
    kHalfHeight * 2.f * 750.f / 1334.f;  // the round slime on the 30 x 30 grid, in world units

// A copy of `source` cut to a disc with a soft rim, each pixel multiplied by `tint`.
std::shared_ptr<Texture> RoundSlime(const std::shared_ptr<Texture>& source, Color tint,
                                    const std::string& name) {
    // The result is a square with the source's width as its side, so the source is expected to be
    // square as well. Without a source it is a plain 256 pixel disc in the tint colour.
    const int side = source ? source->width() : 256;
    auto out = std::make_shared<Texture>(side, side);
    // For a side of 256 the centre is 127.5, the radius 125.44 and the rim 5.12 pixels wide. The
    // radius stays a little under half the side, so the soft rim ends before the texture's edge.
    const float c = (side - 1) * 0.5f, r = side * 0.49f, soft = side * 0.02f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float d = std::hypot(x - c, y - c);
            // Fully opaque up to r - soft, then a linear fall to zero at r. With a side of 256, a
            // pixel 122.88 from the centre gets 2.56 / 5.12 = 0.5, and one beyond 125.44 gets 0.
            float alpha = std::clamp((r - d) / soft, 0.f, 1.f);
            Color p = source ? source->GetPixel(x, y) : Color::white();
            // The source's own alpha is dropped: the disc alone decides what is see-through. White
            // as the tint leaves the colours as they are.
            out->SetPixel(x, y, {p.r * tint.r, p.g * tint.g, p.b * tint.b, alpha});
        }
    out->name = name;
    return out;
}

// The "Show" and "Hide" tweens of a text or panel: it pops up from nothing and shrinks away.
void Popping(GameObject* object) {
    // Both tweens are added with autoPlay off, so they wait until something plays them by their
    // id. Renaming an id here breaks whoever asks for it.
    auto add = [object](const char* id, float from, float to, EaseType ease, float seconds) {
        AddTween(object, {.id = id,
                          .kind = TweenAnimationKind::Scale,
                          .from = Vector3{from, from, 1},
                          .to = {to, to, 1},
                          .seconds = seconds,
                          .ease = ease,
                          .autoPlay = false});
    };
    add("Show", 0.f, 1.f, EaseType::easeOutBack, 0.45f);
    add("Hide", 1.f, 0.f, EaseType::easeInBack, 0.3f);
    // Starts at the scale "Show" begins from, so the object stays unseen while active and does not
    // flash at full size before its first tween.
    object->transform->localScale = {0, 0, 1};
}

// A line on the ribbon at the top: the question, the stirring hint, the verdicts.
GameObject* RibbonText(Transform* canvas, const std::string& name, const std::string& text) {
    Image* ribbon = UIFactory::CreateImage(name, canvas, {}, {640, 170}, Resources::LoadSprite("Ribbon"));
    ribbon->raycastTarget = false;
    Pin(ribbon->gameObject, {0.5f, 1.f}, {0, -250});
    // The words sit on the ribbon's band, between its folded tails: a long line is set smaller, with
    // room to spare, since letters drawn on a small screen come out a little wider than measured.
    // One line always: a second would hang over the bowl.
    constexpr float kBandWidth = 440.f;
    Text* label = Label(ribbon->transform, "Text", text, {0, 12}, {kBandWidth, 110},
                        FittingFontSize(text, 46, kBandWidth * 0.92f), Color::white());
    label->wrap = false;
    // All four ribbons are pinned to the same spot, so they start at scale zero and one has to
    // hide before the next shows.
    Popping(ribbon->gameObject);
    return ribbon->gameObject;
}

// A plain decoration: it takes no raycasts, so a picture laid on a button does not swallow the tap
// meant for it. Callers that want a pill or bar stretched to its size turn preserveAspect off
// afterwards.
Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 at,
               Vector2 size) {
    Image* image = UIFactory::CreateImage(name, parent, at, size, Resources::LoadSprite(sprite));
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// A big paint to tap, its name on a pill under it.
void ColorChoice(Transform* parent, const std::string& side, Vector2 at, Ref<GameObject>& image,
                 Ref<GameObject>& text) {
    // Builds one button and hands its object and its name label back through `image` and `text`,
    // which BuildChoice binds to the fields of GuessSlime. The label starts empty and the blob
    // untinted, since the two colours on offer are not known while the scene is built.
    Button* button = UIFactory::CreateButton(side + "ColorButton", parent, at, {220, 220},
                                             Resources::LoadSprite("PaintBlob"));
    button->transition = Selectable::Transition::Scale;
    button->pressedScale = 0.9f;
    Picture(button->transform, "Rim", "PaintBlobRim", {}, {220, 220});
    Image* pill = Picture(button->transform, "NamePill", "PillLavender", {0, -150}, {250, 90});
    // The pill is drawn at 250 x 90 whatever its sprite's shape, so the name has a fixed room of
    // 230 units inside it.
    pill->preserveAspect = false;
    Text* name = Label(pill->transform, side + "ColorText", "", {0, 4}, {230, 70}, 42);
    auto* pick = button->gameObject->AddComponent<GuessColorSelected>();
    // The component gets the same two objects as GuessSlime does, so a tap and the mode work on
    // one button and one label.
    pick->ColorSelected = button->gameObject;
    pick->ColorSelectedText = name->gameObject;
    Ref<GuessColorSelected> ref = pick;
    button->onClick.AddListener([ref] { ref->ColorButtonClicked(); });
    button->gameObject->AddComponent<ToAndFro>(3.f, 1.4f);
    image = button->gameObject;
    text = name->gameObject;
}

// Dims the slime behind the choice; built first so the top bar stays bright.
void BuildDimmer(Transform* canvas, GuessSlime& guess) {
    guess.FadeBg = DimLayer(canvas, "FadeBg", 0.3f)->gameObject;
}

// The blobs are 220 wide and centred at -180 and 180, so their inner edges lie at -70 and 70. That
// leaves 140 units between them for the 96 wide "or" badge.
GameObject* BuildChoice(Transform* canvas, GuessSlime& guess) {
    GameObject* choice = UIFactory::CreateElement("ColorSelectionObj", canvas, {}, {750, 480});
    Pin(choice, {0.5f, 0.f}, {0, 300});
    ColorChoice(choice->transform, "Left", {-180, 40}, guess.LeftColorObj, guess.LeftColorText);
    ColorChoice(choice->transform, "Right", {180, 40}, guess.RightColorObj, guess.RightColorText);
    Image* orBadge = Picture(choice->transform, "OrBadge", "RoundYellow", {0, 60}, {96, 96});
    Label(orBadge->transform, "Or", "or", {0, 4}, {90, 70}, 40);
    return choice;
}

// The guess shown small while stirring, and the bar that fills.
GameObject* BuildStirring(Transform* canvas, GuessSlime& guess, GameObject*& fill) {
    // Builds two separate pieces that start hidden in different ways. The guess panel is inactive
    // and needs SetActive, while the bar is active at scale zero and needs its "Show" tween.
    // `fill` hands the moving part of the bar to the caller, which passes it on to BuildStick.
    GameObject* area = UIFactory::CreateElement("GuessColorObj", canvas, {}, {750, 300});
    Pin(area, {0.5f, 0.f}, {0, 300});
    Image* pill = Picture(area->transform, "GuessPill", "PanelSmall", {0, 30}, {520, 110});
    pill->preserveAspect = false;
    Label(pill->transform, "GuessLabel", "My guess:", {-140, 0}, {200, 70}, 34);
    Image* swatch = Picture(pill->transform, "MyGuessedColor", "PaintBlob", {-15, 0}, {72, 72});
    Picture(swatch->transform, "Rim", "PaintBlobRim", {}, {72, 72});
    guess.MyGuessedColor = swatch->gameObject;
    guess.MyGuessedColor_Text =
        Label(pill->transform, "MyGuessedColor_Text", "", {120, 0}, {190, 70}, 36, kPink)->gameObject;
    area->SetActive(false);

    Image* frame = Picture(canvas, "ProgressBarObj", "ProgressFrame", {}, {560, 72});
    frame->preserveAspect = false;
    Pin(frame->gameObject, {0.5f, 0.f}, {0, 190});
    // The fill is 524 x 44 inside a 560 x 72 frame, which leaves a border of 18 units at the sides
    // and 14 above and below. Change both sizes together.
    Image* bar = Picture(frame->transform, "ProgressFill", "ProgressFill", {0, 0}, {524, 44});
    bar->preserveAspect = false;
    // Filled and horizontal, so the bar grows by its fill amount and its rectangle keeps its size.
    // GuessSlimeDrag works on this Image through ProgressBarFront.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    Picture(frame->transform, "StirIcon", "StirStick", {300, 6}, {70, 110});
    Popping(frame->gameObject);
    guess.ProgressBarObj = frame->gameObject;
    guess.ProgressBar = bar->gameObject;
    fill = bar->gameObject;
    return area;
}

// Builds both endings on top of each other: the two characters share one place and the two buttons
// another. They are not meant to be seen together, so GuessSlime gets each part separately and can
// switch on the set that fits the verdict.
void BuildResult(Transform* canvas, GuessSlime& guess, GameObject* wallet) {
    // The click handlers keep a Ref to the mode and go through it at each click, so the buttons
    // own nothing of the mode.
    Ref<GuessSlime> ref = &guess;
    Image* happy = Picture(canvas, "SuccessCharacter", "CharacterHappy", {}, {280, 280});
    Pin(happy->gameObject, {0.5f, 0.f}, {-190, 150});
    happy->gameObject->AddComponent<ToAndFro>(6.f, 0.9f);
    Image* sad = Picture(canvas, "FailCharacter", "CharacterSad", {}, {280, 280});
    Pin(sad->gameObject, {0.5f, 0.f}, {-190, 150});
    Button* yay = LabelButton(canvas, "YayButton", "Yay!", {}, {300, 130}, "PillPink",
                              [ref] { ref->YayButtonClicked(); });
    Pin(yay->gameObject, {0.5f, 0.f}, {150, 170});
    yay->gameObject->AddComponent<ItemsScaleEffect>(1.07f, 0.6f);
    Button* ok = LabelButton(canvas, "OkButton", "Try again", {}, {300, 130}, "PillMint",
                             [ref] { ref->OkButtonClicked(); });
    Pin(ok->gameObject, {0.5f, 0.f}, {150, 170});
    ok->gameObject->AddComponent<ItemsScaleEffect>(1.07f, 0.6f);
    Button* home =
        IconButton(canvas, "HomeButton", "ButtonHome", {}, 112, [ref] { ref->HomeButtonClicked(); });
    Pin(home->gameObject, {0.f, 1.f}, {70, -74});  // where the leave button was
    Image* coins = Picture(canvas, "CoinBar", "CoinBar", {}, {300, 88});
    coins->preserveAspect = false;
    Pin(coins->gameObject, {0.5f, 0.f}, {0, 440});
    Label(coins->transform, "Reward", "+100", {40, 2}, {200, 70}, 46);
    coins->gameObject->AddComponent<ItemsScaleEffect>(1.08f, 0.5f);
    // Everything is made first and switched off here in one go. A new part of the ending must join
    // this list, or it shows from the start of the scene.
    for (GameObject* o : {happy->gameObject, sad->gameObject, yay->gameObject, ok->gameObject,
                          home->gameObject, coins->gameObject})
        o->SetActive(false);
    guess.SuccessCharacter = happy->gameObject;
    guess.FailCharacter = sad->gameObject;
    guess.YayButton = yay->gameObject;
    guess.OkButton = ok->gameObject;
    guess.HomeButton = home->gameObject;
    guess.CoinBar = coins->gameObject;
    GameObject* target = GameObject::Create("CoinTarget", wallet->transform);
    // The coins start at the height of the coin bar: 440 above the bottom edge is y = -667 + 440 =
    // -227 from the canvas centre. In the wallet's space that becomes (-351, -866). Move this
    // point along with the CoinBar pin above.
    target->transform->localPosition = SideModeParts::WalletPoint({0, -667 + 440});
    guess.CoinTarget = target;
}

// DimmedPopup returns the panel for the contents and sets `root` to the whole pop-up. The root is
// what gets hidden and returned, so the dimming goes and comes with the panel.
GameObject* BuildQuitPopup(Transform* canvas, GuessSlime& guess) {
    GameObject* root = nullptr;
    Transform* panel = DimmedPopup(canvas, "QuitPopup", {600, 540}, root);
    Label(panel, "QuitTitle", "Leave the game?", {0, 170}, {540, 90}, 54);
    Picture(panel, "QuitCharacter", "CharacterSad", {0, 30}, {180, 180});
    Ref<GuessSlime> ref = &guess;
    LabelButton(panel, "QuitButton", "Leave", {-130, -170}, {230, 104}, "PillPink",
                [ref] { ref->QuitButtonClicked(); });
    LabelButton(panel, "Quit_NoButton", "Stay", {130, -170}, {230, 104}, "PillMint",
                [ref] { ref->Quit_NoButtonClicked(); });
    root->SetActive(false);
    return root;
}

// The z in `at` sets the depth: the tablecloth lies at 5 and the dish at 4, both behind the slime
// at 0, while the stick rests at -2 in front of it.
void WorldSprite(const std::string& name, const std::string& sprite, Vector3 at, float scale) {
    GameObject* o = GameObject::Create(name);
    o->transform->localPosition = at;
    o->transform->localScale = {scale, scale, 1};
    o->AddComponent<SpriteRenderer>()->sprite = Resources::LoadSprite(sprite);
}

// The stick and its stirring: the tip (the sprite's pivot) follows the finger over the slime.
GuessSlimeDrag* BuildStick(GuessSlime& guess, GameObject* fill, std::shared_ptr<Material> blend) {
    // Needs guess.ProgressBarObj and `fill`, so it has to run after BuildStirring.
    GameObject* stick = GameObject::Create("DragObj");
    // A copy of the sprite, because the pivot is changed next and the bar's StirIcon loads the
    // same "StirStick" with its own pivot.
    auto sprite = std::make_shared<Sprite>(*Resources::LoadSprite("StirStick"));
    sprite->pivot = {0.5f, 0.06f};
    auto* r = stick->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    stick->transform->localScale = {0.9f, 0.9f, 1};
    stick->AddComponent<CircleCollider2D>()->radius = 0.6f;
    auto* follow = stick->AddComponent<StirringStick>();
    // The resting place is (2.1, -1.85), to the lower right of the slime, 2.6 units below its
    // centre.
    follow->restPosition = {kSlimeCenter.x + 2.1f, kSlimeCenter.y - 2.6f, -2};
    follow->slimeCenter = kSlimeCenter;
    // The stirring limit is 2.2 - 0.3 = 1.9 units, so the tip stays a little inside the slime's
    // rim.
    follow->slimeRadius = kSlimeRadius - 0.3f;
    auto* drag = stick->AddComponent<GuessSlimeDrag>();
    drag->GuessSlimeMode = guess.gameObject;
    // This is the very material the slime is drawn with, not a copy, so each blend step shows on
    // the slime at once.
    drag->BlendMaterial = std::move(blend);
    drag->ProgressBarFront = fill;
    drag->ProgressBarBg = guess.ProgressBarObj;
    return drag;
}

// The confetti hangs under a camera object of its own, so switching that one object on or off
// handles both fountains. Call it once the main camera has its final size, since position and size
// are copied here and not followed later.
void BuildCelebration(GuessSlime& guess, const Camera& main) {
    GameObject* cam = GameObject::Create("ParticlesCamera");
    cam->transform->localPosition = main.transform->localPosition;
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = main.orthographicSize;
    camera->cullingMask = 0;  // it only carries the confetti over the interface
    GameObject* celebration = GameObject::Create("Celebration", cam->transform);
    celebration->transform->localPosition = {0, 0, 10};
    // One fountain on each side, at x = -2.4 and 2.4. `side` also mirrors the direction around
    // straight up.
    for (float side : {-1.f, 1.f}) {
        GameObject* fountain =
            GameObject::Create(side < 0 ? "ConfettiLeft" : "ConfettiRight", celebration->transform);
        fountain->layer = kParticlesLayer;
        fountain->transform->localPosition = {2.4f * side, -5.f, 0};
        auto* confetti = fountain->AddComponent<ParticleBurst>();
        confetti->ApplyPreset(ParticlePreset::Confetti);
        confetti->direction = 90.f - 18.f * side;  // both lean towards the middle
        confetti->speedMin = 7.f, confetti->speedMax = 11.f;
        confetti->sizeMin = 0.22f, confetti->sizeMax = 0.38f;
        confetti->count = 45;
        confetti->loop = true;
        confetti->interval = 1.1f;
        confetti->playOnAwake = true;
        // Different seeds, so the two fountains do not throw the same pattern side by side.
        confetti->seed = side < 0 ? 7u : 11u;
    }
    // Switched off as a whole until the celebration; GuessSlime holds the object through
    // ParticlesCamera.
    cam->SetActive(false);
    guess.ParticlesCamera = cam;
}

// Half the view's height, so the dish keeps its width on taller phones as on 750 x 1334.
float FittingHalfHeight() {
    // On 750 x 1334 this gives a half height of 5. On 1080 x 2400 the aspect is 0.45, and 5.62 /
    // 0.45 / 2 gives about 6.25. A wider screen, such as 3:4, would need only 3.75, so the maximum
    // holds it at 5. A screen height of zero falls back to the reference aspect.
    const float aspect = Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 0.5622f;
    return std::max(kHalfHeight, kViewWidth / aspect * 0.5f);
}

// Turns the table's colour codes into colours once, keeping the table's order.
std::vector<GuessSlime::SlimeColorType> ColorsData() {
    std::vector<GuessSlime::SlimeColorType> data;
    for (const auto& entry : kGuessSlimeColors) data.push_back({entry.name, ColorFromCode(entry.code)});
    return data;
}

}  // namespace

// Builds world first, then the mode and its data, then the interface. The order matters: the
// materials must exist before the reveal and the stick take them, and the canvas parts stack in
// the order they are made.
void BuildGuessSlimeScene() {
    SceneShell& shell = SceneShell::Create({.sortingOrder = 10, .backdrop = ""});
    Camera* camera = SideModeParts::ShellCamera();
    if (!camera) camera = FullScreenSlimeCamera(kCream);  // a shell that found a camera of its own
    // Set on whichever camera was found or made, and before BuildCelebration copies the size.
    camera->orthographicSize = FittingHalfHeight();
    camera->backgroundColor = kCream;
    // Every layer but the confetti's. If this camera drew layer 8 too, the confetti would also
    // appear in the world behind the interface.
    camera->cullingMask = ~(1 << kParticlesLayer);
    WorldSprite("Tablecloth", "BgTable", {0, 0, 5}, 1.8f);
    WorldSprite("Dish", "BowlTop", {kSlimeCenter.x, kSlimeCenter.y, 4}, 1.f);

    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) { c.GuessSlimeGameplay = true; }, kSlimeCenter);
    body.renderer->glossFollowsTextureAlpha = true;
    auto painter = Resources::LoadTexture("Painter");
    // The slime starts as a white disc, so nothing gives the secret away before the stirring.
    body.grid->SetTexture(RoundSlime(Resources::LoadTexture("WhiteSlime"), Color::white(), "GuessMystery"));
    // One shared material: the body draws with it, the stick deepens its blend and ShowSecretIn
    // gives it the secret's texture.
    std::shared_ptr<Material> blend = body.renderer->material;
    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;

    auto* guess = GameObject::Create("GuessSlime")->AddComponent<GuessSlime>();
    guess->SlimeColorsData = ColorsData();
    guess->CurrentSlime = body.gridObject;
    // A copy, so that the reveal can get its own main texture while the blending material keeps
    // the white one.
    guess->CircleSlime = std::make_shared<Material>(*blend);
    guess->CircleSlime->name = "CircleSlime";
    std::shared_ptr<Material> reveal = guess->CircleSlime;
    // The lambda holds the two materials and the painter texture itself, so it keeps working on
    // these even if the mode's CircleSlime field is pointed elsewhere. It must run before the
    // blend is deepened, as until then there is no secret texture to blend towards.
    guess->ShowSecretIn = [blend, reveal, painter](Color secret) {
        auto colored = RoundSlime(painter, secret, "GuessSecret");
        // The same tinted disc serves as the blend's target and as the revealed slime, so the
        // change from one to the other brings no jump in colour.
        blend->SetTexture("_SecondTex", colored);
        reveal->mainTexture = colored;
    };

    Transform* canvas = shell.canvas();
    Canvas* ui = canvas->gameObject->GetComponent<Canvas>();
    ui->worldLayers = 1 << kParticlesLayer;
    guess->MyCanvas = canvas->gameObject;
    guess->bb = shell.BannerCaller();
    // Comes before the settings row and the wallet, so these are stacked above the dimming.
    BuildDimmer(canvas, *guess);
    Ref<GuessSlime> ref = guess;
    GameObject* row = SettingsRow(canvas, *guess, [ref] { ref->CrossButtonClicked(); });
    // The child is looked up by name and used without a check, so the row must keep a
    // "CrossButton". The back action below relies on it as well.
    guess->CrossButton = row->transform->Find("CrossButton")->gameObject;
    GameObject* wallet = CoinWalletPrefab(canvas);
    guess->CoinsText_GuessSime = wallet->transform->Find("CoinsText")->gameObject;

    guess->GuessSlimeColor_Text = RibbonText(canvas, "GuessSlimeColor_Text", "What colour is the slime?");
    guess->StirToDiscover_Text = RibbonText(canvas, "StirToDiscover_Text", "Stir the slime to find out!");
    guess->GuessedRight_Text = RibbonText(canvas, "GuessedRight_Text", "You got it!");
    guess->GuessedWrong_Text = RibbonText(canvas, "GuessedWrong_Text", "Oh no, not this time!");
    guess->imagePointing = SideModeParts::PointingHand(canvas, "imagePointing", {60, 80}, "Stir here!");
    guess->imagePointing->SetActive(false);
    // Filled in by BuildStirring and needed by BuildStick, which is why the stick comes after the
    // interface although it stands in the world.
    GameObject* fill = nullptr;
    guess->GuessColorObj = BuildStirring(canvas, *guess, fill);
    guess->ColorSelectionObj = BuildChoice(canvas, *guess);
    BuildResult(canvas, *guess, wallet);
    guess->QuitPopup = BuildQuitPopup(canvas, *guess);
    BuildStick(*guess, fill, blend);
    BuildCelebration(*guess, *camera);
    // Back: "Stay" in the quit pop-up, else the quit pop-up while the question runs, else home.
    shell.TrackPopup(guess->QuitPopup.get(), [ref] { ref->Quit_NoButtonClicked(); });
    // Back does nothing once leaving has begun. After that, the cross button being active is the
    // sign that the question still runs, so hiding or showing that button also changes what back
    // does.
    shell.backAction = [ref] {
        if (ref->loading) return;
        if (ref->CrossButton->activeSelf())
            ref->CrossButtonClicked();
        else
            ref->HomeButtonClicked();
    };
    guess->FadeImage = shell.Loading().root;
}
