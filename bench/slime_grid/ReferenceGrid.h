#pragma once
// The slime grid written the plain way, one heap object per point with its three springs inside
// and pointers between them, stepping point by point with the vector types. It is the yardstick
// for the benchmark and the cross-check of the array version: same algorithm, same float order.

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace reference {

struct Point;

struct Spring {
    enum Type { Right = 0, Up = 1, OriginalPosition = 2 };
    Point* m_Point1 = nullptr;
    Point* m_Point2 = nullptr;
    int m_SpringType = Right;
    float m_Stiffness = 0, m_Damping = 0, m_RestDistance = 0;

    void Init(Point* p1, Point* p2, int type, float stiffness, float damping, float restDistanceScalar);
    bool IsValid() const { return m_Point1 != nullptr; }
    void Update(bool gateOpen);
};

struct Point {
    Spring m_GridSpring[3];
    Vector3 m_Position, m_OriginalPosition, m_Velocity, m_Acceleration;
    Color m_Color, m_InitialColor, m_TargetColor;
    float m_InverseMass = 0, m_Damping = 0, m_LastForceTime = 0, m_DefaultDamping = 0;
    bool m_Clamped = false;

    void Init(Vector3 position, float mass, float velocityDamping, Color color);
    void ConnectTo(Point* other, int type, float stiffness, float damping, float restDistanceScalar);
    void UpdateSprings(bool gateOpen);
    void UpdatePositionAndColor(bool revert, float delay, float speed, float timeNow);
};

struct Settings {
    int width = 55, height = 95;
    float scale = 0.1f, mass = 1.f, velocityDamping = 0.1f;
    Color thick{0, 1, 0, 1}, thin{1, 1, 1, 0.5f};
    int thickX = 6, thickY = 6;
    float springStiffness = 0.28f, springDamping = 0.06f;
    float edgeStiffness = 1.f, edgeDamping = 0.1f;
    bool clampEdges = true;
    float looseStiffness = 0.002f, looseDamping = 0.002f;
    int looseInterval = 3;
    float restScalar = 0.1f;
    bool colorRevert = true;
    float revertDelay = 10.f, revertSpeed = 0.1f;
};

class Grid {
  public:
    explicit Grid(const Settings& s);
    Point& At(int x, int y) { return *points_[static_cast<size_t>(x * s_.height + y)]; }
    int count() const { return static_cast<int>(points_.size()); }

    void AddGridForce(Vector3 c, Vector3 q, float force, float radius, Color color, bool hasColor,
                      float timeNow);
    // Spring pass, point pass, mesh update. The mesh update rewrites the triangle list with the
    // same indexes every frame, as the plain form of the algorithm does, unless told to keep it.
    void Frame(bool gateOpen, float timeNow);
    bool rewriteTriangles = true;

    Mesh mesh;

  private:
    Settings s_;
    std::vector<std::unique_ptr<Point>> points_;
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
};

}  // namespace reference
