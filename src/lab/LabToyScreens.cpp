// The lab's three toy screens: the preset editor with its tabs and dialogs, the relaxation screen
// with its picture strip, and the ambient sounds.

#include "effects/TweenEffects.h"
#include "lab/LabScreens.h"
#include "lab/UIASMR.h"
#include "lab/UICreate.h"
#include "lab/UISound.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Resources.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/SceneKit.h"
#include "slime/ResMgr.h"
#include "slime/SlimeController.h"

using namespace SceneKit;

namespace LabScreens {

namespace {

// The plate takes taps itself, so a tap that lands between its buttons does not go through to the
// slime behind it.
Image* Band(Transform* screen, const std::string& name, float height, float fromBottom) {
    Image* band = Plate(screen, name, "PanelWide", {}, {730, height}, Color(1, 1, 1, 0.92f));
    band->raycastTarget = true;
    Pin(band->gameObject, {0.5f, 0.f}, {0, fromBottom});
    return band;
}

// Callers give the distance down from the top edge as a positive number and it is negated here: 84
// becomes y -84. x is measured from the centre line.
void PinTop(GameObject* o, float x, float fromTop) {
    Pin(o, {0.5f, 1.f}, {x, -fromTop});
}

// A plain element the editor scales to mark a choice; the button inside presses in on its own.
Transform* Holder(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Group(parent, name + "Holder", at, size)->transform;
}

// Makes the popup through the current scene shell if there is one, or straight on the canvas
// otherwise, so callers need not know which. `close` is moved into the definition and must not be
// used after that.
Popup Dialog(Transform* canvas, const std::string& name, Vector2 size, std::function<void()> close) {
    PopupDef def{.name = name, .panelSize = size, .close = std::move(close)};
    SceneShell* shell = SceneShell::Current();
    return shell ? shell->AddPopup(def) : DimmedPopup(canvas, def);
}

// ---- the editor ----

void Tabs(Transform* screen, UICreate& ui) {
    // Entry i is the picture of tab i, and the same i picks the title, the m_tabButtons slot and
    // the slot in m_tabPanels that the panel builders fill: 0 condition, 1 colour, 2 decoration, 3
    // sound. Reordering one means reordering all. With four pictures here, kSteps may not be
    // larger than 4.
    const char* art[] = {"LabPresets", "ButtonRainbow", "img_eff1", "LabSounds"};
    Ref<UICreate> ref = &ui;
    for (int i = 0; i < UICreate::kSteps; ++i) {
        Transform* holder = Holder(screen, "Tab" + std::to_string(i), {}, {112, 112});
        // Tabs sit at x -240, -80, 80 and 240. At 112 wide they leave 48 between them, and the
        // captions, 160 wide, just meet without overlapping.
        PinTop(holder->gameObject, -240.f + 160.f * i, 230);
        Button* tab = CardButton(holder, "Tab" + std::to_string(i), art[i], {}, {112, 112},
                                 [ref, i] { ref->onClickTab(i); });
        Text* caption = Label(tab->transform, "Caption", UICreate::kTitles[static_cast<size_t>(i)], {0, -76},
                              {160, 36}, 24);
        caption->raycastTarget = false;
        ui.m_tabButtons[static_cast<size_t>(i)] = holder->gameObject;
    }
}

// A tab's choices fill the band's face under its help line; a single row sits in the middle of it.
constexpr float kRowY = -16.f;

// The panels share one place in the band, so each starts hidden; two active at once would lie on
// top of each other.
GameObject* TabPanel(Transform* band, const std::string& name) {
    GameObject* panel = Group(band, name, {}, {660, 220});
    panel->SetActive(false);
    return panel;
}

void ConditionPanel(Transform* band, UICreate& ui) {
    GameObject* panel = TabPanel(band, "ConditionPanel");
    const char* names[] = {"Wobbly", "Squishy", "Firm"};
    const char* pills[] = {"PillMint", "PillPink", "PillLavender"};
    Ref<UICreate> ref = &ui;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Mat" + std::to_string(i);
        Transform* holder = Holder(panel->transform, name, {-210.f + 210.f * i, kRowY}, {180, 100});
        LabelButton(holder, name, names[i], {}, {180, 100}, pills[i], [ref, i] { ref->onClickMat(i); });
        // The holder is stored, not the button, because it is the one scaled to mark a choice. Its
        // place in the list equals the index passed to onClickMat, so the order of pushing
        // matters.
        ui.m_matThumbs.push_back(holder->gameObject);
    }
    ui.m_tabPanels[0] = panel;
}

void ColorPanel(Transform* band, UICreate& ui) {
    GameObject* panel = TabPanel(band, "ColorPanel");
    Ref<UICreate> ref = &ui;
    // Seven paints in two rows, four over three, so each is a fingertip with room around it.
    const int count = static_cast<int>(UICreate::m_color.size());
    for (int i = 0; i < count; ++i) {
        const std::string name = "Color" + std::to_string(i);
        // The first row is spaced for four and the second for what remains, so each is centred by
        // itself. With seven paints, i = 0 gives x 130 * (0 - 1.5) = -195 and y 38, while i = 5 is
        // column 1 of three and gives x 0 and y -66. The sum suits four to eight paints; a ninth
        // would start a third row with the wrong spacing.
        const int row = i / 4, inRow = row == 0 ? 4 : count - 4, col = i % 4;
        const Vector2 at{130.f * (static_cast<float>(col) - (inRow - 1) * 0.5f), 38.f - 104.f * row};
        Transform* holder = Holder(panel->transform, name, at, {88, 88});
        Button* b = IconButton(holder, name, "PaintBlob", {}, 88, [ref, i] { ref->onClickColor(i); });
        Color c;
        TryParseHtmlString(UICreate::m_color[static_cast<size_t>(i)], c);
        // One blob picture serves every paint, tinted with the entry from m_color. The rim laid
        // over it is left untinted and lets taps through to the blob.
        b->GetComponent<Image>()->color = c;
        Picture(b->transform, "Rim", "PaintBlobRim", {}, {88, 88})->raycastTarget = false;
        ui.m_colorThumbs.push_back(holder->gameObject);
    }
    ui.m_tabPanels[1] = panel;
}

void DecorationPanel(Transform* band, UICreate& ui) {
    GameObject* panel = TabPanel(band, "DecorationPanel");
    Ref<UICreate> ref = &ui;
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: i = 7 is column 2 of row 1, so x is -256 + 256 = 0 and y is 38 - 104 =
        // -66. i / 5 is an integer division, which gives the row.
        const Vector2 at{-256.f + 128.f * (i % 5), 38.f - 104.f * (i / 5)};
        const std::string name = "Effect" + std::to_string(i);
        Transform* holder = Holder(panel->transform, name, at, {88, 88});
        IconButton(holder, name, "img_eff" + std::to_string(i), {}, 88, [ref, i] { ref->onClickEffect(i); });
        ui.m_effectThumbs.push_back(holder->gameObject);
    }
    ui.m_tabPanels[2] = panel;
}

