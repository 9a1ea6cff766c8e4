#include "slime/VectorGridData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "slime/VectorGridSpring.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>

#include "slime/GridSweepSse.h"
#define GLOOP_GRID_SSE 1
#if defined(__x86_64__) && defined(__GNUC__)
#define GLOOP_GRID_AVX2 1
namespace gridsweep {
void SweepAvx2(GridSweepArgs& args);
void ForceRunsAvx2(const GridForceArgs& args);
bool HaveAvx2();
}  // namespace gridsweep
#endif
#endif

// The four-lane helpers must melt into the sweep; as calls they would pass every vector through memory.
#if defined(__GNUC__)
#define GLOOP_INLINE inline __attribute__((always_inline))
#else
#define GLOOP_INLINE inline
#endif

namespace {
constexpr float kMinVelocity = 0.000001f;
#if GLOOP_GRID_SSE
static_assert(VectorGridData::kBlock == kBlock, "the sweep and the grid agree on the block size");
#endif

// Colours easing towards 0 pass through the subnormal floats for a few hundred frames, where the
// processor's arithmetic slows down many times. The passes treat them as 0 instead (values below
// 1e-38 are invisible anyway) and restore the caller's float mode afterwards. WebAssembly has no
// float mode to switch, so there the guard does nothing.
class FlushSubnormals {
  public:
#if GLOOP_GRID_SSE && !defined(__EMSCRIPTEN__)
    FlushSubnormals() : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | 0x8040u);
    }  // FTZ | DAZ
    ~FlushSubnormals() {
        _mm_setcsr(saved_);
    }

  private:
    unsigned saved_;
#else
    FlushSubnormals() {}  // nothing to switch
#endif
};

#if GLOOP_GRID_SSE
[[maybe_unused]] GLOOP_INLINE __m128 Select(__m128 mask, __m128 a, __m128 b) {  // mask ? a : b
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

// The four-lane SqrtFast: the same operations in the same order as the scalar one.
[[maybe_unused]] GLOOP_INLINE __m128 SqrtFast4(__m128 z) {
    __m128i i = _mm_castps_si128(z);
    __m128i magic = _mm_set1_epi32(0x5F375A86);
    __m128 y = _mm_castsi128_ps(_mm_sub_epi32(magic, _mm_srai_epi32(i, 1)));
    __m128 r = _mm_mul_ps(_mm_mul_ps(z, _mm_set1_ps(-0.5f)), y);
    r = _mm_mul_ps(r, y);
    r = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(1.5f), r), y);
    r = _mm_mul_ps(r, z);
    return _mm_andnot_ps(_mm_cmpeq_ps(z, _mm_setzero_ps()), r);
}

// Lanes whose clamp byte is zero, as an all-bits mask.
[[maybe_unused]] GLOOP_INLINE __m128 UnclampedMask(const uint8_t* clamped) {
    int32_t four;
    std::memcpy(&four, clamped, 4);
    __m128i bytes = _mm_cvtsi32_si128(four);
    __m128i words = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    __m128i dwords = _mm_unpacklo_epi16(words, _mm_setzero_si128());
    return _mm_castsi128_ps(_mm_cmpeq_epi32(dwords, _mm_setzero_si128()));
}
#endif

inline Vector3 Load(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& z,
                    int i) {
    return {x[i], y[i], z[i]};
}
inline void Store(std::vector<float>& x, std::vector<float>& y, std::vector<float>& z, int i, Vector3 v) {
    x[i] = v.x;
    y[i] = v.y;
    z[i] = v.z;
}
}  // namespace

