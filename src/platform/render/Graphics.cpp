#include "platform/render/Graphics.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/GraphicsBackend.h"
#include "platform/render/Texture.h"

Vector2 Graphics::shakeOffset;

namespace {
// Past this many vertices a batch is sent even if the next draw could join it.
constexpr size_t kMaxBatchVertices = 1 << 16;

struct Queue {
    GraphicsBackend* backend = nullptr;
    DrawBatch pending;
    std::vector<Rect> clips;
    Graphics::Stats stats;
};

Queue& Q() {
    static Queue* q = new Queue;  // never destroyed: textures may be freed during exit
    return *q;
}

// Runs for every vertex colour channel, so it rounds by adding a half (the value is never negative)
// rather than through lround, which costs a library call each time.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f);
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// True when `batch` can take a draw with these settings without changing what is seen.
bool Joins(const DrawBatch& batch, const Texture* texture, BlendMode blend, const std::vector<Rect>& clips) {
    if (batch.vertices.empty() || !batch.glow.empty()) return false;
    if (batch.texture != texture || batch.blend != blend) return false;
    if (batch.clipped != !clips.empty()) return false;
    return clips.empty() || batch.clip == clips.back();
}

bool Valid(const Vertex2D* vertices, int vertexCount, const int* indices, int indexCount) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0 || indexCount % 3 != 0) return false;
    for (int i = 0; i < vertexCount; ++i)
        if (!std::isfinite(vertices[i].position.x) || !std::isfinite(vertices[i].position.y)) return false;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return false;
    return true;
}

// True when nothing of these triangles can show: all of them lie outside the visible area (the
// screen, or the clip rectangle in force), or every vertex is fully transparent. Such draws are
// dropped before they reach the backend, so a panel parked off screen or faded out never has its
// picture decoded or uploaded.
bool Unseen(const Vertex2D* vertices, int vertexCount, Rect visible) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    bool transparent = true;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex2D& v = vertices[i];
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        transparent = transparent && ToByte(v.color.a) == 0;
    }
    return transparent || x1 <= visible.x || y1 <= visible.y || x0 >= visible.xMax() || y0 >= visible.yMax();
}
}  // namespace

void Graphics::SetBackend(GraphicsBackend* backend) {
    Q().pending = {};
    Q().backend = backend;
}

GraphicsBackend* Graphics::Backend() {
    return Q().backend;
}

int Graphics::ScreenWidth() {
    return Q().backend ? Q().backend->Width() : Screen::width;
}
int Graphics::ScreenHeight() {
    return Q().backend ? Q().backend->Height() : Screen::height;
}

void Graphics::BeginFrame(Color background) {
    Queue& q = Q();
    q.pending.vertices.clear();
    q.pending.indices.clear();
    q.clips.clear();
    q.stats = {};
    if (q.backend) q.backend->Clear(background);
}

void Graphics::Flush() {
    Queue& q = Q();
    if (q.pending.vertices.empty()) return q.pending.glow.clear();
    ++q.stats.drawCalls;
    if (q.backend) q.backend->Draw(q.pending);
    q.pending.vertices.clear();
    q.pending.indices.clear();
    q.pending.glow.clear();
}

void Graphics::ForgetTexture(Texture* texture) {
    Queue& q = Q();
    if (q.pending.texture == texture) {
        q.pending.vertices.clear();
        q.pending.indices.clear();
        q.pending.glow.clear();
        q.pending.texture = nullptr;
    }
    if (q.backend) q.backend->ReleaseTexture(*texture);
}

Graphics::Stats Graphics::FrameStats() {
    return Q().stats;
}

void Graphics::DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) {
    Queue& q = Q();
    if (!Valid(vertices, vertexCount, indices, indexCount)) {
        ++q.stats.rejected;
        Log::WarnOnce("graphics:bad-draw", "a draw with broken vertices or indices was skipped");
        return;
    }
    const Rect screen{-shakeOffset.x, -shakeOffset.y, static_cast<float>(ScreenWidth()),
                      static_cast<float>(ScreenHeight())};
    if (Unseen(vertices, vertexCount, q.clips.empty() ? screen : Intersect(screen, q.clips.back()))) {
        ++q.stats.culled;
        return;
    }
    if (texture) texture->lastDrawnFrame = Time::frameCount;
    if (!Joins(q.pending, texture, blend, q.clips) ||
        q.pending.vertices.size() + static_cast<size_t>(vertexCount) > kMaxBatchVertices) {
        Flush();
        q.pending.texture = texture;
        q.pending.blend = blend;
        q.pending.clipped = !q.clips.empty();
        q.pending.clip = q.clips.empty() ? Rect{} : q.clips.back();
    }
    int base = static_cast<int>(q.pending.vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex2D& v = vertices[i];
        // SDL refuses a whole draw with a coordinate outside 0..1, so rounding slips are clamped here.
        q.pending.vertices.push_back({v.position.x + shakeOffset.x, v.position.y + shakeOffset.y,
                                      ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                                      ToByte(v.color.a), Mathf::Clamp01(v.uv.x), Mathf::Clamp01(v.uv.y)});
    }
    for (int i = 0; i < indexCount; ++i) q.pending.indices.push_back(base + indices[i]);
    q.stats.triangles += indexCount / 3;
}

void Graphics::DrawTrianglesWithGlow(const Texture* texture, const Vertex2D* vertices, const float* glow,
                                     int vertexCount, const int* indices, int indexCount) {
    if (!glow) return DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    Flush();  // a glow batch stands alone, so it never takes plain draws into its additive pass
    DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    std::vector<uint8_t>& levels = Q().pending.glow;
    levels.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) levels[static_cast<size_t>(i)] = ToByte(glow[i]);
    Flush();
}

DrawBatch GlowPass(const DrawBatch& batch) {
    DrawBatch pass;
    pass.blend = BlendMode::Additive;
    pass.clipped = batch.clipped;
    pass.clip = batch.clip;
    pass.indices = batch.indices;
    pass.vertices = batch.vertices;
    for (size_t i = 0; i < pass.vertices.size() && i < batch.glow.size(); ++i) {
        PackedVertex& v = pass.vertices[i];
        v.r = v.g = v.b = batch.glow[i];
        v.a = 255;
    }
    return pass;
}

void Graphics::DrawQuad(const Texture* texture, Rect r, Color color, Rect uv, float rotationDegrees) {
    Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    if (rotationDegrees != 0.f) {
        // Screen y points down, so a positive (counter-clockwise on screen) angle turns by -angle here.
        float a = -rotationDegrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        Vector2 m = r.center();
        for (auto& p : corners) {
            Vector2 d = p - m;
            p = {m.x + d.x * c - d.y * s, m.y + d.x * s + d.y * c};
        }
    }
    // uv rect: y = 0 is the top row of the texture, as the screen rect's top.
    Vertex2D v[4] = {{corners[0], color, {uv.x, uv.y}},
                     {corners[1], color, {uv.xMax(), uv.y}},
                     {corners[2], color, {uv.xMax(), uv.yMax()}},
                     {corners[3], color, {uv.x, uv.yMax()}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, v, 4, kQuad, 6);
}

void Graphics::PushClip(Rect r) {
    Queue& q = Q();
    q.clips.push_back(q.clips.empty() ? r : Intersect(q.clips.back(), r));
}

void Graphics::PopClip() {
    Queue& q = Q();
    if (q.clips.empty()) {
        Log::WarnOnce("graphics:popclip", "PopClip without a PushClip");
        return;
    }
    q.clips.pop_back();
}
