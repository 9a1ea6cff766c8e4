/*
 * Simulates a rectangular sheet of points joined by springs and copies it into a mesh each frame.
 * The constructor places the points and links them; AddGridForce then adds acceleration, extra
 * drag and a target colour to points near a touch. Frame turns what has gathered into motion:
 * springs add their pull, points move and clear their acceleration, and positions and colours go
 * to the mesh. A touch therefore shows in the mesh only after the next Frame.
 */
#include "slime_grid/ReferenceGrid.h"

#include <algorithm>
#include <cmath>

#include "slime/VectorGridSpring.h"

namespace reference {

void Spring::Init(Point* p1, Point* p2, int type, float stiffness, float damping, float restDistanceScalar) {
    m_Point1 = p1;
    m_Point2 = p2;
    m_SpringType = type;
    m_Stiffness = stiffness;
    m_Damping = damping;
    // Measured between starting positions, so neighbours 0.1 apart with a scalar of 0.1 rest at
    // 0.01. A point connected to itself gets 0 whatever the scalar.
    m_RestDistance = (p1->m_OriginalPosition - p2->m_OriginalPosition).magnitude() * restDistanceScalar;
}

void Spring::Update(bool gateOpen) {
    if (!gateOpen) return;
    Vector3 delta = m_SpringType == OriginalPosition ? m_Point1->m_OriginalPosition - m_Point2->m_Position
                                                     : m_Point1->m_Position - m_Point2->m_Position;
    // Springs only pull: at or inside the rest distance they do nothing, so points can bunch up
    // freely.
    if (delta.sqrMagnitude() <= m_RestDistance * m_RestDistance) return;
    float length = VectorGridSpring::SqrtFast(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    Vector3 direction = length > 0 ? delta * (1.f / length) : Vector3{};
    Vector3 stretch = direction * (length - m_RestDistance);
    // Both ends are the same point here, so the two-sided code below would cancel itself out. The
    // pull goes one way, towards the starting position, damped by the point's own velocity.
    if (m_SpringType == OriginalPosition) {
        Vector3 f = stretch * m_Stiffness - m_Point2->m_Velocity * m_Damping;
        m_Point2->m_Acceleration += f * m_Point2->m_InverseMass;
        return;
    }
    Vector3 f = stretch * m_Stiffness - (m_Point2->m_Velocity - m_Point1->m_Velocity) * m_Damping;
    m_Point1->m_Acceleration -= f * m_Point1->m_InverseMass;
    m_Point2->m_Acceleration += f * m_Point2->m_InverseMass;
}

void Point::Init(Vector3 position, float mass, float velocityDamping, Color color) {
    m_Position = m_OriginalPosition = position;
    m_Color = m_InitialColor = m_TargetColor = color;
    // A mass of zero or less leaves the inverse mass at 0, so no force accelerates the point.
    if (mass > 0) m_InverseMass = 1.f / mass;
    m_Damping = m_DefaultDamping = velocityDamping;
    m_Velocity = m_Acceleration = Vector3{};
}

void Point::ConnectTo(Point* other, int type, float stiffness, float damping, float restDistanceScalar) {
    m_GridSpring[type].Init(this, other, type, stiffness, damping, restDistanceScalar);
}

void Point::UpdateSprings(bool gateOpen) {
    for (Spring& s : m_GridSpring)
        if (s.IsValid()) s.Update(gateOpen);
}

void Point::UpdatePositionAndColor(bool revert, float delay, float speed, float timeNow) {
    if (!m_Clamped) {
        // There is no time step: velocity and acceleration are per frame.
        m_Velocity += m_Acceleration;
        m_Position += m_Velocity;
        m_Acceleration = Vector3{};
        if (m_Velocity.sqrMagnitude() < 0.000001f) m_Velocity = Vector3{};
        m_Velocity *= m_Damping;
        // Extra drag from a touch lasts one update. With a default of 0.1, one touch makes the
        // factor 0.06 for this frame, then it returns to 0.1.
        m_Damping = m_DefaultDamping;
    }
    if (revert && (timeNow - m_LastForceTime) > delay)
        m_TargetColor = Color::Lerp(m_TargetColor, m_InitialColor, speed);
    m_Color = m_Color + (m_TargetColor - m_Color) * 0.1f;
}

Grid::Grid(const Settings& s) : s_(s) {
    const int w = s.width, h = s.height;
    const float sc = s.scale;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            auto p = std::make_unique<Point>();
            const bool thick = x % s.thickX == 0 || y % s.thickY == 0;
            p->Init({sc * x - sc * w * 0.5f, sc * y - sc * h * 0.5f, 0.f}, s.mass, s.velocityDamping,
                    thick ? s.thick : s.thin);
            // Replaces only the shown colour; the target stays thick or thin, so the grid fades
            // from white to its pattern.
            p->m_Color = Color::white();
            points_.push_back(std::move(p));
        }
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            Point& p = At(x, y);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                if (s.clampEdges)
                    p.m_Clamped = true;
                else
                    p.ConnectTo(&p, Spring::OriginalPosition, s.edgeStiffness, s.edgeDamping, s.restScalar);
            } else if (x % s.looseInterval == 0 || y % s.looseInterval == 0) {
                p.ConnectTo(&p, Spring::OriginalPosition, s.looseStiffness, s.looseDamping, s.restScalar);
            }
            // Each link is stored once, in the left or lower neighbour, with this point as its
            // second end.
            if (x > 0)
                At(x - 1, y).ConnectTo(&p, Spring::Right, s.springStiffness, s.springDamping, s.restScalar);
            if (y > 0)
                At(x, y - 1).ConnectTo(&p, Spring::Up, s.springStiffness, s.springDamping, s.restScalar);
        }
    vertices_.resize(points_.size());
    colors_.resize(points_.size());
    mesh.vertices = vertices_;
    mesh.colors = colors_;
}