void VectorGridData::Resize(int width, int height) {
    pending_.clear();  // pushes on the old points reach nothing now
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t n = static_cast<size_t>(count());
    // The arrays run on past the last point by a column and a group, so the four-lane sweep can
    // read a group and its Right neighbours without a tail case. The extra points are clamped,
    // weightless and without springs: nothing they hold reaches a real point.
    const size_t padded = n + static_cast<size_t>(height_) + 8;
    for (auto* a : {&px, &py, &pz, &ox, &oy, &oz, &vx, &vy, &vz, &ax, &ay, &az, &inverseMass, &damping,
                    &defaultDamping, &lastForceTime})
        a->assign(padded, 0.f);
    color.assign(padded, Color{});
    initialColor.assign(padded, Color{});
    targetColor.assign(padded, Color{});
    clamped.assign(padded, 0);
    std::fill(clamped.begin() + static_cast<long>(n), clamped.end(), 1);
    effect.assign(n, Ref<GameObject>{});
    decorated_.clear();
    for (int s = 0; s < kSlots; ++s) {
        SpringSlot& slot = springs[s];
        slot.p1.assign(padded, -1);
        slot.p2.assign(padded, -1);
        slot.type.assign(padded, s);
        slot.stiffness.assign(padded, 0.f);
        slot.damping.assign(padded, 0.f);
        slot.rest.assign(padded, 0.f);
        slot.active.assign(padded, 0);
        pullRest_[s].assign(padded, INFINITY);
        slotUniformDirty_[s] = true;
    }
    nonCanonicalSprings_ = 0;
    // The pull ring holds at least a column and a strip of owners (see the sweep), a power of two long.
    int ring = 8;
    while (ring < height_ + 128 + 16) ring *= 2;
    ringMask_ = ring - 1;
    ring_.assign(static_cast<size_t>(ring + 8) * 6, 0.f);
    pointsUniformDirty_ = true;
    for (auto* a : {&colMinX_, &colMaxX_, &colMinY_, &colMaxY_}) a->assign(static_cast<size_t>(width_), 0.f);
    chunksPerColumn_ = (height_ + kBoundsChunk - 1) / kBoundsChunk;
    chunkStride_ = (chunksPerColumn_ + 3) / 4 * 4;
    // The spare boxes stay empty (min infinite, max minus infinite): nothing is ever near them.
    const size_t chunks = static_cast<size_t>(width_) * static_cast<size_t>(chunkStride_);
    chunkMinX_.assign(chunks, INFINITY), chunkMinY_.assign(chunks, INFINITY);
    chunkMaxX_.assign(chunks, -INFINITY), chunkMaxY_.assign(chunks, -INFINITY);
    boundsDirty_ = true;
    // One spare: a push's last group may reach a block past the last point.
    const size_t blocks = (n + kBlock - 1) / kBlock + 1;
    colourAsleep_.assign(blocks, 0);
    asleepDrift_.assign(blocks, 0);
}

void VectorGridData::InitPoint(int i, Vector3 position, float mass, float velocityDamping, Color c) {
    Settle();
    Store(px, py, pz, i, position);
    Store(ox, oy, oz, i, position);
    color[i] = initialColor[i] = targetColor[i] = c;
    ColoursChanged(i);
    if (mass > 0) inverseMass[i] = 1.f / mass;
    damping[i] = defaultDamping[i] = velocityDamping;
    pointsUniformDirty_ = true;
    Store(vx, vy, vz, i, Vector3{});
    Store(ax, ay, az, i, Vector3{});
    boundsDirty_ = true;
}

bool VectorGridData::IsCanonical(int owner, int slot) const {
    const SpringSlot& s = springs[slot];
    if (!s.active[owner]) return true;
    if (s.p1[owner] != owner || s.type[owner] != slot) return false;
    const int x = owner / height_, y = owner % height_;
    if (slot == 0) return x + 1 < width_ && s.p2[owner] == owner + height_;
    if (slot == 1) return y + 1 < height_ && s.p2[owner] == owner + 1;
    return s.p2[owner] == owner;
}

