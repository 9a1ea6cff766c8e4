#pragma once
// One spring of the slime grid, seen through its owner point's slot. The spring's numbers live in
// the grid's per-slot arrays (see VectorGridData); this class is a small handle that reads and
// writes them, so code can keep talking about "a spring" while the frame loop works on whole
// arrays at once.

#include <cstdint>

#include "platform/core/Math.h"

class VectorGridData;
class VectorGridPoint;

class VectorGridSpring {
  public:
    enum class GridSpringType : int { Right = 0, Up = 1, OriginalPosition = 2, Max = 3 };

    // The bit-level view of a float that SqrtFast reads (the compiler we use defines union punning).
    union FloatIntUnion {
        float f;
        int32_t tmp;
    };

    VectorGridSpring(VectorGridData* grid, int owner, int slot) : grid_(grid), owner_(owner), slot_(slot) {}

    // z * (one Newton step of 1/sqrt(z)): the cheap length the springs use; exactly 0 for 0.
    static float SqrtFast(float z);

    void Init(const VectorGridPoint& point1, const VectorGridPoint& point2, GridSpringType springType,
              float stiffness, float damping, float restDistanceScalar);
    // A spring without a first end takes no part in the frame.
    bool IsValid() const;
    // Drops both ends.
    void Reset();
    // Adds this spring's pull to its end points' accelerations (only while the spring gate is open).
    void Update();

    VectorGridPoint m_Point1() const;
    VectorGridPoint m_Point2() const;
    GridSpringType m_SpringType() const;
    float m_Stiffness() const;
    void m_Stiffness(float v);
    float m_Damping() const;
    void m_Damping(float v);
    float m_RestDistance() const;
    void m_RestDistance(float v);

  private:
    VectorGridData* grid_;
    int owner_;
    int slot_;
};
