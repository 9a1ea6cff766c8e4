/*
 * Builds the lab's main, preset, rating and splash screens out of SceneKit pieces and connects
 * their buttons. Where a screen has a component, its builder adds it and stores the controller and
 * the widgets it needs in its fields. Button callbacks run later, on a tap, and go to the
 * SlimeController, the LabMainScreen or the screen's own component; the builders themselves never
 * switch screens. Groups made through Screen start hidden, so something else has to activate them.
 */
#include "lab/LabScreens.h"

#include "effects/TweenEffects.h"
#include "lab/Cell.h"
#include "lab/LabMainScreen.h"
#include "lab/UISimulator.h"
#include "lab/UISplash.h"
#include "platform/render/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "slime/SlimeController.h"

using namespace SceneKit;

namespace LabScreens {

namespace {

// Main spaces the cards 160 apart, so 130 leaves a gap of 30; a larger card needs a wider step
// there.
constexpr float kCardSize = 130.f;  // four across the band with room between them

// Gives the callbacks something they can capture by value, since they outlive the builder call
// that received the reference.
Ref<SlimeController> RefOf(SlimeController& c) {
    return Ref<SlimeController>(&c);
}

// A soft cream band pinned to the bottom edge: where the lab's controls sit over the slime.
Image* BottomBand(Transform* screen, const std::string& name, float height, float fromBottom) {
    Image* band = Plate(screen, name, "PanelWide", {}, {730, height}, Color(1, 1, 1, 0.92f));
    band->raycastTarget = true;  // taps on the band never squish the slime under it
    Pin(band->gameObject, {0.5f, 0.f}, {0, fromBottom});
    return band;
}

}  // namespace

GameObject* Screen(Transform* canvas, const char* name) {
    GameObject* g = Group(canvas, name, {}, {750, 1334}, true);
    g->SetActive(false);
    return g;
}

GameObject* Main(Transform* canvas, SlimeController& controller) {
    GameObject* screen = Screen(canvas, "UIMain");
    Text* title = Title(screen->transform, "Slime Lab", {}, 84);
    Pin(title->gameObject, {0.5f, 1.f}, {0, -170});
    Text* hint =
        Label(screen->transform, "MainHint", "Squish the slime, or pick a toy below", {}, {640, 50}, 30);
    Pin(hint->gameObject, {0.5f, 1.f}, {0, -250});
    Button* home = IconButton(screen->transform, "HomeButton", "ButtonHome", {}, 110, [] {
        // Looked up at tap time, so the LabMainScreen may wake after this screen is built.
        if (LabMainScreen* h = LabMainScreen::instance.get()) h->HomeButtonClicked();
    });
    Pin(home->gameObject, {0.f, 1.f}, {76, -84});

    Image* band = BottomBand(screen->transform, "MainBand", 300, 170);
    Ref<SlimeController> c = RefOf(controller);
    struct Way {
        const char* name;
        const char* art;
        const char* caption;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"PresetsCard", "LabPresets", "Presets", [c] { c->onClickSimulator(); }},
        {"CreateCard", "LabCreate", "Create", [c] { c->onClickCreator(); }},
        {"RelaxCard", "LabRelax", "Relax", [c] { c->onClickASMR(); }},
        {"SoundsCard", "LabSounds", "Sounds", [c] { c->onClickSound(); }},
    };
    for (int i = 0; i < 4; ++i) {
        const Way& w = ways[i];
        // Centres fall at x -240, -80, 80 and 240, which is symmetrical for four cards only;
        // another count needs a new start and step.
        Button* card =
            ModeCard(band->transform, w.name, w.art, w.caption, {-240.f + 160.f * i, 30}, kCardSize, w.open);
        if (i == 0) card->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.7f);
    }
    return screen;
}