void VectorGridData::SetSpring(int owner, int slot, int p1, int p2, int type, float stiffness, float damp,
                               float rest) {
    Settle();
    SpringSlot& s = springs[slot];
    nonCanonicalSprings_ -= !IsCanonical(owner, slot);
    s.p1[owner] = p1;
    s.p2[owner] = p2;
    s.type[owner] = type;
    s.stiffness[owner] = stiffness;
    s.damping[owner] = damp;
    s.rest[owner] = rest;
    s.active[owner] = (p1 >= 0 && p2 >= 0) ? 1 : 0;
    slotUniformDirty_[slot] = true;
    nonCanonicalSprings_ += !IsCanonical(owner, slot);
}

void VectorGridData::UpdateSpring(int owner, int slot, bool gateOpen) {
    Settle();
    const SpringSlot& s = springs[slot];
    if (!gateOpen || !s.active[owner]) return;
    const int a = s.p1[owner], b = s.p2[owner];
    const bool anchor = s.type[owner] == static_cast<int>(VectorGridSpring::GridSpringType::OriginalPosition);
    const Vector3 pb = Load(px, py, pz, b);
    const Vector3 delta = (anchor ? Load(ox, oy, oz, a) : Load(px, py, pz, a)) - pb;
    const float rest = s.rest[owner];
    if (delta.sqrMagnitude() <= rest * rest) return;  // springs only pull
    const float length =
        VectorGridSpring::SqrtFast(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // delta / length, as one division and three products (the frame sweep's form)
    const Vector3 direction = length > 0 ? delta * (1.f / length) : Vector3{};
    const Vector3 stretch = direction * (length - rest);
    const Vector3 vb = Load(vx, vy, vz, b);
    if (anchor) {
        const Vector3 f = stretch * s.stiffness[owner] - vb * s.damping[owner];
        Store(ax, ay, az, b, Load(ax, ay, az, b) + f * inverseMass[b]);
        return;
    }
    const Vector3 f = stretch * s.stiffness[owner] - (vb - Load(vx, vy, vz, a)) * s.damping[owner];
    Store(ax, ay, az, a, Load(ax, ay, az, a) - f * inverseMass[a]);
    Store(ax, ay, az, b, Load(ax, ay, az, b) + f * inverseMass[b]);
}

void VectorGridData::UpdatePoint(int i, bool revert, float delay, float speed, float timeNow) {
    Settle();
    MovePoint(i);
    EaseColor(i, revert, delay, speed, timeNow);
    ColoursChanged(i);
}

void VectorGridData::MovePoint(int i) {
    if (clamped[i]) return;
    Vector3 v = Load(vx, vy, vz, i) + Load(ax, ay, az, i);
    Store(px, py, pz, i, Load(px, py, pz, i) + v);
    Store(ax, ay, az, i, Vector3{});
    if (v.sqrMagnitude() < kMinVelocity) v = Vector3{};
    Store(vx, vy, vz, i, v * damping[i]);
    damping[i] = defaultDamping[i];
    boundsDirty_ = true;
}

void VectorGridData::EaseColor(int i, bool revert, float delay, float speed, float timeNow) {
    if (revert && (timeNow - lastForceTime[i]) > delay)
        targetColor[i] = Color::Lerp(targetColor[i], initialColor[i], speed);
    color[i] = color[i] + (targetColor[i] - color[i]) * 0.1f;
}

void VectorGridData::SetPosition(int i, Vector3 p) {
    Settle();
    Store(px, py, pz, i, p);
    boundsDirty_ = true;
}

void VectorGridData::SetEffect(int i, Ref<GameObject> decoration) {
    const bool had = static_cast<bool>(effect[i].get()) ||
                     std::find(decorated_.begin(), decorated_.end(), i) != decorated_.end();
    effect[i] = decoration;
    if (decoration && !had) decorated_.push_back(i);
    if (!decoration) decorated_.erase(std::remove(decorated_.begin(), decorated_.end(), i), decorated_.end());
}

void VectorGridData::ClearEffects() {
    for (int i : decorated_) effect[i] = nullptr;
    decorated_.clear();
}

// ---------------------------------------------------------------------------------------------
// The passes, point by point

void VectorGridData::SpringPass(bool gateOpen) {
    Settle();
    if (!gateOpen || empty()) return;
    FlushSubnormals flush;
    const int n = count();
    for (int i = 0; i < n; ++i)
        for (int s = 0; s < kSlots; ++s) UpdateSpring(i, s, true);
}

void VectorGridData::PointPass(bool revert, float delay, float speed, float timeNow) {
    Settle();
    if (empty()) return;
    boundsDirty_ = true;
    WakeAllColours();
    FlushSubnormals flush;
    const int n = count();
    for (int i = 0; i < n; ++i) UpdatePoint(i, revert, delay, speed, timeNow);
}

void VectorGridData::Frame(bool gateOpen, bool revert, float delay, float speed, float timeNow,
                           Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi) {
    if (empty()) {
        lo = hi = Vector3{};
        return;
    }
#if GLOOP_GRID_SSE
    if (s_FastKernels && CanonicalSprings()) {
        FlushSubnormals flush;
        FusedFrame(gateOpen, revert, delay, speed, timeNow, vertices, colors, lo, hi);
        boundsDirty_ = true;
        return;
    }
#endif
    Settle();
    SpringPass(gateOpen);
    PointPass(revert, delay, speed, timeNow);
    WriteMesh(vertices, colors, lo, hi);
}

#if GLOOP_GRID_SSE
// The fused sweep (GridSweep.h) over this grid's arrays, eight lanes wide where the processor can.
void VectorGridData::FusedFrame(bool gateOpen, bool revert, float delay, float speed, float timeNow,
                                Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi) {
    RefreshUniforms();
    GridSweepArgs g{};
    g.px = px.data(), g.py = py.data(), g.pz = pz.data();
    g.vx = vx.data(), g.vy = vy.data(), g.vz = vz.data();
    g.ax = ax.data(), g.ay = ay.data(), g.az = az.data();
    g.damping = damping.data();
    g.ox = ox.data(), g.oy = oy.data(), g.oz = oz.data();
    g.inverseMass = inverseMass.data(), g.defaultDamping = defaultDamping.data();
    g.lastForceTime = lastForceTime.data();
    g.clamped = clamped.data();
    g.color = color.data(), g.targetColor = targetColor.data(), g.initialColor = initialColor.data();
    for (int s = 0; s < kSlots; ++s) {
        const SpringSlot& slot = springs[s];
        g.slot[s] = {pullRest_[s].data(),     slot.stiffness.data(),     slot.damping.data(),
                     slotUniform_[s].uniform, slotUniform_[s].stiffness, slotUniform_[s].damping};
    }
    g.uniformPoints = pointsUniform_, g.uInverseMass = uInverseMass_, g.uDefaultDamping = uDefaultDamping_;
    g.n = count(), g.height = height_;
    g.ring = ring_.data(), g.ringMask = ringMask_;
    g.gateOpen = gateOpen, g.revert = revert, g.delay = delay, g.speed = speed, g.timeNow = timeNow;
    g.vertices = vertices, g.colors = colors;
    // A sleeping block's colours are already in the mesh buffer and stay what the speed makes them.
    if (colors != asleepColors_ || speed != asleepSpeed_) WakeAllColours();
    asleepColors_ = colors, asleepSpeed_ = speed;
    g.colourAsleep = colourAsleep_.data(), g.asleepDrift = asleepDrift_.data();
    g.pushes = pending_.data(), g.pushCount = static_cast<int>(pending_.size());
#if GLOOP_GRID_AVX2
    static const bool avx2 = gridsweep::HaveAvx2();
    if (avx2 && s_Avx2)
        gridsweep::SweepAvx2(g);
    else
        gridsweep::Sweep<gridsweep::Sse>(g);
#else
    gridsweep::Sweep<gridsweep::Sse>(g);
#endif
    pending_.clear();
    lo = g.lo, hi = g.hi;
}
#endif

// Springs of one slot that all share their numbers, and points that share their inverse mass and
// default damping, let the sweep use constants instead of reading per-spring arrays. The sweep's
// rest lengths are refreshed with them.
void VectorGridData::RefreshUniforms() {
    const int n = count();
    for (int s = 0; s < kSlots; ++s) {
        if (!slotUniformDirty_[s]) continue;
        slotUniformDirty_[s] = false;
        const SpringSlot& slot = springs[s];
        for (size_t i = 0; i < slot.rest.size(); ++i)
            pullRest_[s][i] = slot.active[i] ? slot.rest[i] : INFINITY;
        Uniform u;
        bool first = true;
        for (int i = 0; i < n && u.uniform; ++i) {
            if (!slot.active[i]) continue;
            if (first) {
                u.stiffness = slot.stiffness[i], u.damping = slot.damping[i];
                first = false;
            } else if (slot.stiffness[i] != u.stiffness || slot.damping[i] != u.damping) {
                u.uniform = false;
            }
        }
        slotUniform_[s] = u;
    }
    if (pointsUniformDirty_) {
        pointsUniformDirty_ = false;
        pointsUniform_ = n > 0;
        uInverseMass_ = n > 0 ? inverseMass[0] : 0.f;
        uDefaultDamping_ = n > 0 ? defaultDamping[0] : 0.f;
        for (int i = 1; i < n && pointsUniform_; ++i)
            pointsUniform_ = inverseMass[i] == uInverseMass_ && defaultDamping[i] == uDefaultDamping_;
    }
}

// ---------------------------------------------------------------------------------------------
// Mesh

Vector3 VectorGridData::SurfaceNormal(int i) const {
    const int vx0 = i / height_, vy0 = i % height_;
    auto at = [&](int x, int y) { return Load(px, py, pz, Index(x, y)); };
    Vector3 sum;
    // The cells whose corner [x, y] (x, y >= 1) is within one step up/right of the point.
    for (int x = vx0; x <= vx0 + 1; ++x)
        for (int y = vy0; y <= vy0 + 1; ++y) {
            if (x < 1 || y < 1 || x >= width_ || y >= height_) continue;
            const int tri[2][3][2] = {{{x - 1, y - 1}, {x - 1, y}, {x, y}},
                                      {{x, y}, {x, y - 1}, {x - 1, y - 1}}};
            for (const auto& t : tri) {
                bool touches = false;
                for (const auto& v : t) touches |= v[0] == vx0 && v[1] == vy0;
                if (!touches) continue;
                const Vector3 a = at(t[0][0], t[0][1]), b = at(t[1][0], t[1][1]), c = at(t[2][0], t[2][1]);
                sum += Vector3::Cross(b - a, c - a);
            }
        }
    return sum.normalized();
}

void VectorGridData::WriteMesh(Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi) const {
    const int n = count();
    if (n == 0) {
        lo = hi = Vector3{};
        return;
    }
    float minX = px[0], minY = py[0], minZ = pz[0], maxX = minX, maxY = minY, maxZ = minZ;
    for (int i = 0; i < n; ++i) {
        const float x = px[i], y = py[i], z = pz[i];
        vertices[i] = {x, y, z};
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    }
    std::memcpy(static_cast<void*>(colors), color.data(), sizeof(Color) * static_cast<size_t>(n));
    lo = {minX, minY, minZ};
    hi = {maxX, maxY, maxZ};
}

// ---------------------------------------------------------------------------------------------
// Touches

namespace {
struct Box {
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    void Add(const Box& o) {
        minX = std::min(minX, o.minX), maxX = std::max(maxX, o.maxX);
        minY = std::min(minY, o.minY), maxY = std::max(maxY, o.maxY);
    }
};

// The planar bounding box of the points [begin, end) of the x and y arrays.
Box BoxOf(const float* xs, const float* ys, int begin, int end) {
    Box box;
    int i = begin;
#if GLOOP_GRID_SSE
    __m128 lx = _mm_set1_ps(INFINITY), hx = _mm_set1_ps(-INFINITY), ly = lx, hy = hx;
    for (; i + 4 <= end; i += 4) {
        const __m128 x4 = _mm_loadu_ps(xs + i), y4 = _mm_loadu_ps(ys + i);
        lx = _mm_min_ps(lx, x4), hx = _mm_max_ps(hx, x4);
        ly = _mm_min_ps(ly, y4), hy = _mm_max_ps(hy, y4);
    }
    alignas(16) float a[4][4];
    _mm_store_ps(a[0], lx), _mm_store_ps(a[1], hx), _mm_store_ps(a[2], ly), _mm_store_ps(a[3], hy);
    for (int l = 0; l < 4; ++l) box.Add({a[0][l], a[1][l], a[2][l], a[3][l]});
#endif
    for (; i < end; ++i) box.Add({xs[i], xs[i], ys[i], ys[i]});
    return box;
}
}  // namespace

void VectorGridData::RefreshChunkBounds() {
    boundsDirty_ = false;
    for (int x = 0; x < width_; ++x) {
        Box column;
        for (int k = 0; k < chunksPerColumn_; ++k) {
            const int begin = Index(x, k * kBoundsChunk),
                      end = Index(x, std::min(height_, (k + 1) * kBoundsChunk));
            const Box chunk = BoxOf(px.data(), py.data(), begin, end);
            const size_t at = static_cast<size_t>(x * chunkStride_ + k);
            chunkMinX_[at] = chunk.minX, chunkMaxX_[at] = chunk.maxX;
            chunkMinY_[at] = chunk.minY, chunkMaxY_[at] = chunk.maxY;
            column.Add(chunk);
        }
        colMinX_[x] = column.minX, colMaxX_[x] = column.maxX, colMinY_[x] = column.minY,
        colMaxY_[x] = column.maxY;
    }
}

namespace {
// The smallest squared planar distance from c to a box, computed with the same float steps as a
// point's distance, so no point inside the box can come out nearer than this.
inline float BoxDistanceSquared(Vector3 c, float minX, float maxX, float minY, float maxY) {
    const float dx = c.x < minX ? minX - c.x : (c.x > maxX ? c.x - maxX : 0.f);
    const float dy = c.y < minY ? minY - c.y : (c.y > maxY ? c.y - maxY : 0.f);
    return dx * dx + dy * dy;
}
}  // namespace

#if GLOOP_GRID_SSE
namespace {
// Which of four boxes are nearer than reach to c in the grid plane, as bits: max(min - c, c - max, 0)
// is the scalar test's distance exactly.
inline int NearBoxes(const float* minX, const float* maxX, const float* minY, const float* maxY, __m128 cx,
                     __m128 cy, __m128 reach) {
    const __m128 zero = _mm_setzero_ps();
    const __m128 dx =
        _mm_max_ps(_mm_sub_ps(_mm_loadu_ps(minX), cx), _mm_max_ps(_mm_sub_ps(cx, _mm_loadu_ps(maxX)), zero));
    const __m128 dy =
        _mm_max_ps(_mm_sub_ps(_mm_loadu_ps(minY), cy), _mm_max_ps(_mm_sub_ps(cy, _mm_loadu_ps(maxY)), zero));
    return _mm_movemask_ps(_mm_cmplt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), reach));
}
}  // namespace
#endif

