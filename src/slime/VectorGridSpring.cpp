/*
 * Each handle reaches through the grid pointer into one slot's arrays at the owner's index, so
 * copies of a handle act on the same spring. Init and Reset go through SetSpring, while the
 * setters write one number and then tell the grid which slot changed.
 */
#include "slime/VectorGridSpring.h"

#include "slime/SlimeController.h"
#include "slime/VectorGridData.h"
#include "slime/VectorGridPoint.h"

float VectorGridSpring::SqrtFast(float z) {
    if (z == 0) return 0;
    FloatIntUnion u;
    u.f = z;
    // Halving and subtracting the bits gives a first guess at 1/sqrt(z). For z = 4 the guess is
    // near 0.5; the return line refines it and multiplies by 4, giving about 2.
    u.tmp = 0x5F375A86 - (u.tmp >> 1);
    const float y = u.f;
    return ((1.5f + (z * -0.5f * y) * y) * y) * z;
}

void VectorGridSpring::Init(const VectorGridPoint& point1, const VectorGridPoint& point2,
                            GridSpringType springType, float stiffness, float damping,
                            float restDistanceScalar) {
    // Measured between original positions, not current ones: ends 2 apart with a scalar of 0.9
    // rest at 1.8. A missing end leaves it 0.
    float rest = 0;
    if (point1 && point2)
        rest = (point1.m_OriginalPosition() - point2.m_OriginalPosition()).magnitude() * restDistanceScalar;
    grid_->SetSpring(owner_, slot_, point1.IsNull() ? -1 : point1.index(),
                     point2.IsNull() ? -1 : point2.index(), static_cast<int>(springType), stiffness, damping,
                     rest);
}

bool VectorGridSpring::IsValid() const {
    return grid_->springs[slot_].p1[owner_] >= 0;
}

// Type, stiffness, damping and rest length are written back unchanged; both ends become -1, so
// IsValid turns false.
void VectorGridSpring::Reset() {
    auto& s = grid_->springs[slot_];
    grid_->SetSpring(owner_, slot_, -1, -1, s.type[owner_], s.stiffness[owner_], s.damping[owner_],
                     s.rest[owner_]);
}

void VectorGridSpring::Update() {
    grid_->UpdateSpring(owner_, slot_, SlimeController::SpringGateOpen());
}

VectorGridPoint VectorGridSpring::m_Point1() const {
    return {grid_, grid_->springs[slot_].p1[owner_]};
}
VectorGridPoint VectorGridSpring::m_Point2() const {
    return {grid_, grid_->springs[slot_].p2[owner_]};
}
VectorGridSpring::GridSpringType VectorGridSpring::m_SpringType() const {
    return static_cast<GridSpringType>(grid_->springs[slot_].type[owner_]);
}
float VectorGridSpring::m_Stiffness() const {
    return grid_->springs[slot_].stiffness[owner_];
}
void VectorGridSpring::m_Stiffness(float v) {
    grid_->springs[slot_].stiffness[owner_] = v;
    grid_->SpringNumbersChanged(slot_);
}
float VectorGridSpring::m_Damping() const {
    return grid_->springs[slot_].damping[owner_];
}
void VectorGridSpring::m_Damping(float v) {
    grid_->springs[slot_].damping[owner_] = v;
    grid_->SpringNumbersChanged(slot_);
}
float VectorGridSpring::m_RestDistance() const {
    return grid_->springs[slot_].rest[owner_];
}
void VectorGridSpring::m_RestDistance(float v) {
    grid_->springs[slot_].rest[owner_] = v;
    grid_->SpringNumbersChanged(slot_);
}
