#pragma once
// The frame every scene is built in: the run's services, the camera, the canvas and its backdrop,
// and on request the coin counter, the big-banner caller, the music and vibration buttons or the
// settings pop-up, pop-ups and the loading screen that covers the scene while it leaves.
//
// The shell also knows what "back" means in its scene: the open pop-ups, newest on top, and the
// scene's back action (what its home or back button does). Back() closes the top pop-up, or else
// runs the back action; a back key calls it through SceneShell::Current().
//
// A scene reads top to bottom:
//
//     void BuildComingSoonScene(const std::string& modeName, const std::string& picture) {
//         SceneShell& shell = SceneShell::Create({.backdrop = "BgMenu"});
//         shell.HomeButton(GoHome);  // top-left, and the scene's back action
//         Transform* card = RibbonPanel(shell.canvas(), "ComingSoonCard", modeName, {0, -20}, {640, 820});
//         Image* art = Picture(card, "ModePicture", picture, {0, 150}, {300, 300});
//         art->gameObject->AddComponent<ItemsScaleEffect>(1.05f, 0.7f);  // see effects/
//         Paragraph(card, "ComingSoonText", "Check back soon!", {0, -180}, {520, 120});
//         LabelButton(card, "BackButton", "Back", {50, -282}, {380, 112}, "PillLavender", GoHome);
//     }
//
// and a scene with a controller hands it what the shell built:
//
//     auto* menu = GameObject::Create("MainMenu")->AddComponent<MainMenu>();
//     menu->bb = shell.BannerCaller();
//     menu->CoinsText = shell.CoinCounter()->gameObject;
//     Popup shop = shell.AddPopup({.name = "ShopPanel", .panelSize = {640, 760},
//                                  .close = [menu] { menu->BackButtonClicked_ShopPanel(); }});
//     shell.SettingsPopup(*menu);
//     menu->FadeImage = shell.Loading().root;  // last, so it covers everything
//
// Bars, tweens, pop-ups and lists are described by their Def structs (BarDef.h, TweenDef.h,
// Popup.h, ScrollList.h); the colours are in Palette.h.
//
// Sizes and positions are reference pixels (750 x 1334 portrait, origin at the parent's centre).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "scenekit/Popup.h"

class BigBannerCalling;
class Button;
class Image;
class SoundSettings;
class Text;

namespace SceneKit {

struct ShellDef {
    std::string canvas = "Canvas";
    int sortingOrder = 0;  // canvases with a higher order draw over lower ones
    // The picture behind everything (from Sprites/); empty for none, over a scene with a world.
    std::string backdrop = "BgMenu";
    // Creates the run's persistent services first; a scene that must create something before them
    // calls PersistentServices() itself and turns this off.
    bool services = true;
};

// The loading screen: a full-cover backdrop, a bouncing slime, "Loading..." and a bar that fills over
// the transition. Built hidden; show its root to start leaving.
struct LoadingScreen {
    GameObject* root = nullptr;
    Image* bar = nullptr;
};

class SceneShell : public Component {
  public:
    // Builds the shell of the scene being built; it lives on the canvas object.
    static SceneShell& Create(const ShellDef& def = {});
    // The shell of the running scene, or null (a scene built without one).
    static SceneShell* Current();

    Transform* canvas() const { return transform; }
    Image* backdrop() const { return backdrop_.get(); }

    // What the back key does when no pop-up is open (empty: nothing here; the caller decides).
    std::function<void()> backAction;

    // The home button pinned near the top-left corner on any screen shape; its action becomes the
    // back action.
    Button* HomeButton(std::function<void()> onClick, Vector2 fromTopLeft = {70, 84});
    // The coin counter at the top-right of `parent` (the canvas when null); returns its text.
    Text* CoinCounter(Transform* parent = nullptr);
    BigBannerCalling* BannerCaller();
    // The music and vibration on/off pairs in view, wired to `settings`.
    void MusicButtons(SoundSettings& settings, Transform* parent, Vector2 position, float size = 120);
    void VibrationButtons(SoundSettings& settings, Transform* parent, Vector2 position, float size = 120);
    // The settings pop-up (music and vibration pairs, a close and an OK button), tracked, hidden.
    GameObject* SettingsPopup(SoundSettings& settings);
    // A pop-up (see Popup.h) that joins the stack of open pop-ups whenever it shows.
    Popup AddPopup(const PopupDef& def);
    // Tracks a pop-up built elsewhere; `close` is what the back key does to it (empty: hide it).
    void TrackPopup(GameObject* root, std::function<void()> close = {});
    // The loading screen, built last so it covers everything.
    LoadingScreen Loading();

    // The back key: nothing while the scene is leaving, else closes the top open pop-up, else runs
    // the back action. False when there was nothing to do.
    bool Back();
    // Answers the back key (Esc, the phone's or browser's back) with Back().
    void Update() override;
    // The open pop-up on top, or null.
    GameObject* TopPopup() const;

  private:
    friend class PopupTracker;
    struct Tracked {
        Ref<GameObject> root;
        std::function<void()> close;
    };
    void Opened(GameObject* root);
    void Closed(GameObject* root);
    const Tracked* Find(GameObject* root) const;

    Ref<Image> backdrop_;
    Ref<GameObject> loading_;
    std::vector<Tracked> popups_;
    std::vector<Ref<GameObject>> open_;  // oldest first
};

// The main camera (orthographic, 10 world units tall) if there is none, and a screen canvas;
// returns the canvas root. For a second canvas over the shell's.
Transform* SceneCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
// Creates the run's persistent services (sound, quest data, ad break, banner) if this is the first
// scene that asks; later calls build copies that remove themselves, as every persistent service does.
void PersistentServices();
// The coin counter (coin bar, coin, balance text) at the top-right of `parent`; returns the text.
Text* CoinCounter(Transform* parent);
// An object carrying the scene's big-banner caller.
BigBannerCalling* BuildBannerCaller(Transform* parent);
// The loading screen under `canvas`, hidden.
LoadingScreen BuildLoadingScreen(Transform* canvas);
// The settings pop-up under `canvas` wired to `settings`, whose MusicButtons, VibrationButtons and
// SettingPopup it fills in; hidden.
GameObject* BuildSettingsPopup(Transform* canvas, SoundSettings& settings);
// The two buttons of one on/off setting, stacked in one place: element 0 "on", element 1 "off"
// (hidden), as SoundSettings shows them.
// A row pinned to the top-left corner of `parent`: a leave button (when `onCross` is given), then the
// music and the vibration pairs wired to `settings`. Returns the row.
GameObject* SettingsRow(Transform* parent, SoundSettings& settings, std::function<void()> onCross,
                        const std::string& name = "SettingsRow");
std::array<Ref<GameObject>, 2> OnOffButtons(Transform* parent, const std::string& name,
                                            const std::string& onSprite, const std::string& offSprite,
                                            Vector2 position, float size, std::function<void()> onPressed,
                                            std::function<void()> offPressed);

}  // namespace SceneKit
