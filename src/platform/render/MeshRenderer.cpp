/*
 * Draws a mesh in one or two passes over the same screen positions. Render projects the vertices
 * once into `screen_`, then Tint builds the vertex list for each pass from them, so Project must
 * run before Tint. Both buffers are members, so their storage is reused between frames.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"

void MeshRenderer::Project(const Camera& camera, const Mesh& mesh) {
    Matrix4x4 toView = camera.viewMatrix() * transform->localToWorldMatrix();
    float height = static_cast<float>(Graphics::ScreenHeight());
    screen_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3 s = camera.ViewToScreenPoint(toView.MultiplyPoint3x4(mesh.vertices[i]));
        screen_[i] = {s.x, height - s.y};  // the drawing queue counts y from the top
    }
}

// Fills the vertex list for one pass: positions, colours times `multiply`, flipped texture rows.
void MeshRenderer::Tint(const Mesh& mesh, Color multiply, float alphaScale) {
    size_t n = mesh.vertices.size();
    // An array whose length differs from the vertex count is ignored as a whole: the colour is
    // then `multiply` alone, the texture coordinate (0, 0).
    bool hasColors = mesh.colors.size() == n, hasUv = mesh.uv.size() == n;
    vertices_.resize(n);
    multiply.a *= alphaScale;
    for (size_t i = 0; i < n; ++i) {
        Color c = hasColors ? mesh.colors[i] * multiply : multiply;
        Vector2 uv = hasUv ? Vector2{mesh.uv[i].x, 1.f - mesh.uv[i].y} : Vector2{};
        vertices_[i] = {screen_[i], c, uv};
    }
}

void MeshRenderer::Render(const Camera& camera) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !material) return;
    const Mesh& mesh = *filter->mesh;
    if (mesh.vertices.empty() || mesh.triangles.size() < 3) return;
    Color multiply = material->DrawColor();
    Project(camera, mesh);
    // Rounds down to whole triangles, 8 indices to 6, because DrawTriangles rejects a count that
    // is not a multiple of 3.
    int vc = static_cast<int>(mesh.vertices.size()), ic = static_cast<int>(mesh.triangles.size() / 3 * 3);
    float lerp = Mathf::Clamp01(material->GetFloat("_LerpValue"));
    auto second = material->GetTexture("_SecondTex");
    // A full blend shows only the second picture, so the first pass can be skipped.
    if (!(second && lerp >= 1.f)) {
        Tint(mesh, multiply, 1.f);
        const Texture* main = mainOffset_.Get(material->mainTexture, material->mainTextureOffset);
        Graphics::DrawTriangles(main, vertices_.data(), vc, mesh.triangles.data(), ic, blend);
    }
    // The second picture goes over the first with its alpha scaled: under alpha blending, 0.25
    // with opaque pictures shows a quarter of it over three quarters of the main one.
    if (second && lerp > 0.f) {
        Tint(mesh, multiply, lerp >= 1.f ? 1.f : lerp);
        Graphics::DrawTriangles(second.get(), vertices_.data(), vc, mesh.triangles.data(), ic, blend);
    }
}