// The rows of the column from its first to its last chunk that may hold points nearer than
// sqrt(reachSquared) to c in the grid plane, as [begin, end) indexes (begin == end for none). A
// chunk between them that cannot be reached is scanned anyway: one run per column costs less
// than the unpredictable branches of cutting it up.
std::pair<int, int> VectorGridData::ReachableRows(int column, Vector3 c, float reachSquared) const {
    if (chunkStride_ > 64) return {Index(column, 0), Index(column, height_)};
    const int first = column * chunkStride_;
    uint64_t near = 0;
#if GLOOP_GRID_SSE
    const __m128 cx = _mm_set1_ps(c.x), cy = _mm_set1_ps(c.y), reach = _mm_set1_ps(reachSquared);
    for (int k = 0; k < chunkStride_; k += 4)
        near |=
            static_cast<uint64_t>(NearBoxes(&chunkMinX_[first + k], &chunkMaxX_[first + k],
                                            &chunkMinY_[first + k], &chunkMaxY_[first + k], cx, cy, reach))
            << k;
#else
    for (int k = 0; k < chunkStride_; ++k)
        if (BoxDistanceSquared(c, chunkMinX_[first + k], chunkMaxX_[first + k], chunkMinY_[first + k],
                               chunkMaxY_[first + k]) < reachSquared)
            near |= uint64_t{1} << k;
#endif
    if (near == 0) return {0, 0};
    const int lo = std::countr_zero(near), hi = 63 - std::countl_zero(near);
    return {Index(column, lo * kBoundsChunk), Index(column, std::min(height_, (hi + 1) * kBoundsChunk))};
}

