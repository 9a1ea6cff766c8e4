// The photo slime scene: the full-screen 55 x 95 slime, the choose-photo pop-up, the hint that
// points at the slime once the picture is on it, the snapshot button, the result panel with Save,
// Play again and Home, and the album of saved pictures behind "My pictures".

#include "modes/SlimeImageModeScene.h"

#include "effects/TweenEffects.h"
#include "modes/AlbumImages.h"
#include "modes/Permissions.h"
#include "modes/PhotoChooser.h"
#include "modes/SlimeImageMode.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scenekit/SceneKit.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/VectorGrid.h"
#include "state/SlimeDataManager.h"

using namespace SceneKit;

namespace {

using Mode = Ref<SlimeImageMode>;

// A button action that reaches the controller only while it lives.
template <class F>
std::function<void()> On(Mode mode, F call) {
    return [mode, call] {
        if (mode) call(*mode);
    };
}

void BuildSelectPopup(SceneShell& shell, SlimeImageMode& mode, GameObject* album) {
    Popup popup = shell.AddPopup({.name = "SelectPopup", .panelSize = {640, 860}, .open = true});
    Mode ref = &mode;
    mode.SelectPopup = popup.root;
    Transform* panel = popup.panel;
    Image* ribbon = Picture(panel, "Ribbon", "Ribbon", {0, 422}, {560, 154});
    Text* heading = Label(ribbon->transform, "Heading", "Slime from a photo", {0, 14}, {460, 80}, 46);
    Picture(panel, "ModePicture", "ModePhoto", {0, 180}, {280, 280})
        ->gameObject->AddComponent<ItemsScaleEffect>(1.04f, 0.8f);
    Text* body = Paragraph(panel, "SelectText", "Pick a picture and it turns into a squishy slime!", {0, -30},
                           {520, 110}, 34);
    Button* choose = LabelButton(panel, "ChoosePhotoButton", "Choose a photo", {0, -160}, {420, 116},
                                 "PillMint", On(ref, [](SlimeImageMode& m) { m.GetMyImageFromGallery(); }));
    Button* pictures = LabelButton(panel, "SelectAlbumButton", "My pictures", {0, -286}, {340, 100},
                                   "PillLavender", [album] { album->SetActive(true); });
    mode.SelectPopupObjs = {heading->gameObject, body->gameObject, choose->gameObject, pictures->gameObject};
    // The controller starts the texts clear and the buttons at size 0; these bring them in.
    Ramp(heading->gameObject, "FadeIn", 0.5f, [heading](float v) { heading->color.a = v; });
    Ramp(body->gameObject, "FadeIn", 0.7f, [body](float v) { body->color = {kInk.r, kInk.g, kInk.b, v}; });
    AddTween(choose->gameObject, {.id = "In",
                                  .kind = TweenAnimationKind::Scale,
                                  .from = Vector3{0, 0, 1},
                                  .to = {1, 1, 1},
                                  .seconds = 0.5f,
                                  .delay = 0.3f,
                                  .ease = EaseType::easeOutBack});
    AddTween(pictures->gameObject, {.id = "In",
                                    .kind = TweenAnimationKind::Scale,
                                    .from = Vector3{0, 0, 1},
                                    .to = {1, 1, 1},
                                    .seconds = 0.5f,
                                    .delay = 0.45f,
                                    .ease = EaseType::easeOutBack});
}

// The hand over the slime and the OK that sends it away, shown once a picture is on the slime.
void BuildPointingHint(Transform* canvas, SlimeImageMode& mode) {
    GameObject* hint = Group(canvas, "ImagePointing", {}, {750, 1334}, true);
    Image* hand = Picture(hint->transform, "Hand", "Hand", {60, 40}, {170, 170});
    AddTween(hand->gameObject, {.id = "Tap",
                                .to = {0, -40, 0},
                                .relative = true,
                                .seconds = 0.6f,
                                .ease = EaseType::easeInOutSine,
                                .loops = -1,
                                .loopType = LoopType::pingPong});
    Image* bubble = Plate(hint->transform, "HintBubble", "PanelWide", {0, 300}, {560, 130});
    Label(bubble->transform, "HintText", "Poke your photo slime!", {0, 0}, {520, 90}, 38);
    Mode ref = &mode;
    IconButton(hint->transform, "OkButton", "ButtonOk", {0, -330}, 130,
               On(ref, [](SlimeImageMode& m) { m.OkButtonClicked(); }))
        ->gameObject->AddComponent<ItemsScaleEffect>(1.08f, 0.5f);
    hint->SetActive(false);
    mode.ImagePointing = hint;
}

// Uiobjs 0 and 1: the play controls, hidden for the capture and gone on the result screen.
void BuildPlayControls(SceneShell& shell, SlimeImageMode& mode, GameObject* album) {
    Mode ref = &mode;
    GameObject* top = Group(shell.canvas(), "TopBar", {}, {750, 1334}, true);
    Pin(IconButton(top->transform, "HomeButton", "ButtonHome", {}, 112,
                   On(ref, [](SlimeImageMode& m) { m.HomeButtonClicked(); }))
            ->gameObject,
        {0.f, 1.f}, {70, -84});
    GameObject* music = Group(top->transform, "MusicCorner", {}, {120, 120});
    Pin(music, {0.f, 1.f}, {70, -214});
    shell.MusicButtons(mode, music->transform, {}, 104);

    GameObject* bottom = Group(shell.canvas(), "PhotoControls", {}, {750, 240});
    Pin(bottom, {0.5f, 0.f}, {0, 150});
    IconButton(bottom->transform, "ChangePhotoButton", "ButtonGallery", {-240, 0}, 120,
               On(ref, [](SlimeImageMode& m) { m.GetMyImageFromGallery(); }));
    IconButton(bottom->transform, "SnapButton", "ButtonCamera", {0, 10}, 170,
               On(ref, [](SlimeImageMode& m) { m.TakeAShot(); }))
        ->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.6f);
    IconButton(bottom->transform, "AlbumButton", "ButtonSave", {240, 0}, 120,
               [album] { album->SetActive(true); });
    mode.Uiobjs[0] = bottom;
    mode.Uiobjs[1] = top;
}