void Grid::AddGridForce(Vector3 c, Vector3 q, float force, float radius, Color color, bool hasColor,
                        float timeNow) {
    for (auto& pp : points_) {
        Point& p = *pp;
        float d2 =
            (c.x - p.m_Position.x) * (c.x - p.m_Position.x) + (c.y - p.m_Position.y) * (c.y - p.m_Position.y);
        // The squared distance is compared with the plain radius, so 0.5 reaches about 0.71 units.
        if (!(d2 < radius)) continue;
        float w = radius - d2;
        Vector3 dir{q.x - c.x, q.y - c.y, -w};
        if (std::fabs(p.m_Position.z) > 2.f) dir.z = 0;
        const float m = dir.magnitude();
        Vector3 n = m > 1e-5f ? dir * (1.f / m) : Vector3{};
        p.m_Damping *= 0.6f;
        p.m_Acceleration += n * w * force * p.m_InverseMass;
        p.m_LastForceTime = timeNow;
        if (hasColor) {
            Color& t = p.m_TargetColor;
            // The weight can pass 1 and overshoot: at the centre with radius 0.5 it is 3.5, so a
            // channel going from 0 towards 0.95 would reach 3.325 and is held at 2.
            t.r = std::clamp(t.r + (color.r - t.r) * w * 7.f, -1.f, 2.f);
            t.g = std::clamp(t.g + (color.g - t.g) * w * 7.f, -1.f, 2.f);
            t.b = std::clamp(t.b + (color.b - t.b) * w * 7.f, -1.f, 2.f);
        }
    }
}

void Grid::Frame(bool gateOpen, float timeNow) {
    // All springs run before any point moves, so each one reads positions from the same moment.
    for (auto& p : points_) p->UpdateSprings(gateOpen);
    for (auto& p : points_)
        p->UpdatePositionAndColor(s_.colorRevert, s_.revertDelay, s_.revertSpeed, timeNow);
    for (size_t i = 0; i < points_.size(); ++i) {
        vertices_[i] = points_[i]->m_Position;
        colors_[i] = points_[i]->m_Color;
    }
    if (rewriteTriangles) {
        triangles_.clear();
        for (int x = 1; x < s_.width; ++x)
            for (int y = 1; y < s_.height; ++y) {
                // Points are stored column by column, as At expects. With height 95 the first cell
                // has a=0, b=1, c=96, d=95.
                const int a = (x - 1) * s_.height + (y - 1), b = (x - 1) * s_.height + y,
                          c = x * s_.height + y, d = x * s_.height + (y - 1);
                for (int i : {a, b, c, c, d, a}) triangles_.push_back(i);
            }
        mesh.triangles = triangles_;
    }
    mesh.vertices = vertices_;
    mesh.colors = colors_;
    mesh.RecalculateBounds();
}

}  // namespace reference
