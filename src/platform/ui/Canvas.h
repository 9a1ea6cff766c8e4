#pragma once
// The root of a UI tree. Overlay canvases cover the screen: their world units are screen pixels, so
// a UI element's transform position is where it shows on screen. A camera-mode canvas stands in
// front of `worldCamera` at `planeDistance`, sized to fill its view, and is drawn through it (for
// effects that live in the world but belong over the interface). Without a camera a camera-mode
// canvas behaves as an overlay.
//
// Draw order: camera-mode canvases, then overlay canvases, each group by sortingOrder; inside a
// canvas, parents before children and siblings in order, so later siblings are on top.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Cloneable<Canvas> {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.f;
    int sortingOrder = 0;
    // Camera mode: world renderers on these layers (bit 1 << layer) are drawn right after this
    // canvas through its camera, so effects can sit over the interface. 0: none.
    int worldLayers = 0;

    // Screen pixels per canvas unit (from a CanvasScaler on the same object, else 1).
    float scaleFactor() const;
    // The canvas area in canvas units.
    Vector2 size() const;
    // False for a canvas nested inside another one (it is then drawn as part of its parent).
    bool isRootCanvas() const;
    // The camera that draws this canvas, or nullptr for overlay drawing.
    Camera* DrawingCamera() const;

    // Places the canvas object for the current screen (size, scale, and the camera plane).
    void PlaceRoot();
    // World point of this canvas -> screen pixels (origin bottom-left).
    Vector2 WorldToScreen(Vector3 world) const;
    // Screen pixels -> the world point on the canvas plane; false when the plane is not in view.
    bool ScreenToWorld(Vector2 screen, Vector3& world) const;
    // The nearest root canvas above `object` (itself included), or nullptr.
    static Canvas* RootOf(const GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Canvas() override;
};