// Unlike the other panels this one keeps no list of holders to mark. The arrows call onClickPre
// and onClickNext, and the three labels start empty and are handed to UICreate to fill.
void SoundPanel(Transform* band, UICreate& ui) {
    GameObject* panel = TabPanel(band, "SoundPanel");
    Ref<UICreate> ref = &ui;
    IconButton(panel->transform, "SoundPrev", "ButtonPrev", {-260, kRowY}, 96, [ref] { ref->onClickPre(); });
    IconButton(panel->transform, "SoundNext", "ButtonNext", {260, kRowY}, 96, [ref] { ref->onClickNext(); });
    const Color faint(kInk.r, kInk.g, kInk.b, 0.5f);
    // The sound in use between the arrows, its neighbours faint under it (long names fit there).
    ui.m_curText = Label(panel->transform, "CurText", "", {0, kRowY + 18}, {400, 64}, 38, kPink);
    ui.m_preText = Label(panel->transform, "PreText", "", {-105, kRowY - 38}, {190, 44}, 24, faint);
    ui.m_nextText = Label(panel->transform, "NextText", "", {105, kRowY - 38}, {190, 44}, 24, faint);
    ui.m_tabPanels[3] = panel;
}

void EditorDialogs(Transform* canvas, UICreate& ui) {
    Ref<UICreate> ref = &ui;
    // The close action of this dialog is the same as Cancel, so dismissing it does not quit the
    // editor.
    Popup quit = Dialog(canvas, "QuitDialog", {600, 480}, [ref] { ref->onClickDlgCancel(); });
    Label(quit.panel, "QuitTitle", "Leave the editor?", {0, 140}, {540, 90}, 52);
    Paragraph(quit.panel, "QuitText", "Your new slime will not be kept.", {0, 30}, {500, 100});
    LabelButton(quit.panel, "QuitButton", "Quit", {-130, -140}, {230, 104}, "PillPink",
                [ref] { ref->onClickDlgQuit(); });
    LabelButton(quit.panel, "CancelButton", "Cancel", {130, -140}, {230, 104}, "PillMint",
                [ref] { ref->onClickDlgCancel(); });
    ui.m_dlgQuit = quit.root;

    // The close action and the Complete button run the same method, so dismissing this dialog also
    // completes.
    Popup done = Dialog(canvas, "CompleteDialog", {600, 560}, [ref] { ref->onClickComplete(); });
    Label(done.panel, "CompleteTitle", "Your slime is ready!", {0, 190}, {540, 90}, 50);
    Image* happy = Picture(done.panel, "CompleteCharacter", "CharacterHappy", {0, 40}, {190, 190});
    happy->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.6f);
    Paragraph(done.panel, "CompleteText", "It goes first in your preset strip.", {0, -100}, {520, 70}, 30);
    Button* complete = LabelButton(done.panel, "CompleteButton", "Complete", {0, -190}, {300, 108},
                                   "PillPink", [ref] { ref->onClickComplete(); });
    complete->gameObject->AddComponent<ItemsScaleEffect>(1.06f, 0.6f);
    ui.m_dlgComplete = done.root;
}

}  // namespace

