#pragma once
// The draw pass, run by the engine's Draw hook once a frame:
//   clear to the main camera's background -> for every enabled camera (by depth) the world
//   renderers of its layers, back to front (sortingOrder, then farther first, then creation order)
//   -> the overlays (the UI's canvases, camera-mode canvases with their particles) by order.
// The Present hook then hands the frame to the screen, after any capture that asked for it.

#include <functional>
#include <memory>
#include <vector>

class Camera;
class Renderer;
class Texture;

class RenderSystem {
  public:
    // Adds the Draw and Present hooks. Engine::Shutdown clears hooks, so call it again after one.
    static void Install();
    static void Uninstall();
    // True while the hooks are in: this step's frame is drawn (the steps a slow frame owes are not).
    static bool Installed();

    // Something drawn after the world, lowest order first (equal orders: the first added first).
    static int AddOverlay(int order, std::function<void()> draw);
    static void RemoveOverlay(int id);

    // The renderers `camera` draws (enabled, active, in `layerMask`), in drawing order.
    static std::vector<Renderer*> SortedRenderers(const Camera& camera, int layerMask);
    // Draws those renderers; a camera-mode canvas calls this for the particles above it.
    static void DrawWorld(const Camera& camera, int layerMask);
    // Every renderer drawn so far in this frame's pass, once per draw, in drawing order: a renderer
    // listed twice was seen by two cameras (or a camera and a canvas) and paid for twice.
    static const std::vector<const Renderer*>& DrawnThisFrame();

    // The whole pass (what the Draw hook runs).
    static void DrawFrame();
    // Runs the capture requests, then shows the frame (what the Present hook runs).
    static void Present();
    // `done` gets the finished frame as an opaque texture just before it is shown: the game area,
    // or with `wholeWindow` the window as the player sees it, backdrop included.
    static void RequestCapture(std::function<void(std::shared_ptr<Texture>)> done, bool wholeWindow = false);
};