UISimulator* Simulator(Transform* canvas, SlimeController& controller) {
    GameObject* screen = Screen(canvas, "UISimulator");
    auto* ui = screen->AddComponent<UISimulator>();
    ui->m_SlimeController = &controller;
    Ref<UISimulator> ref = ui;
    Button* back =
        IconButton(screen->transform, "BackButton", "ButtonBack", {}, 110, [ref] { ref->onClickBack(); });
    Pin(back->gameObject, {0.f, 1.f}, {76, -84});
    Text* heading = Label(screen->transform, "PresetsHeading", "Pick a slime!", {}, {460, 80}, 54);
    Pin(heading->gameObject, {0.5f, 1.f}, {0, -84});

    Toggle* sound = UIFactory::CreateToggle("SoundToggle", screen->transform, {}, {110, 110});
    // The toggle's own image carries the Off picture and its graphic the On picture, at the same
    // 110 size, so the On art covers the Off art while the toggle is on.
    sound->GetComponent<Image>()->sprite = Resources::LoadSprite("ButtonMusicOff");
    auto* on = sound->graphic.Get(sound->gameObject);
    static_cast<Image*>(on)->sprite = Resources::LoadSprite("ButtonMusicOn");
    on->GetComponent<RectTransform>()->sizeDelta = {110, 110};
    // The starting state is set silently and before the listener is added, so building the screen
    // does not call onSwitchSound.
    sound->SetIsOnWithoutNotify(true);
    sound->onValueChanged.AddListener([ref](bool) { ref->onSwitchSound(); });
    Pin(sound->gameObject, {1.f, 1.f}, {-76, -84});
    ui->m_togSound = sound;

    Image* band = BottomBand(screen->transform, "PresetBand", 200, 124);
    Label(band->transform, "PresetCount", "Swipe for more", {0, 66}, {400, 32}, 22);
    // The strip ends inside the band's rim, so no preset is cut by it.
    ScrollRect* strip = UIFactory::CreateScrollView("PresetStrip", band->transform, {0, -12}, {640, 132});
    auto* content = strip->content.Get(strip->gameObject);
    // Anchored and pivoted at the left middle, the content keeps its left end in place when its
    // width changes, so a longer strip grows to the right. The 640 set here is just the width of
    // the view; the height is one cell step, 108 inside the view's 132.
    content->anchorMin = content->anchorMax = {0.f, 0.5f};
    content->pivot = {0.f, 0.5f};
    content->sizeDelta = {640, Cell::kStep};
    content->SetAnchoredPosition({6, 0});
    ui->m_transContent = content->gameObject;
    return ui;
}

// The popup's close action runs the same onClickRateNo as the Later button, so dismissing counts
// as a no. The current scene shell makes the popup when there is one; otherwise it is a dimmed
// popup on the canvas.
GameObject* Rate(Transform* canvas, SlimeController& controller) {
    SceneShell* shell = SceneShell::Current();
    Ref<SlimeController> c = RefOf(controller);
    PopupDef def{.name = "RatePopup", .panelSize = {600, 560}, .close = [c] { c->onClickRateNo(); }};
    Popup popup = shell ? shell->AddPopup(def) : DimmedPopup(canvas, def);
    Label(popup.panel, "RateTitle", "Having fun?", {0, 190}, {540, 90}, 60);
    for (int i = 0; i < 5; ++i) {
        Image* star =
            Picture(popup.panel, "Star" + std::to_string(i), "Star", {-160.f + 80.f * i, 70}, {76, 76});
        // Each star pulses more slowly than the one before, from 0.5 seconds for the first to 0.9
        // for the fifth, so they drift out of step.
        star->gameObject->AddComponent<ItemsScaleEffect>(1.1f, 0.5f + 0.1f * i);
    }
    Paragraph(popup.panel, "RateText", "A few stars help our slime chefs a lot!", {0, -40}, {500, 100});
    LabelButton(popup.panel, "RateYesButton", "Rate us", {-130, -190}, {230, 104}, "PillPink",
                [c] { c->onClickRateYes(); });
    LabelButton(popup.panel, "RateNoButton", "Later", {130, -190}, {230, 104}, "PillMint",
                [c] { c->onClickRateNo(); });
    return popup.root;
}

UISplash* Splash(Transform* canvas, SlimeController& controller) {
    // Made with Group rather than Screen, so this one is not switched off here.
    GameObject* root = Group(canvas, "UISplash", {}, {750, 1334}, true);
    Image* cover = Backdrop(root->transform, "BgMenu");
    // Takes the taps that miss the button, so they do not reach what lies behind the splash.
    cover->raycastTarget = true;
    auto* splash = root->AddComponent<UISplash>();
    splash->m_SlimeController = &controller;
    Title(root->transform, "Slime Lab", {0, 380}, 96);
    Paragraph(root->transform, "SplashText", "Squish, mix and relax", {0, 270}, {600, 70}, 40);
    const char* intros[] = {"LabPresets", "LabCreate", "LabRelax"};
    // Addresses of three separate fields, so the loop can fill them by index: the first picture
    // goes to m_intro1, the second to m_intro2, the third to m_intro3.
    Ref<GameObject>* slots[] = {&splash->m_intro1, &splash->m_intro2, &splash->m_intro3};
    for (int i = 0; i < 3; ++i) {
        Image* p = Picture(root->transform, std::string("Intro") + std::to_string(i + 1), intros[i],
                           {-220.f + 220.f * i, 20}, {190, 190});
        GrowIn(p->gameObject, "In", 0.3f, 0.35f);
        p->gameObject->SetActive(false);
        *slots[i] = p->gameObject;
    }
    Image* buddy = Picture(root->transform, "SplashSlime", "CharacterHappy", {0, -195}, {190, 190});
    buddy->gameObject->AddComponent<ItemsScaleEffect>(1.08f, 0.8f);
    Ref<UISplash> ref = splash;
    Button* next =
        IconButton(root->transform, "NextButton", "ButtonNext", {0, -400}, 140, [ref] { ref->onNext(); });
    next->gameObject->AddComponent<ItemsScaleEffect>(1.08f, 0.6f);
    splash->m_btnNext = next;
    return splash;
}

}  // namespace LabScreens