// Uiobjs 2 and 3: the screenshot just taken with Save, and the buttons that lead on.
void BuildResult(SceneShell& shell, SlimeImageMode& mode, Transform* wallet, GameObject* album) {
    Mode ref = &mode;
    Popup result = DimmedPopup(shell.canvas(), {.name = "ResultPanel", .panelSize = {620, 1000}});
    Transform* panel = result.panel;
    Image* ribbon = Picture(panel, "Ribbon", "Ribbon", {0, 492}, {560, 154});
    Label(ribbon->transform, "Heading", "Snap!", {0, 14}, {420, 80}, 50, Color::white());
    Image* shot = Plate(panel, "ScreenImg", "Panel", {0, 124}, {280, 498});
    shot->preserveAspect = true;
    mode.ScreenImg = shot->gameObject;
    IconButton(panel, "CrossButton", "ButtonClose", {270, 470}, 96,
               On(ref, [](SlimeImageMode& m) { m.CrossButtonClicked(); }));
    // Below the picture, each on its own line inside the panel's border: what became of it, Save
    // (then Play again and Home in its place), and the album.
    Button* save = LabelButton(panel, "SaveButton", "Save  +100", {0, -270}, {400, 108}, "PillMint",
                               On(ref, [](SlimeImageMode& m) { m.SaveButtonClicked(); }));
    save->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.5f);
    mode.SaveButton = save->gameObject;
    Text* saved = Label(panel, "SaveImageText", "Saved to your album!", {0, -175}, {520, 56}, 34, kPink);
    saved->gameObject->SetActive(false);
    mode.SaveImageText = saved->gameObject;
    // Paid coins start at the Save button and fly to the counter (the wallet hangs from the
    // top-right corner, 24 x 28 in).
    GameObject* target = GameObject::Create("CoinTarget", wallet);
    target->transform->localPosition = {-375.f + 24.f, -270.f - 667.f + 28.f, 0};
    mode.CoinTarget = target;

    // Play again and Home take the Save button's place once it has been pressed.
    GameObject* buttons = Group(panel, "ResultButtons", {0, -270}, {540, 108});
    mode.PlayAgainButton =
        LabelButton(buttons->transform, "PlayAgainButton", "Play again", {-130, 0}, {250, 104}, "PillPink",
                    On(ref, [](SlimeImageMode& m) { m.PlayAgainButtonClicked(); }))
            ->gameObject;
    mode.MainMenuButton =
        LabelButton(buttons->transform, "MainMenuButton", "Home", {140, 0}, {230, 104}, "PillLavender",
                    On(ref, [](SlimeImageMode& m) { m.HomeButtonClicked(); }))
            ->gameObject;
    mode.PlayAgainButton->SetActive(false);
    mode.MainMenuButton->SetActive(false);
    LabelButton(panel, "ResultAlbumButton", "My pictures", {0, -384}, {300, 88}, "PillBlue",
                [album] { album->SetActive(true); });
    mode.Uiobjs[2] = result.root;
    mode.Uiobjs[3] = buttons;
    shell.TrackPopup(result.root, On(ref, [](SlimeImageMode& m) { m.CrossButtonClicked(); }));
}