// Calls run(begin, end) for each run of points (consecutive, within a column) that may hold
// points nearer than sqrt(reachSquared) to c in the grid plane.
template <class F>
void VectorGridData::ForEachReachableRun(Vector3 c, float reachSquared, F&& run) {
    if (boundsDirty_) RefreshChunkBounds();
    auto runRows = [&](std::pair<int, int> rows) {
        if (rows.first < rows.second) run(rows.first, rows.second);
    };
    int x = 0;
#if GLOOP_GRID_SSE
    const __m128 cx = _mm_set1_ps(c.x), cy = _mm_set1_ps(c.y), reach = _mm_set1_ps(reachSquared);
    for (; x + 4 <= width_; x += 4)
        for (int near = NearBoxes(&colMinX_[x], &colMaxX_[x], &colMinY_[x], &colMaxY_[x], cx, cy, reach);
             near; near &= near - 1)
            runRows(ReachableRows(x + __builtin_ctz(static_cast<unsigned>(near)), c, reachSquared));
#endif
    for (; x < width_; ++x)
        if (BoxDistanceSquared(c, colMinX_[x], colMaxX_[x], colMinY_[x], colMaxY_[x]) < reachSquared)
            runRows(ReachableRows(x, c, reachSquared));
}

void VectorGridData::AddGridForce(Vector3 c, Vector3 q, float force, float radius, Color col, bool hasColor,
                                  float timeNow) {
    if (empty()) return;
#if GLOOP_GRID_SSE
    // Where the next frame runs the sweep, the push waits for it (see Settle).
    if (s_FastKernels && CanonicalSprings()) {
        if (pending_.size() == static_cast<size_t>(kMaxPendingPushes)) Settle();
        pending_.push_back({c, q, force, radius, timeNow, col, hasColor});
        return;
    }
#endif
    FlushSubnormals flush;
    ApplyPush(c, q, force, radius, col, hasColor, timeNow);
}

