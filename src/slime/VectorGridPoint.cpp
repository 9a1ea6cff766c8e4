#include "slime/VectorGridPoint.h"

#include "platform/core/Time.h"
#include "slime/VectorGridData.h"

void VectorGridPoint::Init(Vector3 position, float mass, float velocityDamping, Color color) {
    grid_->InitPoint(index_, position, mass, velocityDamping, color);
}

void VectorGridPoint::ConnectTo(const VectorGridPoint& other, VectorGridSpring::GridSpringType springType,
                                float stiffness, float damping, float restDistanceScalar) {
    m_GridSpring(static_cast<int>(springType))
        .Init(*this, other, springType, stiffness, damping, restDistanceScalar);
}

void VectorGridPoint::UpdateSprings() {
    for (int s = 0; s < VectorGridData::kSlots; ++s) {
        VectorGridSpring spring = m_GridSpring(s);
        if (spring.IsValid()) spring.Update();
    }
}

void VectorGridPoint::UpdatePositionAndColor(bool colorRevertEnabled, float colorRevertDelay,
                                             float colorRevertSpeed) {
    grid_->UpdatePoint(index_, colorRevertEnabled, colorRevertDelay, colorRevertSpeed, Time::time);
}

VectorGridSpring VectorGridPoint::m_GridSpring(int slot) const {
    return {grid_, index_, slot};
}

#define GLOOP_VEC3_FIELD(Name, X, Y, Z)                                \
    Vector3 VectorGridPoint::Name() const {                            \
        return {grid_->X[index_], grid_->Y[index_], grid_->Z[index_]}; \
    }                                                                  \
    void VectorGridPoint::Name(Vector3 v) {                            \
        grid_->X[index_] = v.x;                                        \
        grid_->Y[index_] = v.y;                                        \
        grid_->Z[index_] = v.z;                                        \
    }
GLOOP_VEC3_FIELD(m_OriginalPosition, ox, oy, oz)
GLOOP_VEC3_FIELD(m_Velocity, vx, vy, vz)
GLOOP_VEC3_FIELD(m_Acceleration, ax, ay, az)
#undef GLOOP_VEC3_FIELD

Vector3 VectorGridPoint::m_Position() const {
    return {grid_->px[index_], grid_->py[index_], grid_->pz[index_]};
}
// Goes through the grid so that its push bounds notice the move.
void VectorGridPoint::m_Position(Vector3 v) {
    grid_->SetPosition(index_, v);
}

#define GLOOP_FIELD(Type, Name, Array)   \
    Type VectorGridPoint::Name() const { \
        return grid_->Array[index_];     \
    }                                    \
    void VectorGridPoint::Name(Type v) { \
        grid_->Array[index_] = v;        \
    }
GLOOP_FIELD(Color, m_Color, color)
GLOOP_FIELD(Color, m_InitialColor, initialColor)
GLOOP_FIELD(Color, m_TargetColor, targetColor)
GLOOP_FIELD(float, m_Damping, damping)
GLOOP_FIELD(float, m_LastForceTime, lastForceTime)
#undef GLOOP_FIELD

float VectorGridPoint::m_InverseMass() const {
    return grid_->inverseMass[index_];
}
void VectorGridPoint::m_InverseMass(float v) {
    grid_->inverseMass[index_] = v;
    grid_->PointNumbersChanged();
}
float VectorGridPoint::m_DefaultDamping() const {
    return grid_->defaultDamping[index_];
}
void VectorGridPoint::m_DefaultDamping(float v) {
    grid_->defaultDamping[index_] = v;
    grid_->PointNumbersChanged();
}

bool VectorGridPoint::m_Clamped() const {
    return grid_->clamped[index_] != 0;
}
void VectorGridPoint::m_Clamped(bool v) {
    grid_->clamped[index_] = v ? 1 : 0;
}
Ref<GameObject> VectorGridPoint::m_objEffect() const {
    return grid_->effect[index_];
}
void VectorGridPoint::m_objEffect(Ref<GameObject> decoration) {
    grid_->SetEffect(index_, decoration);
}
