#pragma once
// Pop-ups and panels. A pop-up is a full-screen dimmed layer (it catches stray taps) with a panel
// in the middle; a PopupDef names what differs from the usual one:
//
//     Popup shop = shell.AddPopup({.name = "ShopPanel", .panelSize = {640, 760},
//                                  .close = [menu] { menu->BackButtonClicked_ShopPanel(); }});
//     Label(shop.panel, "Heading", "Shop", {0, 290}, {560, 90}, 60);
//
// Built through the scene shell (SceneShell::AddPopup) a pop-up joins the shell's stack of open
// pop-ups, so the back key closes it; built with DimmedPopup it is just the objects.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "scenekit/Palette.h"

class Image;

namespace SceneKit {

class SceneShell;

struct PopupDef {
    std::string name{};
    Vector2 panelSize{620, 640};
    std::string panelSprite = "Panel";
    bool open = false;  // shown from the start (a first-run question); otherwise built hidden
    // What closing it means (its close button's action) when the back key closes it; without one,
    // closing just hides it.
    std::function<void()> close{};
};

struct Popup {
    GameObject* root = nullptr;  // the dimmed layer: show or hide this
    Transform* panel = nullptr;  // where the content goes
};

// A full-screen layer in the dim colour (with its own alpha) that catches every tap on it, so
// nothing behind it can be pressed; shown.
Image* DimLayer(Transform* canvas, const std::string& name, float alpha = kDim.a);
// Builds a pop-up under `canvas`, hidden unless `def.open`.
Popup DimmedPopup(Transform* canvas, const PopupDef& def);
// The same, with the layer handed back through `root` and left shown.
Transform* DimmedPopup(Transform* canvas, const std::string& name, Vector2 panelSize, GameObject*& root);

// The cream panel with a lavender ribbon heading (child "Ribbon", its text "Heading"); it takes no
// taps itself. Returns the panel.
Transform* RibbonPanel(Transform* parent, const std::string& name, const std::string& heading,
                       Vector2 position, Vector2 size);

// Tells the shell when its pop-up opens and closes, whoever shows or hides it.
class PopupTracker : public Component {
  public:
    Ref<SceneShell> shell;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace SceneKit
