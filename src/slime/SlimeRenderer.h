#pragma once
// Draws the slime grid's mesh so it reads as glossy jelly: the slime texture times the vertex
// colours, shaded per vertex from the surface normals (ambient plus a soft key light from the
// upper left, normalised so the flat slime shows its texture as painted), then an additive pass of
// specular highlights from a point light near the viewer. A dent under a finger tilts the normals
// around it, so its rim catches the light and its far side darkens. A "_SecondTex" blends over the
// texture by the material's "_LerpValue" (0..1).

#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

class VectorGrid;

class SlimeRenderer : public Cloneable<SlimeRenderer, Renderer> {
  public:
    // Positions of the key light and the eye, in half-sizes of the slime from its centre (x right,
    // y up, z towards the viewer is negative).
    Vector3 lightPosition{-1.1f, 1.3f, -2.2f};
    Vector3 eyePosition{0.f, 0.f, -2.5f};
    float ambient = 0.62f;        // share of the flat brightness that no slope takes away
    float shadeStrength = 1.25f;  // how strongly slopes brighten or darken
    float specular = 0.28f;       // strength of the highlight pass
    float shininess = 70.f;       // highlight tightness
    float sheen = 0.04f;          // broad soft gloss added everywhere the surface faces the light
    // How far a point's depth bends its normal: the grid's dents are deep, so the shading is
    // computed on a flattened copy of the surface to keep the slopes soft.
    float depthScale = 0.35f;
    // For slimes whose texture gives them their outline (a round slime on a square grid): the
    // highlight pass takes the texture's alpha too, so no gloss shows outside the shape.
    bool glossFollowsTextureAlpha = false;

    void Render(const Camera& camera) override;

  private:
    void ComputeNormals(const VectorGrid& grid);
    void Project(const Camera& camera, const std::vector<Vector3>& vertices);
    // The "_SecondTex" showing over the slime, or null while "_LerpValue" hides it.
    const Texture* SecondTexture() const;
    void DrawBlend(const Texture& second, int vertexCount, const int* triangles, int indexCount);
    void DrawGlowing(const int* triangles, int indexCount);
    void DrawInPasses(const int* triangles, int indexCount, const Texture* blend);
    bool SplitAtFolds(const int* triangles, int indexCount);

    std::vector<Vector3> normals_;
    std::vector<Vector2> screen_;
    std::vector<Vertex2D> base_, gloss_, blend_;
    std::vector<float> glow_;          // the highlight pass's grey level per vertex
    std::vector<int> clear_, folded_;  // triangles clear of the folds, and those near them
};
