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

// Every field goes through data(), which first applies the pushes waiting for the sweep, so a
// handle always reads and writes the grid as if each push had been applied when it was made.
VectorGridData& VectorGridPoint::data() const {
    grid_->Settle();
    return *grid_;
}

#define GLOOP_VEC3_FIELD(Name, X, Y, Z)                                \
    Vector3 VectorGridPoint::Name() const {                            \
        return {data().X[index_], data().Y[index_], data().Z[index_]}; \
    }                                                                  \
    void VectorGridPoint::Name(Vector3 v) {                            \
        data().X[index_] = v.x;                                        \
        data().Y[index_] = v.y;                                        \
        data().Z[index_] = v.z;                                        \
    }
GLOOP_VEC3_FIELD(m_OriginalPosition, ox, oy, oz)
GLOOP_VEC3_FIELD(m_Velocity, vx, vy, vz)
GLOOP_VEC3_FIELD(m_Acceleration, ax, ay, az)
#undef GLOOP_VEC3_FIELD

// Pushes never move a point, so reading its position needs no waiting push applied (decorations
// and the renderer read positions often).
Vector3 VectorGridPoint::m_Position() const {
    return {grid_->px[index_], grid_->py[index_], grid_->pz[index_]};
}
// Goes through the grid so that its push bounds notice the move.
void VectorGridPoint::m_Position(Vector3 v) {
    data().SetPosition(index_, v);
}

#define GLOOP_FIELD(Type, Name, Array)   \
    Type VectorGridPoint::Name() const { \
        return data().Array[index_];     \
    }                                    \
    void VectorGridPoint::Name(Type v) { \
        data().Array[index_] = v;        \
    }
GLOOP_FIELD(float, m_Damping, damping)
GLOOP_FIELD(float, m_LastForceTime, lastForceTime)
#undef GLOOP_FIELD

// Colours go through the grid so that a sleeping block wakes.
#define GLOOP_COLOR_FIELD(Name, Array)    \
    Color VectorGridPoint::Name() const { \
        return data().Array[index_];      \
    }                                     \
    void VectorGridPoint::Name(Color v) { \
        data().Array[index_] = v;         \
        data().ColoursChanged(index_);    \
    }
GLOOP_COLOR_FIELD(m_Color, color)
GLOOP_COLOR_FIELD(m_InitialColor, initialColor)
GLOOP_COLOR_FIELD(m_TargetColor, targetColor)
#undef GLOOP_COLOR_FIELD

float VectorGridPoint::m_InverseMass() const {
    return data().inverseMass[index_];
}
void VectorGridPoint::m_InverseMass(float v) {
    data().inverseMass[index_] = v;
    grid_->PointNumbersChanged();
}
float VectorGridPoint::m_DefaultDamping() const {
    return data().defaultDamping[index_];
}
void VectorGridPoint::m_DefaultDamping(float v) {
    data().defaultDamping[index_] = v;
    grid_->PointNumbersChanged();
}

bool VectorGridPoint::m_Clamped() const {
    return data().clamped[index_] != 0;
}
void VectorGridPoint::m_Clamped(bool v) {
    data().clamped[index_] = v ? 1 : 0;
}
Ref<GameObject> VectorGridPoint::m_objEffect() const {
    return grid_->effect[index_];
}
void VectorGridPoint::m_objEffect(Ref<GameObject> decoration) {
    grid_->SetEffect(index_, decoration);
}
