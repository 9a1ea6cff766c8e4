#pragma once
// Draws the mesh of the MeshFilter on the same object through a camera, with this renderer's
// material: main texture (with its offset) x vertex colour x material colour x "_TintColor"'s colour (never
// its alpha). A "_LerpValue" above 0 blends "_SecondTex" over the main texture by that amount (0..1). Mesh
// texture coordinates follow the phone convention: v = 0 is the bottom row of the picture.

#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/OffsetTexture.h"
#include "platform/render/Renderer.h"

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
  public:
    BlendMode blend = BlendMode::Alpha;

    void Render(const Camera& camera) override;

  private:
    void Project(const Camera& camera, const class Mesh& mesh);
    void Tint(const Mesh& mesh, Color multiply, float alphaScale);
    std::vector<Vertex2D> vertices_;
    std::vector<Vector2> screen_;
    OffsetTexture mainOffset_;
};
