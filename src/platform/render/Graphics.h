#pragma once
// The low-level drawing queue every visible thing goes through: textured, vertex-coloured triangles
// in screen pixels (origin top-left, y down), drawn in the order they are submitted within a frame.
// The SDL backend turns each batch into SDL_RenderGeometry calls; headless test runs with no
// renderer keep the calls as counts only.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

class Texture;
class GraphicsBackend;

struct Vertex2D {
    Vector2 position;  // screen pixels
    Color color;
    Vector2 uv;  // 0..1
};

enum class BlendMode { Alpha, Additive };

// A vertex as the backend takes it: position in pixels, 8-bit colour, texture coordinate. Its layout
// matches SDL_Vertex, so a batch goes to SDL_RenderGeometry without another copy.
struct PackedVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Consecutive draws that share a texture, blend mode and clip rectangle, merged into one call.
struct DrawBatch {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool clipped = false;
    Rect clip;
    std::vector<PackedVertex> vertices;
    std::vector<int> indices;
    // A grey level per vertex added over the textured triangles (highlights); empty for plain
    // batches. Seen as the batch followed by GlowPass(batch); a backend may draw both at once.
    std::vector<uint8_t> glow;
};

// The additive pass of a batch with glow: its triangles again, untextured, in its grey levels.
DrawBatch GlowPass(const DrawBatch& batch);

class Graphics {
  public:
    // Queues triangles; `texture` may be null for plain colour. Texture coordinates must be in 0..1.
    static void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha);
    // As DrawTriangles (alpha blended), then `glow[i]` (0..1) added to each vertex's colour over
    // the same triangles: one draw instead of two where the backend can shade both together.
    static void DrawTrianglesWithGlow(const Texture* texture, const Vertex2D* vertices, const float* glow,
                                      int vertexCount, const int* indices, int indexCount);
    // An axis-aligned textured quad (uv rect in 0..1), optionally rotated about its centre.
    static void DrawQuad(const Texture* texture, Rect screenRect, Color color, Rect uv = {0, 0, 1, 1},
                         float rotationDegrees = 0.f);
    // Clip later draws to this screen rectangle (scroll views); pop with PopClip.
    static void PushClip(Rect screenRect);
    static void PopClip();

    // Size of the drawable area in pixels (the window, or the offscreen target).
    static int ScreenWidth();
    static int ScreenHeight();
    // Screen offset applied to everything drawn this frame (the desktop vibration nudge).
    static Vector2 shakeOffset;

    // The target that batches go to; null keeps counts only. The backend is not owned.
    static void SetBackend(GraphicsBackend* backend);
    static GraphicsBackend* Backend();
    // Starts a frame: clears the target to `background` and the per-frame counts.
    static void BeginFrame(Color background);
    // Hands the pending batch to the backend (before reading pixels or presenting).
    static void Flush();
    // Called by ~Texture so the backend can drop its copy.
    static void ForgetTexture(Texture* texture);

    struct Stats {
        int drawCalls = 0;  // batches handed to the backend
        int triangles = 0;
        int rejected = 0;  // draws dropped for bad input (non-finite positions, bad indices)
        int culled = 0;    // draws dropped because nothing of them could be seen
    };
    // Counts since the last BeginFrame.
    static Stats FrameStats();
};
