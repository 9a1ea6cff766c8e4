#pragma once
// The slime grid's numbers, laid out for the frame loop: one array per point field (positions,
// velocities, accelerations... as separate x/y/z arrays) and, for each of the three spring slots,
// one array per spring field. Point [x, y] sits at index x * height + y, so the Up neighbour is the
// next element and the Right neighbour is `height` elements on.
//
// The frame (Frame) is one sweep over the arrays, eight points at a time with AVX2 or four with
// SSE (GridSweep.h), when every spring has the grid's own shape (slot 0 to the next column, slot 1
// to the next row, slot 2 anchored to itself). It gives bit for bit the results of running the
// spring pass and the point pass one point at a time in grid order: every acceleration receives its
// spring pulls in the same order (left neighbour's Right spring, lower neighbour's Up spring, then
// its own three slots), and both forms turn a vector v of length L into a direction as
// v * (1 / L), one division and three products. A spring rewired elsewhere through the handle
// classes switches the grid to the one-at-a-time form.
//
// Pushes visit only the points that can be reached: the grid keeps the bounding box of each
// column's points and of each run of 16 points along a column (refreshed lazily after the points
// move), and skips the columns, then the runs, whose box is already too far away; the skip test is
// exact, so the same points are reached as by a full scan.
//
// Where the next frame runs the sweep, AddGridForce leaves its push for the sweep, which works on
// the points it reaches while it has them at hand; every other operation (and every handle)
// applies waiting pushes first, so nobody sees the difference. Code that reads or writes the
// arrays directly while pushes may be waiting calls Settle first.
//
// A block whose colours came to rest (the last frame changed none of them) falls asleep and the
// sweep skips its colours until something can change them again: a point starting or stopping to
// drift back, a paint, a colour set through the handles or ColoursChanged, another revert speed or
// mesh buffer. Code that writes the colour arrays directly calls ColoursChanged.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "slime/GridPush.h"

