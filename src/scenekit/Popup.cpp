/*
 * Builds dimmed layers, pop-ups on top of them and ribbon-headed panels. A pop-up's panel hangs
 * under its layer, so switching the layer on or off shows or hides the whole pop-up. PopupTracker
 * sits on that layer and passes each switch on to the shell.
 */
#include "scenekit/Popup.h"

#include "platform/render/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "scenekit/Palette.h"
#include "scenekit/SceneShell.h"
#include "scenekit/Widgets.h"

namespace SceneKit {

Image* DimLayer(Transform* canvas, const std::string& name, float alpha) {
    Image* dim = Group(canvas, name, {}, {750, 1334}, true)->AddComponent<Image>();
    dim->color = {kDim.r, kDim.g, kDim.b, alpha};
    dim->raycastTarget = true;
    return dim;
}

Popup DimmedPopup(Transform* canvas, const PopupDef& def) {
    Popup popup;
    popup.root = DimLayer(canvas, def.name)->gameObject;
    // The panel takes taps, so a tap on it never reaches the layer's "outside".
    popup.panel = UIFactory::CreateImage("Panel", popup.root->transform, {}, def.panelSize,
                                         Resources::LoadSprite(def.panelSprite))
                      ->transform;
    if (!def.open) popup.root->SetActive(false);
    return popup;
}

Transform* DimmedPopup(Transform* canvas, const std::string& name, Vector2 panelSize, GameObject*& root) {
    Popup popup = DimmedPopup(canvas, {.name = name, .panelSize = panelSize, .open = true});
    root = popup.root;
    return popup.panel;
}

Transform* RibbonPanel(Transform* parent, const std::string& name, const std::string& heading,
                       Vector2 position, Vector2 size) {
    Image* panel = Plate(parent, name, "Panel", position, size);
    // The ribbon's centre lies 8 below the panel's top edge, so it sticks out above: on a panel
    // 820 high the edge is at 410, the centre at 402 and the ribbon's top at 479.
    Image* ribbon = Picture(panel->transform, "Ribbon", "Ribbon", {0, size.y * 0.5f - 8.f}, {560, 154});
    Label(ribbon->transform, "Heading", heading, {0, 14}, {420, 80}, FittingFontSize(heading, 50, 420),
          Color::white());
    return panel->transform;
}

void PopupTracker::OnEnable() {
    // TrackPopup sets shell after adding the tracker, so an enable during the add finds none and
    // is skipped here.
    if (shell) shell->Opened(gameObject);
}

void PopupTracker::OnDisable() {
    if (shell) shell->Closed(gameObject);
}

}  // namespace SceneKit
