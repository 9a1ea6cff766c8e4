#include "slime/SlimeRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "slime/VectorGrid.h"

namespace {
// x to a whole power by squaring (a few multiplies for the usual 70, where powf is a library call
// per vertex); other powers go through std::pow.
float Highlight(float x, float power) {
    if (power < 0.f || power > 1024.f || power != std::floor(power)) return std::pow(x, power);
    float result = 1.f;
    for (auto e = static_cast<unsigned>(power); e != 0; e >>= 1, x *= x)
        if (e & 1u) result *= x;
    return result;
}
// An axis-aligned box around screen points.
struct ScreenBox {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(Vector2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

// The screen in squares of kSide pixels, those that some flipped triangle's bounds touch marked.
// Points off the screen count in the nearest square along the edge.
class FoldTiles {
  public:
    static constexpr int kSide = 16;
    FoldTiles(int width, int height)
        : cols_(std::max(1, (width + kSide - 1) / kSide)),
          rows_(std::max(1, (height + kSide - 1) / kSide)),
          marked_(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0) {}
    void Mark(const ScreenBox& b) {
        Visit(b, [](uint8_t& tile) {
            tile = 1;
            return false;
        });
    }
    bool Touches(const ScreenBox& b) {
        return Visit(b, [](uint8_t& tile) { return tile != 0; });
    }

  private:
    static int Square(float v, int count) {
        if (!(v >= 0)) return 0;  // NaN too: a broken point's draw is refused later anyway
        return v >= static_cast<float>(count * kSide) ? count - 1 : static_cast<int>(v) / kSide;
    }
    // Calls `f` on each square under `b` until it returns true.
    template <class F>
    bool Visit(const ScreenBox& b, F f) {
        for (int y = Square(b.y0, rows_); y <= Square(b.y1, rows_); ++y)
            for (int x = Square(b.x0, cols_); x <= Square(b.x1, cols_); ++x)
                if (f(marked_[static_cast<size_t>(y) * static_cast<size_t>(cols_) + static_cast<size_t>(x)]))
                    return true;
        return false;
    }
    int cols_, rows_;
    std::vector<uint8_t> marked_;
};
}  // namespace

// Per-point normals from the neighbouring points (central differences), facing the camera (-z).
void SlimeRenderer::ComputeNormals(const VectorGrid& grid) {
    const VectorGridData& d = grid.data();
    const int w = d.width(), h = d.height();
    normals_.resize(static_cast<size_t>(d.count()));
    auto at = [&](int x, int y) {
        const int i = d.Index(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
        return Vector3{d.px[i], d.py[i], d.pz[i] * depthScale};
    };
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const Vector3 across = at(x + 1, y) - at(x - 1, y), along = at(x, y + 1) - at(x, y - 1);
            Vector3 n = Vector3::Cross(along, across).normalized();
            if (n.sqrMagnitude() == 0) n = {0, 0, -1};
            normals_[static_cast<size_t>(d.Index(x, y))] = n;
        }
}

void SlimeRenderer::Project(const Camera& camera, const std::vector<Vector3>& vertices) {
    const Matrix4x4 toView = camera.viewMatrix() * transform->localToWorldMatrix();
    const float height = static_cast<float>(Graphics::ScreenHeight());
    screen_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 s = camera.ViewToScreenPoint(toView.MultiplyPoint3x4(vertices[i]));
        screen_[i] = {s.x, height - s.y};
    }
}

void SlimeRenderer::Render(const Camera& camera) {
    const VectorGrid* grid = GetComponent<VectorGrid>();
    if (!grid || !grid->m_Mesh || !material) return;
    const Mesh& mesh = *grid->m_Mesh;
    const size_t n = mesh.vertices.size();
    if (n == 0 || n != static_cast<size_t>(grid->data().count()) || mesh.triangles.size() < 3) return;
    ComputeNormals(*grid);
    Project(camera, mesh.vertices);

    const VectorGridData& d = grid->data();
    const Vector3 half{grid->m_GridScale * d.width() * 0.5f, grid->m_GridScale * d.height() * 0.5f, 1.f};
    const float size = std::max(half.x, half.y);
    const Vector3 light = lightPosition * size, eye = eyePosition * size;
    // The flat slime's own light level at its centre, so flat areas keep the texture's colours.
    const float flat = std::max(Vector3::Dot({0, 0, -1}, light.normalized()), 0.2f);
    Color multiply = material->DrawColor();
    const bool hasUv = mesh.uv.size() == n, hasColors = mesh.colors.size() == n;

    base_.resize(n);
    glow_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p{d.px[i], d.py[i], d.pz[i] * depthScale};
        const Vector3 nrm = normals_[i];
        const Vector3 toLight = (light - p).normalized(), toEye = (eye - p).normalized();
        const float diffuse = std::max(Vector3::Dot(nrm, toLight), 0.f) / flat;
        const float shade =
            std::clamp(ambient + (1.f - ambient) * (1.f + (diffuse - 1.f) * shadeStrength), 0.25f, 1.15f);
        Color c = (hasColors ? mesh.colors[i] : Color::white()) * multiply;
        c = {c.r * shade, c.g * shade, c.b * shade, c.a};
        const Vector2 uv = hasUv ? Vector2{mesh.uv[i].x, 1.f - mesh.uv[i].y} : Vector2{};
        base_[i] = {screen_[i], c, uv};
        const Vector3 halfway = (toLight + toEye).normalized();
        const float spec = Highlight(std::max(Vector3::Dot(nrm, halfway), 0.f), shininess) * specular +
                           sheen * diffuse * diffuse;
        glow_[i] = std::min(spec, 1.f) * c.a;
    }
    const int ic = static_cast<int>(mesh.triangles.size() / 3 * 3);
    const Texture* blend = SecondTexture();
    if (blend || glossFollowsTextureAlpha) return DrawInPasses(mesh.triangles.data(), ic, blend);
    // Texture and highlights in one draw (on a software GL every triangle drawn costs), but where
    // the sheet folds over itself the passes show each layer's highlight added up, so there it
    // keeps them.
    if (!SplitAtFolds(mesh.triangles.data(), ic)) return DrawGlowing(mesh.triangles.data(), ic);
    DrawGlowing(clear_.data(), static_cast<int>(clear_.size()));
    DrawInPasses(folded_.data(), static_cast<int>(folded_.size()), nullptr);
}