class VectorGridData {
  public:
    // Per-slot spring fields. p1/p2 are point indexes, -1 for "no end".
    struct SpringSlot {
        std::vector<int32_t> p1, p2;
        std::vector<int32_t> type;
        std::vector<float> stiffness, damping, rest;
        std::vector<uint8_t> active;  // 1 where both ends exist
    };
    static constexpr int kSlots = 3;
    // The range a push's paint keeps colour channels in (see Paint).
    static constexpr float kPaintMin = -1.f, kPaintMax = 2.f;
    // Off: the frame passes run point by point (the plain form of the algorithm; tests compare both).
    static inline bool s_FastKernels = true;
    // Off: the sweep stays four lanes wide even where the processor has AVX2 (tests compare both).
    static inline bool s_Avx2 = true;
    // Points per block of colour sleep.
    static constexpr int kBlock = 8;

    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return width_ * height_; }
    int Index(int x, int y) const { return x * height_ + y; }
    bool empty() const { return count() == 0; }
    // True while every spring has the grid's own shape, so the four-lane passes can run.
    bool CanonicalSprings() const { return nonCanonicalSprings_ == 0; }

    // Makes room for width x height points, all zero with no springs and no decorations.
    void Resize(int width, int height);

    // ---- point and spring operations (one at a time) ----
    void InitPoint(int i, Vector3 position, float mass, float velocityDamping, Color color);
    void SetSpring(int owner, int slot, int p1, int p2, int type, float stiffness, float damping, float rest);
    void ClearSpring(int owner, int slot) { SetSpring(owner, slot, -1, -1, slot, 0, 0, 0); }
    // One spring's pull, exactly as the frame pass computes it.
    void UpdateSpring(int owner, int slot, bool gateOpen);
    void UpdatePoint(int i, bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed,
                     float timeNow);
    void SetPosition(int i, Vector3 p);
    // Code that writes spring numbers or inverse masses / default dampings straight into the arrays
    // says so here (the handles do it themselves), so the sweep stops treating them as uniform.
    void SpringNumbersChanged(int slot) { slotUniformDirty_[slot] = true; }
    void PointNumbersChanged() { pointsUniformDirty_ = true; }
    // Code that writes point i's colour, start colour or target straight into the arrays says so
    // here (the handles do it themselves), so its block's colours are eased again.
    void ColoursChanged(int i) { colourAsleep_[static_cast<size_t>(i / kBlock)] = 0; }
    void WakeAllColours() { std::fill(colourAsleep_.begin(), colourAsleep_.end(), 0); }
    void SetEffect(int i, Ref<GameObject> decoration);
    void ClearEffects();
    const std::vector<int>& decoratedPoints() const { return decorated_; }

    // ---- the frame ----
    // All spring pulls of the frame, added to the accelerations (nothing while the gate is closed).
    void SpringPass(bool gateOpen);
    // Moves every point by its velocity and eases its colour towards its target.
    void PointPass(bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed, float timeNow);
    // Spring pass, point pass and WriteMesh in one, with the same results.
    void Frame(bool gateOpen, bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed,
               float timeNow, Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi);
    // The plane mesh's smooth normal at point i from the current positions: the sum of the face
    // normals (cross products, so larger faces weigh more) of the triangles around it, normalised.
    Vector3 SurfaceNormal(int i) const;
    // Positions and colours into mesh buffers of count() elements; lo/hi receive the bounds.
    void WriteMesh(Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi) const;

    // ---- touches, in the grid's local frame ----
    void AddGridForce(Vector3 c, Vector3 q, float force, float radius, Color color, bool hasColor,
                      float timeNow);
    // Applies the pushes waiting for the sweep now.
    void Settle() {
        if (!pending_.empty()) ApplyPendingPushes();
    }
    void AddGridColor(Vector3 c, float radius, Color color);

    // Point fields, one array each.
    std::vector<float> px, py, pz, ox, oy, oz, vx, vy, vz, ax, ay, az;
    std::vector<Color> color, initialColor, targetColor;
    std::vector<float> inverseMass, damping, defaultDamping, lastForceTime;
    std::vector<uint8_t> clamped;
    std::vector<Ref<GameObject>> effect;
    SpringSlot springs[kSlots];

  private:
    bool IsCanonical(int owner, int slot) const;
    void MovePoint(int i);
    void EaseColor(int i, bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed,
                   float timeNow);
    void FusedFrame(bool gateOpen, bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed,
                    float timeNow, Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi);
    void RefreshChunkBounds();
    std::pair<int, int> ReachableRows(int column, Vector3 c, float reachSquared) const;
    void ApplyPendingPushes();
    void ApplyPush(Vector3 c, Vector3 q, float force, float radius, Color color, bool hasColor,
                   float timeNow);
    void ForceOnPoint(int i, Vector3 c, Vector3 q, float force, float radius, Color color, bool hasColor,
                      float timeNow);
    void ColorOnPoint(int i, Vector3 c, float radius, float inv, Color color);
    static void Paint(Color& target, Color color, float w);
    template <class F>
    void ForEachReachableRun(Vector3 c, float reachSquared, F&& run);

    int width_ = 0, height_ = 0;
    int nonCanonicalSprings_ = 0;
    struct Uniform {
        bool uniform = true;
        float stiffness = 0, damping = 0;
    };
    void RefreshUniforms();
    Uniform slotUniform_[kSlots];
    // Per slot, the rest length of each spring for the sweep: infinity where the slot is empty.
    std::vector<float> pullRest_[kSlots];
    bool slotUniformDirty_[kSlots] = {true, true, true};
    bool pointsUniform_ = false, pointsUniformDirty_ = true;
    float uInverseMass_ = 0, uDefaultDamping_ = 0;
    // Spring pulls of the owners the sweep is between (Right x/y/z, Up x/y/z), by owner & ringMask_,
    // each followed by an 8-float mirror of its start.
    std::vector<float> ring_;
    int ringMask_ = 3;
    // Bounding boxes of each column's points and of its runs of kBoundsChunk points (chunk k of
    // column x at x * chunkStride_ + k; the stride is a multiple of 4, its spare boxes empty),
    // refreshed when a push finds the points have moved.
    static constexpr int kBoundsChunk = 16;
    bool boundsDirty_ = true;
    int chunksPerColumn_ = 0, chunkStride_ = 0;
    std::vector<float> colMinX_, colMaxX_, colMinY_, colMaxY_;
    std::vector<float> chunkMinX_, chunkMaxX_, chunkMinY_, chunkMaxY_;
    // Per block: asleep (1), and which points were drifting back when it fell asleep (a bit each).
    std::vector<uint8_t> colourAsleep_, asleepDrift_;
    const Color* asleepColors_ = nullptr;  // the mesh buffer and revert speed they slept with
    float asleepSpeed_ = 0;
    std::vector<int> decorated_;
    std::vector<GridPush> pending_;          // pushes waiting for the sweep, in order
    std::vector<std::pair<int, int>> runs_;  // a push's reachable columns (kept to reuse the room)
};
