#pragma once
// One mass point of the slime grid: a handle (grid, index) over the grid's per-field arrays. It
// offers the point's fields as getter/setter pairs named after them and the point operations of the
// grid (Init, ConnectTo, UpdateSprings, UpdatePositionAndColor) for code that works point by point;
// the grid's own frame step runs the same operations over all points at once.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "slime/VectorGridSpring.h"

class VectorGridData;

class VectorGridPoint {
  public:
    // The squared speed below which a point's velocity is set to zero.
    static constexpr float s_MinVelocity = 0.000001f;

    VectorGridPoint() = default;
    VectorGridPoint(VectorGridData* grid, int index) : grid_(grid), index_(index) {}
    // A point handle that refers to nothing (a spring end that is not set).
    bool IsNull() const { return grid_ == nullptr || index_ < 0; }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const VectorGridPoint& o) const { return grid_ == o.grid_ && index_ == o.index_; }
    int index() const { return index_; }
    VectorGridData* grid() const { return grid_; }

    void Init(Vector3 position, float mass, float velocityDamping, Color color);
    void ConnectTo(const VectorGridPoint& other, VectorGridSpring::GridSpringType springType, float stiffness,
                   float damping, float restDistanceScalar);
    // Runs the three springs this point owns, in slot order.
    void UpdateSprings();
    void UpdatePositionAndColor(bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed);

    VectorGridSpring m_GridSpring(int slot) const;
    Vector3 m_Position() const;
    void m_Position(Vector3 v);
    Vector3 m_OriginalPosition() const;
    void m_OriginalPosition(Vector3 v);
    Vector3 m_Velocity() const;
    void m_Velocity(Vector3 v);
    Vector3 m_Acceleration() const;
    void m_Acceleration(Vector3 v);
    Color m_Color() const;
    void m_Color(Color c);
    Color m_InitialColor() const;
    void m_InitialColor(Color c);
    Color m_TargetColor() const;
    void m_TargetColor(Color c);
    float m_InverseMass() const;
    void m_InverseMass(float v);
    float m_Damping() const;
    void m_Damping(float v);
    float m_LastForceTime() const;
    void m_LastForceTime(float v);
    bool m_Clamped() const;
    void m_Clamped(bool v);
    float m_DefaultDamping() const;
    void m_DefaultDamping(float v);
    Ref<GameObject> m_objEffect() const;
    void m_objEffect(Ref<GameObject> decoration);

  private:
    VectorGridData& data() const;
    VectorGridData* grid_ = nullptr;
    int index_ = -1;
};
