#pragma once
// The slime body: a spring-mass grid of points, stepped once per rendered frame (no time step:
// velocities and accelerations are per frame) and written into a triangle mesh that the object's
// renderer draws with the slime texture. Touches push it (AddGridForce) and tint it (AddGridColor);
// the springs pull it back, but only while the spring gate of SlimeController is open.
//
// The numbers live in VectorGridData (arrays per field); VectorGridPoint and VectorGridSpring are
// handles over them for code that works point by point.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "slime/VectorGridData.h"
#include "slime/VectorGridPoint.h"

class VectorGrid : public Component {
  public:
    enum class RenderMode { Grid = 0, Plane = 1 };

    // ---- scene-set fields (defaults of a new component) ----
    Ref<GameObject> _SlimeController;  // carries the SlimeController whose mode switches pick the size
    Ref<Renderer> m_meshRenderer;      // found at start: the renderer on this object
    int m_GridWidth = 16;
    int m_GridHeight = 16;
    float m_GridScale = 0.1f;
    RenderMode m_RenderMode = RenderMode::Grid;
    float m_VectorGridPointMass = 1.0f;
    float m_VelocityDamping = 0.05f;  // per-frame velocity retention (0.1 keeps a tenth)
    Color m_ThickLineSpawnColor{0, 1, 0, 1};
    Color m_ThinLineSpawnColor{1, 1, 1, 0.5f};
    int m_ThickLineSpacingX = 6;
    int m_ThickLineSpacingY = 6;
    float m_SpringStiffness = 0.28f;
    float m_SpringDamping = 0.06f;
    float m_EdgeSpringStiffness = 1.0f;
    float m_EdgeSpringDamping = 0.1f;
    bool m_ClampEdges = true;
    float m_LooseSpringStiffness = 0.002f;
    float m_LooseSpringDamping = 0.002f;
    int m_LooseSpringInterval = 3;
    float m_RestDistanceScalar = 1.0f;
    bool m_CalculateNormals = false;
    bool m_ColorRevertEnabled = false;
    float m_ColorRevertDelay = 10.0f;
    float m_ColorRevertSpeed = 0.1f;

    // ---- built state ----
    // Triangles and texture coordinates of the plane; vertices and colours go straight into m_Mesh.
    std::vector<int> m_Triangles;
    std::vector<Vector2> m_UVs;
    std::shared_ptr<Mesh> m_Mesh;
    std::string m_MeshName;
    bool _MySlimeMode = false, _QuestMode = false, _SlimePaintMode = false, _GuessSlimeMode = false,
         _ClassicMode = false, _QuestMenu = false, _SlimeMyImageMode = false;

    // Point [x, y] of the built grid (a handle; valid until the next rebuild).
    VectorGridPoint m_VectorGridPoints(int x, int y) { return {&data_, data_.Index(x, y)}; }
    VectorGridData& data() { return data_; }
    const VectorGridData& data() const { return data_; }

    // ---- engine callbacks ----
    void Start() override;
    // The frame step runs after every Update, so this frame's touches move the slime this frame.
    void LateUpdate() override;
    void OnMouseOver() override;
    void OnMouseExit() override;

    // ---- operations ----
    // Builds (or rebuilds) points, springs and mesh for the current mode.
    void InitGrid();
    // The frame step: rebuild if resized, springs, points, mesh.
    void Step();
    void AddGridForce(Vector3 curPosition, Vector3 prePosition, float force, float radius, Color color,
                      bool hasColor);
    // `force` has no effect; kept for the callers' sake.
    void AddGridColor(Vector3 worldPosition, float force, float radius, Color color);
    // Every point back to rest with `color` as all its colours.
    void Reset(Color color);
    void BuildMesh();
    void UpdateMesh();

    // ---- surface (texture, material, decorations) ----
    void SetTexture(std::shared_ptr<Texture> tex);
    void ChangeTexture(const std::string& strTexture);
    void ChangeMaterial(const std::string& strMaterial);
    void SetSlimeDecorationEffect(int nIndex, const std::string& DecorationPrefabName, bool fFull);
    void SetCurrentSlimeDecorationEffect(int nIndex, const std::string& DecorationPrefabName,
                                         int DecorationNumberLength, bool fFull);
    void SetEffect(int nIndex, bool fFull);
    void TavoDecorationEffect(int nIndex, const std::string& DecorationPrefabName,
                              std::shared_ptr<Texture> MaterialTexture, bool fFull);
    // The slime's material (the renderer's own instance), or nullptr without a renderer.
    std::shared_ptr<Material> SlimeMaterial() const;

  private:
    void CopyModeSwitches();
    void ChooseSize();
    void BuildPoints();
    void InitSprings();
    void MoveDecorations();
    void FinishMesh();
    Vector3 ToLocal(Vector3 scenePosition) const;

    VectorGridData data_;
    mutable bool toLocalValid_ = false;
    mutable Vector3 cachedPosition_, cachedScale_;
    mutable Quaternion cachedRotation_;
    mutable Matrix4x4 toLocal_;
};