// The album: the picture shown one at a time with previous and next, the newest ones as tiles.
GameObject* BuildAlbum(SceneShell& shell) {
    Popup album = shell.AddPopup({.name = "AlbumPopup", .panelSize = {680, 1140}});
    album.root->AddComponent<Permissions>();
    Transform* panel = album.panel;
    Image* ribbon = Picture(panel, "Ribbon", "Ribbon", {0, 562}, {560, 154});
    Label(ribbon->transform, "Heading", "My pictures", {0, 14}, {420, 80}, 50, Color::white());
    Text* empty = Paragraph(panel, "EmptyAlbum", "No pictures yet. Snap your photo slime to fill the album!",
                            {0, 200}, {440, 200}, 32);
    GameObject* one = Group(panel, "AlbumOneByOne", {0, 190}, {400, 600});
    Image* big = Plate(one->transform, "AlbumPicture", "Panel", {}, {320, 568}, Color{1, 1, 1, 0});
    big->preserveAspect = true;
    auto* oneByOne = one->AddComponent<AlbumImages>();
    oneByOne->isOneByOne = true;
    oneByOne->ScreenImg = big->gameObject;
    oneByOne->EmptyHint = empty->gameObject;
    Ref<AlbumImages> view = oneByOne;
    // The arrows stand on the panel's face beside the picture, clear of its rim.
    IconButton(panel, "PreviousButton", "ButtonPrev", {-246, 190}, 100, [view] {
        if (view) view->previous();
    });
    IconButton(panel, "NextButton", "ButtonNext", {246, 190}, 100, [view] {
        if (view) view->Next();
    });

    Label(panel, "TilesHeading", "Snapped this time", {0, -150}, {560, 56}, 32, kPink);
    GameObject* strip = Group(panel, "AlbumTiles", {0, -360}, {560, 340});
    auto* grid = strip->AddComponent<GridLayoutGroup>();
    grid->cellSize = {80, 142};
    grid->spacing = {16, 16};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 6;
    grid->childAlignment = TextAnchor::UpperCenter;
    Image* tile = Plate(panel, "AlbumTile", "PanelSmall", {}, {80, 142});
    tile->preserveAspect = true;
    tile->raycastTarget = false;
    tile->gameObject->SetActive(false);
    auto* tiles = strip->AddComponent<AlbumImages>();
    tiles->ImgCreatePrefeb = tile->gameObject;
    tiles->Parent = strip;
    IconButton(panel, "AlbumCloseButton", "ButtonClose", {290, 530}, 96,
               [root = Ref<GameObject>(album.root)] {
                   if (root) root->SetActive(false);
               });
    return album.root;
}

void BuildSlime(SlimeImageMode& mode) {
    FullScreenSlimeCamera(kCream);
    SlimeBody body = SlimeBodyPrefab([](SlimeController& c) { c.SlimeMyImage = true; });
    body.grid->ChangeTexture("Classic1");  // until a picture is picked
    auto* holder = GameObject::Create("SlimeDataManager")->AddComponent<SlimeDataManager>();
    holder->CurrentSlime = body.gridObject;
    holder->SlimeController = body.controllerObject;
    mode.CurrentSlime = body.gridObject;
}

}  // namespace

void BuildSlimeImageModeScene() {
    PersistentServices();
    PhotoChooser::Install("Gloop");
    auto* mode = GameObject::Create("SlimeImageMode")->AddComponent<SlimeImageMode>();
    mode->gameObject->AddComponent<BoxCollider2D>();  // held until OK, as the scene's hint wants
    BuildSlime(*mode);
    SceneShell& shell =
        SceneShell::Create({.canvas = "Canvas", .sortingOrder = 10, .backdrop = "", .services = false});
    mode->bb = shell.BannerCaller();
    Text* coins = shell.CoinCounter();
    GameObject* album = BuildAlbum(shell);
    BuildPlayControls(shell, *mode, album);
    BuildPointingHint(shell.canvas(), *mode);
    BuildResult(shell, *mode, coins->transform->parent(), album);
    BuildSelectPopup(shell, *mode, album);
    album->transform->SetAsLastSibling();  // over the pop-up that opens it
    Image* flash = Plate(shell.canvas(), "blink", "Panel", {}, {750, 1334}, Color::white());
    flash->sprite = nullptr;
    flash->GetComponent<RectTransform>()->Stretch();
    flash->raycastTarget = false;
    flash->gameObject->SetActive(false);
    mode->blink = flash->gameObject;
    LoadingScreen loading = shell.Loading();
    mode->FadeImage = loading.root;
    mode->ProgressBarLoading = loading.bar;
    Ref<SlimeImageMode> ref = mode;
    shell.backAction = [ref] {
        if (ref) ref->HomeButtonClicked();
    };
}