void VectorGridData::ApplyPendingPushes() {
    FlushSubnormals flush;  // the float mode of the sweep, which applies most pushes
    for (const GridPush& p : pending_) ApplyPush(p.c, p.q, p.force, p.radius, p.color, p.hasColor, p.timeNow);
    pending_.clear();
}

void VectorGridData::ApplyPush(Vector3 c, Vector3 q, float force, float radius, Color col, bool hasColor,
                               float timeNow) {
    if (!s_FastKernels) {
        for (int i = 0; i < count(); ++i) ForceOnPoint(i, c, q, force, radius, col, hasColor, timeNow);
        return;
    }
#if GLOOP_GRID_SSE
    GridForceArgs a{px.data(),
                    py.data(),
                    pz.data(),
                    inverseMass.data(),
                    ax.data(),
                    ay.data(),
                    az.data(),
                    damping.data(),
                    lastForceTime.data(),
                    targetColor.data(),
                    {c, q, force, radius, timeNow, col, hasColor},
                    nullptr,
                    0,
                    colourAsleep_.data()};
    // The reachable columns first, then one pass over all of them.
    runs_.clear();
    ForEachReachableRun(c, radius, [&](int begin, int end) { runs_.push_back({begin, end}); });
    a.runs = runs_.data(), a.runCount = static_cast<int>(runs_.size());
#if GLOOP_GRID_AVX2
    static const bool avx2 = gridsweep::HaveAvx2();
    if (avx2 && s_Avx2) return gridsweep::ForceRunsAvx2(a);
#endif
    gridsweep::ForceRuns<gridsweep::Sse>(a);
#else
    ForEachReachableRun(c, radius, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) ForceOnPoint(i, c, q, force, radius, col, hasColor, timeNow);
    });