// The component is added before the rest because the tab, panel and dialog builders write their
// widgets into its fields, and the callbacks capture a Ref to it.
UICreate* Create(Transform* canvas, SlimeController& controller) {
    GameObject* screen = Screen(canvas, "UICreate");
    auto* ui = screen->AddComponent<UICreate>();
    ui->m_SlimeController = &controller;
    Ref<UICreate> ref = ui;
    Button* close =
        IconButton(screen->transform, "CloseButton", "ButtonClose", {}, 100, [ref] { ref->onClickClose(); });
    Pin(close->gameObject, {1.f, 1.f}, {-72, -84});
    ui->m_txtTitle = Label(screen->transform, "CreateTitle", "", {}, {440, 80}, 56);
    PinTop(ui->m_txtTitle->gameObject, 0, 84);
    Tabs(screen->transform, *ui);
    Image* band = Band(screen->transform, "CreateBand", 300, 170);
    ui->m_txtContent = Label(band->transform, "CreateHelp", "", {0, 106}, {660, 40}, 25);
    // Each panel builder names its own index in m_tabPanels, so the order of these four calls does
    // not decide which tab a panel belongs to.
    ConditionPanel(band->transform, *ui);
    ColorPanel(band->transform, *ui);
    DecorationPanel(band->transform, *ui);
    SoundPanel(band->transform, *ui);
    Button* refresh = IconButton(screen->transform, "RefreshButton", "ButtonRefresh", {}, 104,
                                 [ref] { ref->onClickRefresh(); });
    Pin(refresh->gameObject, {0.f, 0.f}, {90, 400});
    Button* next = LabelButton(screen->transform, "ContinueButton", "Next", {}, {230, 104}, "PillPink",
                               [ref] { ref->onClickContinue(); });
    Pin(next->gameObject, {1.f, 0.f}, {-150, 400});
    next->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.7f);
    // Gets the canvas, not the screen: the dialogs are not placed under the editor's group, so
    // hiding that group does not by itself hide an open dialog.
    EditorDialogs(canvas, *ui);
    return ui;
}

// ---- relaxation ----

UIASMR* Asmr(Transform* canvas, SlimeController& controller) {
    GameObject* screen = Screen(canvas, "UIASMR");
    auto* ui = screen->AddComponent<UIASMR>();
    ui->m_SlimeController = &controller;
    Ref<UIASMR> ref = ui;
    // The controls sit in a group of their own below the screen, so they can be hidden while the
    // screen and its UIASMR stay active. The dialog is made outside this group.
    GameObject* controls = Group(screen->transform, "ASMRControls", {}, {750, 1334}, true);
    ui->m_objRoot = controls;
    Button* close = IconButton(controls->transform, "CloseButton", "ButtonClose", {}, 100,
                               [ref] { ref->onClickClose(); });
    Pin(close->gameObject, {1.f, 1.f}, {-72, -84});
    Text* title = Label(controls->transform, "RelaxTitle", "Relax", {}, {400, 80}, 56);
    PinTop(title->gameObject, 0, 84);
    Text* hint =
        Label(controls->transform, "RelaxHint", "Hold and stroke the slime, slowly", {}, {600, 44}, 28);
    PinTop(hint->gameObject, 0, 150);
    // Eight pictures in two rows of four: each a fingertip with room around it, inside the rim.
    Image* band = Band(controls->transform, "PictureBand", 270, 160);
    for (int i = 0; i < UIASMR::kPictures; ++i) {
        // Columns are 150 apart and rows 108: i = 6 is column 2 of row 1, at x -225 + 300 = 75 and
        // y 54 - 108 = -54. i / 4 is divided as integers before the cast; casting first would make
        // each row slope.
        const Vector2 at{-225.f + 150.f * static_cast<float>(i % 4),
                         54.f - 108.f * static_cast<float>(i / 4)};
        // The mark is made before its button and at the same place, so it lies under the button
        // and reaches 4 units past each edge (96 against 88).
        Image* mark =
            Picture(band->transform, "PictureMark" + std::to_string(i), "PaintSelect", at, {96, 96});
        mark->raycastTarget = false;
        // m_thumbSel and m_image grow together, so one index finds both a picture's mark and its
        // button.
        ui->m_thumbSel.push_back(mark->gameObject);
        Button* b = IconButton(band->transform, "Picture" + std::to_string(i), "food" + std::to_string(i), at,
                               88, [ref, i] { ref->onClickImage(i); });
        ui->m_image.push_back(b->gameObject);
    }
    Button* gallery = IconButton(controls->transform, "GalleryButton", "ButtonGallery", {}, 116,
                                 [ref] { ref->onClickGallery(); });
    Pin(gallery->gameObject, {0.f, 0.f}, {96, 370});
    Button* save =
        IconButton(controls->transform, "SaveButton", "ButtonSave", {}, 116, [ref] { ref->onClickSave(); });
    Pin(save->gameObject, {1.f, 0.f}, {-96, 370});

    Popup done = Dialog(canvas, "ASMRCompleteDialog", {600, 480}, [ref] { ref->onClickComplete(); });
    Label(done.panel, "SavedTitle", "Snap!", {0, 150}, {540, 90}, 60);
    ui->m_txtSaved = Paragraph(done.panel, "SavedText", "", {0, 20}, {520, 120}, 34);
    LabelButton(done.panel, "SavedOkButton", "OK", {0, -150}, {240, 104}, "PillMint",
                [ref] { ref->onClickComplete(); });
    ui->m_dlgComplete = done.root;
    return ui;
}

