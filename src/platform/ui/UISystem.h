#pragma once
// Runs the UI of every enabled root canvas: the layout pass (layout groups, then anchors into
// transforms), drawing after the world, and the hit test of a screen point.

#include <vector>

#include "platform/core/Math.h"

class Canvas;
class Graphic;
class GameObject;

struct UIHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GameObject* gameObject = nullptr;
};

class UISystem {
  public:
    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);
    // Root canvases in drawing order (bottom first).
    static std::vector<Canvas*> CanvasesInDrawOrder();

    static void LayoutAll();
    static void DrawAll();
    // Raycast targets under a screen point (origin bottom-left), top-most first.
    static std::vector<UIHit> RaycastAll(Vector2 screen);
    static bool IsOverUI(Vector2 screen) { return !RaycastAll(screen).empty(); }
};