void SlimeRenderer::DrawGlowing(const int* triangles, int indexCount) {
    if (indexCount == 0) return;
    Graphics::DrawTrianglesWithGlow(material->mainTexture.get(), base_.data(), glow_.data(),
                                    static_cast<int>(base_.size()), triangles, indexCount);
}

// The textured slime, the "_SecondTex" over it when it shows, then the highlights added on top.
void SlimeRenderer::DrawInPasses(const int* triangles, int indexCount, const Texture* blend) {
    if (indexCount == 0) return;
    const int vc = static_cast<int>(base_.size());
    Graphics::DrawTriangles(material->mainTexture.get(), base_.data(), vc, triangles, indexCount);
    if (blend) DrawBlend(*blend, vc, triangles, indexCount);
    gloss_.resize(base_.size());
    for (size_t i = 0; i < gloss_.size(); ++i)
        gloss_[i] = {base_[i].position, Color{glow_[i], glow_[i], glow_[i], 1.f}, base_[i].uv};
    const Texture* glossShape = glossFollowsTextureAlpha ? material->mainTexture.get() : nullptr;
    Graphics::DrawTriangles(glossShape, gloss_.data(), vc, triangles, indexCount, BlendMode::Additive);
}

// A sheet covers a pixel more than once only where a triangle lies flipped (wound against the rest)
// over it. Triangles whose bounds share no screen square with a flipped one's go to clear_, the
// others to folded_; false when nothing is flipped.
bool SlimeRenderer::SplitAtFolds(const int* triangles, int indexCount) {
    auto box = [&](int t) {
        ScreenBox b;
        for (int k = t; k < t + 3; ++k) b.Add(screen_[static_cast<size_t>(triangles[k])]);
        return b;
    };
    auto area = [&](int t) {
        const Vector2 a = screen_[static_cast<size_t>(triangles[t])];
        const Vector2 b = screen_[static_cast<size_t>(triangles[t + 1])];
        const Vector2 c = screen_[static_cast<size_t>(triangles[t + 2])];
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    double total = 0;
    for (int t = 0; t < indexCount; t += 3) total += area(t);
    FoldTiles folds(Graphics::ScreenWidth(), Graphics::ScreenHeight());
    bool folded = false;
    for (int t = 0; t < indexCount; t += 3)
        if (area(t) * total < 0) folds.Mark(box(t)), folded = true;
    if (!folded) return false;
    clear_.clear();
    folded_.clear();
    for (int t = 0; t < indexCount; t += 3) {
        std::vector<int>& to = folds.Touches(box(t)) ? folded_ : clear_;
        to.insert(to.end(), triangles + t, triangles + t + 3);
    }
    return true;
}

const Texture* SlimeRenderer::SecondTexture() const {
    const Texture* second = material->GetTexture("_SecondTex").get();
    return second && material->GetFloat("_LerpValue") > 0.f ? second : nullptr;
}

// "_SecondTex" over the slime by "_LerpValue": the same shaded vertices, their alpha scaled.
void SlimeRenderer::DrawBlend(const Texture& second, int vertexCount, const int* triangles, int indexCount) {
    const float lerp = std::clamp(material->GetFloat("_LerpValue"), 0.f, 1.f);
    blend_ = base_;
    for (Vertex2D& v : blend_) v.color.a *= lerp;
    Graphics::DrawTriangles(&second, blend_.data(), vertexCount, triangles, indexCount, BlendMode::Alpha);
}