// ---- ambient sounds ----

UISound* Sound(Transform* canvas, SlimeController& controller) {
    GameObject* screen = Screen(canvas, "UISound");
    auto* ui = screen->AddComponent<UISound>();
    ui->m_SlimeController = &controller;
    auto* source = screen->AddComponent<AudioSource>();
    // The four clips share this one source, and whatever is started on it repeats until it is
    // stopped or replaced.
    source->loop = true;
    source->volume = 0.9f;
    ui->m_audioSource = source;
    ui->m_audioRain = ResMgr::GetAudio("rain");
    ui->m_audioForest = ResMgr::GetAudio("forest");
    ui->m_audioWave = ResMgr::GetAudio("waves");
    ui->m_audioFire = ResMgr::GetAudio("fire");
    Ref<UISound> ref = ui;
    Button* close =
        IconButton(screen->transform, "CloseButton", "ButtonClose", {}, 100, [ref] { ref->onClickClose(); });
    Pin(close->gameObject, {1.f, 1.f}, {-72, -84});
    Text* title = Label(screen->transform, "SoundsTitle", "Calm sounds", {}, {460, 80}, 56);
    PinTop(title->gameObject, 0, 84);
    Image* band = Band(screen->transform, "SoundBand", 420, 250);
    struct Loop {
        const char* name;
        const char* art;
        const char* caption;
        void (UISound::*play)();
    };
    // The order fixes both the place in the grid and the index in m_playing: rain is 0, forest 1,
    // waves 2 and fire 3. Moving a row here changes which glow belongs to which index.
    const Loop loops[] = {{"RainButton", "SoundRain", "Rain", &UISound::onPlayRain},
                          {"ForestButton", "SoundForest", "Forest", &UISound::onPlayForest},
                          {"WavesButton", "SoundWaves", "Waves", &UISound::onPlayWave},
                          {"FireButton", "SoundFire", "Fire", &UISound::onPlayFire}};
    for (int i = 0; i < 4; ++i) {
        // A grid of two by two: i = 3 gives x 165 and y -95. The icon sits 60 left of that point
        // and its caption 70 right, so the pair is roughly centred on it.
        const Vector2 at{-165.f + 330.f * (i % 2), 95.f - 190.f * (i / 2)};
        Image* glow = Picture(band->transform, std::string(loops[i].name) + "Glow", "PaintSelect",
                              at + Vector2{-60, 0}, {170, 170});
        glow->raycastTarget = false;
        glow->gameObject->SetActive(false);
        glow->gameObject->AddComponent<ItemsScaleEffect>(1.08f, 0.9f);
        ui->m_playing.push_back(glow->gameObject);
        // Copied out of the table because `loops` is gone once this function returns, while the
        // callback runs later, on a tap.
        auto play = loops[i].play;
        IconButton(band->transform, loops[i].name, loops[i].art, at + Vector2{-60, 0}, 130,
                   [ref, play] { ((*ref).*play)(); });
        Label(band->transform, std::string(loops[i].name) + "Caption", loops[i].caption, at + Vector2{70, 0},
              {150, 60}, 36);
    }
    return ui;
}

}  // namespace LabScreens