#endif
}

void VectorGridData::ForceOnPoint(int i, Vector3 c, Vector3 q, float force, float radius, Color col,
                                  bool hasColor, float timeNow) {
    const float dx = c.x - px[i], dy = c.y - py[i];
    const float d2 = dx * dx + dy * dy;
    if (!(d2 < radius)) return;
    const float w = radius - d2;
    Vector3 dir{q.x - c.x, q.y - c.y, -w};
    if (std::fabs(pz[i]) > 2.f) dir.z = 0;
    const float m = dir.magnitude();
    const Vector3 n = m > 1e-5f ? dir * (1.f / m) : Vector3{};  // normalised, one division
    damping[i] *= 0.6f;
    Store(ax, ay, az, i, Load(ax, ay, az, i) + n * w * force * inverseMass[i]);
    lastForceTime[i] = timeNow;
    if (hasColor) {
        Paint(targetColor[i], col, w);
        ColoursChanged(i);
    }
}

// The push's paint: each channel moves w * 7 of its way to the touch colour. Past w = 2/7 that
// overshoots by more than the distance itself, so a point held under the finger's centre would
// swing ever wider (2.5 times a frame) until it became infinite; the channels are kept within
// [kPaintMin, kPaintMax], where an overshoot still shows but cannot run away.
void VectorGridData::Paint(Color& t, Color col, float w) {
    t.r = std::clamp(t.r + (col.r - t.r) * w * 7.f, kPaintMin, kPaintMax);
    t.g = std::clamp(t.g + (col.g - t.g) * w * 7.f, kPaintMin, kPaintMax);
    t.b = std::clamp(t.b + (col.b - t.b) * w * 7.f, kPaintMin, kPaintMax);
}

void VectorGridData::AddGridColor(Vector3 c, float radius, Color col) {
    Settle();
    if (empty()) return;
    const float inv = radius > 0 ? 1.f / radius : 0.f;
    if (!s_FastKernels) {
        for (int i = 0; i < count(); ++i) ColorOnPoint(i, c, radius, inv, col);
        return;
    }
    ForEachReachableRun(c, radius * radius, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) ColorOnPoint(i, c, radius, inv, col);
    });
}

void VectorGridData::ColorOnPoint(int i, Vector3 c, float radius, float inv, Color col) {
    const Vector3 p = Load(px, py, pz, i);
    if (!((c - p).sqrMagnitude() < radius * radius)) return;
    const float w = 1.f - inv * (p - c).magnitude();
    Color& t = targetColor[i];
    t.r += (col.r - t.r) * w;
    t.g += (col.g - t.g) * w;
    t.b += (col.b - t.b) * w;
    ColoursChanged(i);
}
