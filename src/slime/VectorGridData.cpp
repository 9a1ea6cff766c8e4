#include "slime/VectorGridData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "slime/VectorGridSpring.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define GLOOP_GRID_SSE 1
#endif

namespace {
constexpr float kMinVelocity = 0.000001f;

#if GLOOP_GRID_SSE
inline __m128 Select(__m128 mask, __m128 a, __m128 b) {  // mask ? a : b
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

// The four-lane SqrtFast: the same operations in the same order as the scalar one.
inline __m128 SqrtFast4(__m128 z) {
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
inline __m128 UnclampedMask(const uint8_t* clamped) {
    int32_t four;
    std::memcpy(&four, clamped, 4);
    __m128i bytes = _mm_cvtsi32_si128(four);
    __m128i words = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    __m128i dwords = _mm_unpacklo_epi16(words, _mm_setzero_si128());
    return _mm_castsi128_ps(_mm_cmpeq_epi32(dwords, _mm_setzero_si128()));
}
#endif

inline Vector3 Load(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& z, int i) {
    return {x[i], y[i], z[i]};
}
inline void Store(std::vector<float>& x, std::vector<float>& y, std::vector<float>& z, int i, Vector3 v) {
    x[i] = v.x;
    y[i] = v.y;
    z[i] = v.z;
}
}  // namespace

void VectorGridData::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t n = static_cast<size_t>(count());
    for (auto* a : {&px, &py, &pz, &ox, &oy, &oz, &vx, &vy, &vz, &ax, &ay, &az, &inverseMass, &damping,
                    &defaultDamping, &lastForceTime})
        a->assign(n, 0.f);
    color.assign(n, Color{});
    initialColor.assign(n, Color{});
    targetColor.assign(n, Color{});
    clamped.assign(n + 4, 0);  // padded so the four-lane clamp read never leaves the array
    effect.assign(n, Ref<GameObject>{});
    decorated_.clear();
    for (int s = 0; s < kSlots; ++s) {
        SpringSlot& slot = springs[s];
        slot.p1.assign(n, -1);
        slot.p2.assign(n, -1);
        slot.type.assign(n, s);
        slot.stiffness.assign(n, 0.f);
        slot.damping.assign(n, 0.f);
        slot.rest.assign(n, 0.f);
        slot.active.assign(n, 0);
    }
    nonCanonicalSprings_ = 0;
    // Pulls that no spring writes stay zero: the pads and the last column's Right slots.
    for (auto* a : {&rfx_, &rfy_, &rfz_}) a->assign(n + static_cast<size_t>(height_), 0.f);
    for (auto* a : {&ufx_, &ufy_, &ufz_}) a->assign(n + 1, 0.f);
    chunksPerColumn_ = (height_ + kChunkRows - 1) / kChunkRows;
    const size_t chunks = static_cast<size_t>(width_) * chunksPerColumn_;
    for (auto* a : {&chunkMinX_, &chunkMaxX_, &chunkMinY_, &chunkMaxY_}) a->assign(chunks, 0.f);
    for (auto* a : {&colMinX_, &colMaxX_, &colMinY_, &colMaxY_}) a->assign(static_cast<size_t>(width_), 0.f);
    boundsDirty_ = true;
}

void VectorGridData::InitPoint(int i, Vector3 position, float mass, float velocityDamping, Color c) {
    Store(px, py, pz, i, position);
    Store(ox, oy, oz, i, position);
    color[i] = initialColor[i] = targetColor[i] = c;
    if (mass > 0) inverseMass[i] = 1.f / mass;
    damping[i] = defaultDamping[i] = velocityDamping;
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
    SpringSlot& s = springs[slot];
    nonCanonicalSprings_ -= !IsCanonical(owner, slot);
    s.p1[owner] = p1;
    s.p2[owner] = p2;
    s.type[owner] = type;
    s.stiffness[owner] = stiffness;
    s.damping[owner] = damp;
    s.rest[owner] = rest;
    s.active[owner] = (p1 >= 0 && p2 >= 0) ? -1 : 0;
    nonCanonicalSprings_ += !IsCanonical(owner, slot);
}

void VectorGridData::UpdateSpring(int owner, int slot, bool gateOpen) {
    const SpringSlot& s = springs[slot];
    if (!gateOpen || !s.active[owner]) return;
    const int a = s.p1[owner], b = s.p2[owner];
    const bool anchor = s.type[owner] == static_cast<int>(VectorGridSpring::GridSpringType::OriginalPosition);
    const Vector3 pb = Load(px, py, pz, b);
    const Vector3 delta = (anchor ? Load(ox, oy, oz, a) : Load(px, py, pz, a)) - pb;
    const float rest = s.rest[owner];
    if (delta.sqrMagnitude() <= rest * rest) return;  // springs only pull
    const float length = VectorGridSpring::SqrtFast(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const Vector3 direction = length > 0 ? delta / length : Vector3{};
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
    MovePoint(i);
    EaseColor(i, revert, delay, speed, timeNow);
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
    Store(px, py, pz, i, p);
    boundsDirty_ = true;
}

void VectorGridData::SetEffect(int i, Ref<GameObject> decoration) {
    const bool had = static_cast<bool>(effect[i].get()) || std::find(decorated_.begin(), decorated_.end(), i) != decorated_.end();
    effect[i] = decoration;
    if (decoration && !had) decorated_.push_back(i);
    if (!decoration) decorated_.erase(std::remove(decorated_.begin(), decorated_.end(), i), decorated_.end());
}

void VectorGridData::ClearEffects() {
    for (int i : decorated_) effect[i] = nullptr;
    decorated_.clear();
}

// ---------------------------------------------------------------------------------------------
// Spring pass

void VectorGridData::SpringPass(bool gateOpen) {
    if (!gateOpen || empty()) return;
    if (!s_FastKernels || nonCanonicalSprings_ > 0) {
        const int n = count();
        for (int i = 0; i < n; ++i)
            for (int s = 0; s < kSlots; ++s) UpdateSpring(i, s, true);
        return;
    }
    NeighbourForces(0, height_, rfx_.data() + height_, rfy_.data() + height_, rfz_.data() + height_);
    NeighbourForces(1, 1, ufx_.data() + 1, ufy_.data() + 1, ufz_.data() + 1);
    AccumulateSpringForces();
}

// Pull of every spring in `slot` (whose far end is `offset` points on), written to f[owner];
// springs that are missing or slack write zero.
void VectorGridData::NeighbourForces(int slot, int offset, float* fx, float* fy, float* fz) const {
    const SpringSlot& s = springs[slot];
    const int n = count() - offset;
    int i = 0;
#if GLOOP_GRID_SSE
    for (; i + 4 <= n; i += 4) {
        const int j = i + offset;
        __m128 dx = _mm_sub_ps(_mm_loadu_ps(&px[i]), _mm_loadu_ps(&px[j]));
        __m128 dy = _mm_sub_ps(_mm_loadu_ps(&py[i]), _mm_loadu_ps(&py[j]));
        __m128 dz = _mm_sub_ps(_mm_loadu_ps(&pz[i]), _mm_loadu_ps(&pz[j]));
        __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        __m128 rest = _mm_loadu_ps(&s.rest[i]);
        __m128 pulls = _mm_and_ps(_mm_cmpgt_ps(d2, _mm_mul_ps(rest, rest)),
                                  _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&s.active[i]))));
        if (_mm_movemask_ps(pulls) == 0) {
            _mm_storeu_ps(&fx[i], _mm_setzero_ps());
            _mm_storeu_ps(&fy[i], _mm_setzero_ps());
            _mm_storeu_ps(&fz[i], _mm_setzero_ps());
            continue;
        }
        __m128 len = SqrtFast4(d2);
        __m128 positive = _mm_cmpgt_ps(len, _mm_setzero_ps());
        __m128 stretch = _mm_sub_ps(len, rest);
        __m128 k = _mm_loadu_ps(&s.stiffness[i]);
        __m128 c = _mm_loadu_ps(&s.damping[i]);
        auto axis = [&](__m128 d, const float* v, float* out) {
            // A zero-length spring has no direction (0) but its damping still acts.
            __m128 dir = _mm_and_ps(positive, _mm_div_ps(d, len));
            __m128 dv = _mm_sub_ps(_mm_loadu_ps(v + j), _mm_loadu_ps(v + i));
            __m128 f = _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(dir, stretch), k), _mm_mul_ps(dv, c));
            _mm_storeu_ps(out + i, _mm_and_ps(pulls, f));
        };
        axis(dx, vx.data(), fx);
        axis(dy, vy.data(), fy);
        axis(dz, vz.data(), fz);
    }
#endif
    for (; i < n; ++i) {
        const int j = i + offset;
        fx[i] = fy[i] = fz[i] = 0.f;
        if (!s.active[i]) continue;
        const Vector3 delta = Load(px, py, pz, i) - Load(px, py, pz, j);
        const float rest = s.rest[i];
        if (delta.sqrMagnitude() <= rest * rest) continue;
        const float length = VectorGridSpring::SqrtFast(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        const Vector3 direction = length > 0 ? delta / length : Vector3{};
        const Vector3 f = direction * (length - rest) * s.stiffness[i] -
                          (Load(vx, vy, vz, j) - Load(vx, vy, vz, i)) * s.damping[i];
        fx[i] = f.x;
        fy[i] = f.y;
        fz[i] = f.z;
    }
}

// Adds the stored Right/Up pulls and each point's anchor pull to the accelerations, in the order a
// point-by-point pass would: left neighbour's Right (+), lower neighbour's Up (+), own Right (-),
// own Up (-), own anchor (+).
void VectorGridData::AccumulateSpringForces() {
    const SpringSlot& anchor = springs[2];
    const int n = count(), h = height_;
    int j = 0;
#if GLOOP_GRID_SSE
    for (; j + 4 <= n; j += 4) {
        __m128 inv = _mm_loadu_ps(&inverseMass[j]);
        __m128 dx = _mm_sub_ps(_mm_loadu_ps(&ox[j]), _mm_loadu_ps(&px[j]));
        __m128 dy = _mm_sub_ps(_mm_loadu_ps(&oy[j]), _mm_loadu_ps(&py[j]));
        __m128 dz = _mm_sub_ps(_mm_loadu_ps(&oz[j]), _mm_loadu_ps(&pz[j]));
        __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        __m128 rest = _mm_loadu_ps(&anchor.rest[j]);
        __m128 pulls =
            _mm_and_ps(_mm_cmpgt_ps(d2, _mm_mul_ps(rest, rest)),
                       _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&anchor.active[j]))));
        __m128 len = SqrtFast4(d2);
        __m128 positive = _mm_cmpgt_ps(len, _mm_setzero_ps());
        __m128 stretch = _mm_sub_ps(len, rest);
        __m128 k = _mm_loadu_ps(&anchor.stiffness[j]);
        __m128 c = _mm_loadu_ps(&anchor.damping[j]);
        auto axis = [&](__m128 d, const std::vector<float>& v, std::vector<float>& a, const std::vector<float>& rf,
                        const std::vector<float>& uf) {
            __m128 acc = _mm_loadu_ps(&a[j]);
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm_loadu_ps(&rf[j]), inv));
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm_loadu_ps(&uf[j]), inv));
            acc = _mm_sub_ps(acc, _mm_mul_ps(_mm_loadu_ps(&rf[j + h]), inv));
            acc = _mm_sub_ps(acc, _mm_mul_ps(_mm_loadu_ps(&uf[j + 1]), inv));
            __m128 dir = _mm_and_ps(positive, _mm_div_ps(d, len));
            __m128 f = _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(dir, stretch), k), _mm_mul_ps(_mm_loadu_ps(&v[j]), c));
            acc = _mm_add_ps(acc, _mm_mul_ps(_mm_and_ps(pulls, f), inv));
            _mm_storeu_ps(&a[j], acc);
        };
        axis(dx, vx, ax, rfx_, ufx_);
        axis(dy, vy, ay, rfy_, ufy_);
        axis(dz, vz, az, rfz_, ufz_);
    }
#endif
    for (; j < n; ++j) {
        const float inv = inverseMass[j];
        Vector3 a = Load(ax, ay, az, j);
        a = a + Vector3{rfx_[j], rfy_[j], rfz_[j]} * inv;
        a = a + Vector3{ufx_[j], ufy_[j], ufz_[j]} * inv;
        a = a - Vector3{rfx_[j + h], rfy_[j + h], rfz_[j + h]} * inv;
        a = a - Vector3{ufx_[j + 1], ufy_[j + 1], ufz_[j + 1]} * inv;
        Store(ax, ay, az, j, a);
        UpdateSpring(j, 2, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Point pass

void VectorGridData::PointPass(bool revert, float delay, float speed, float timeNow) {
    if (empty()) return;
    boundsDirty_ = true;
    if (!s_FastKernels) {
        const int n = count();
        for (int i = 0; i < n; ++i) UpdatePoint(i, revert, delay, speed, timeNow);
        return;
    }
    PointPassFast(revert, delay, speed, timeNow);
}

void VectorGridData::PointPassFast(bool revert, float delay, float speed, float timeNow) {
    const int n = count();
    int i = 0;
#if GLOOP_GRID_SSE
    const __m128 minVelocity = _mm_set1_ps(kMinVelocity);
    for (; i + 4 <= n; i += 4) {
        __m128 free = UnclampedMask(&clamped[i]);
        __m128 v[3], a[3];
        float* vel[3] = {&vx[i], &vy[i], &vz[i]};
        float* acc[3] = {&ax[i], &ay[i], &az[i]};
        float* pos[3] = {&px[i], &py[i], &pz[i]};
        for (int k = 0; k < 3; ++k) {
            a[k] = _mm_loadu_ps(acc[k]);
            v[k] = _mm_add_ps(_mm_loadu_ps(vel[k]), a[k]);
            _mm_storeu_ps(pos[k], Select(free, _mm_add_ps(_mm_loadu_ps(pos[k]), v[k]), _mm_loadu_ps(pos[k])));
            _mm_storeu_ps(acc[k], _mm_andnot_ps(free, a[k]));
        }
        __m128 sq = _mm_add_ps(_mm_add_ps(_mm_mul_ps(v[0], v[0]), _mm_mul_ps(v[1], v[1])), _mm_mul_ps(v[2], v[2]));
        __m128 moving = _mm_andnot_ps(_mm_cmplt_ps(sq, minVelocity), free);
        __m128 d = _mm_loadu_ps(&damping[i]);
        for (int k = 0; k < 3; ++k)
            _mm_storeu_ps(vel[k], Select(free, _mm_and_ps(moving, _mm_mul_ps(v[k], d)), _mm_loadu_ps(vel[k])));
        _mm_storeu_ps(&damping[i], Select(free, _mm_loadu_ps(&defaultDamping[i]), d));
    }
    for (; i < n; ++i) MovePoint(i);
    // Colours: one four-channel vector per point.
    const __m128 tenth = _mm_set1_ps(0.1f);
    const __m128 t = _mm_set1_ps(Mathf::Clamp01(speed));
    for (int p = 0; p < n; ++p) {
        float* target = &targetColor[p].r;
        __m128 tc = _mm_loadu_ps(target);
        if (revert && (timeNow - lastForceTime[p]) > delay) {
            tc = _mm_add_ps(tc, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&initialColor[p].r), tc), t));
            _mm_storeu_ps(target, tc);
        }
        float* c = &color[p].r;
        __m128 cc = _mm_loadu_ps(c);
        _mm_storeu_ps(c, _mm_add_ps(cc, _mm_mul_ps(_mm_sub_ps(tc, cc), tenth)));
    }
#else
    for (; i < n; ++i) UpdatePoint(i, revert, delay, speed, timeNow);
#endif
}

// ---------------------------------------------------------------------------------------------
// Mesh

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

void VectorGridData::RefreshChunkBounds() {
    boundsDirty_ = false;
    for (int x = 0; x < width_; ++x) {
        float cMinX = INFINITY, cMaxX = -INFINITY, cMinY = INFINITY, cMaxY = -INFINITY;
        for (int c = 0; c < chunksPerColumn_; ++c) {
            const int begin = Index(x, c * kChunkRows), end = Index(x, std::min((c + 1) * kChunkRows, height_));
            float minX = px[begin], maxX = minX, minY = py[begin], maxY = minY;
            for (int i = begin + 1; i < end; ++i) {
                minX = std::min(minX, px[i]), maxX = std::max(maxX, px[i]);
                minY = std::min(minY, py[i]), maxY = std::max(maxY, py[i]);
            }
            const int k = x * chunksPerColumn_ + c;
            chunkMinX_[k] = minX, chunkMaxX_[k] = maxX, chunkMinY_[k] = minY, chunkMaxY_[k] = maxY;
            cMinX = std::min(cMinX, minX), cMaxX = std::max(cMaxX, maxX);
            cMinY = std::min(cMinY, minY), cMaxY = std::max(cMaxY, maxY);
        }
        colMinX_[x] = cMinX, colMaxX_[x] = cMaxX, colMinY_[x] = cMinY, colMaxY_[x] = cMaxY;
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

// Calls run(begin, end) for the runs of points that may lie nearer than sqrt(reachSquared) to c in
// the grid plane; neighbouring runs of one column are merged.
template <class F> void VectorGridData::ForEachReachableRun(Vector3 c, float reachSquared, F&& run) {
    if (boundsDirty_) RefreshChunkBounds();
    for (int x = 0; x < width_; ++x) {
        if (!(BoxDistanceSquared(c, colMinX_[x], colMaxX_[x], colMinY_[x], colMaxY_[x]) < reachSquared)) continue;
        int open = -1;
        for (int ch = 0; ch < chunksPerColumn_; ++ch) {
            const int k = x * chunksPerColumn_ + ch;
            const bool near = BoxDistanceSquared(c, chunkMinX_[k], chunkMaxX_[k], chunkMinY_[k], chunkMaxY_[k]) <
                              reachSquared;
            if (near && open < 0) open = ch;
            if (!near && open >= 0) {
                run(Index(x, open * kChunkRows), Index(x, ch * kChunkRows));
                open = -1;
            }
        }
        if (open >= 0) run(Index(x, open * kChunkRows), Index(x, height_));
    }
}

void VectorGridData::AddGridForce(Vector3 c, Vector3 q, float force, float radius, Color col, bool hasColor,
                                  float timeNow) {
    if (empty()) return;
    if (!s_FastKernels) {
        for (int i = 0; i < count(); ++i) ForceOnPoint(i, c, q, force, radius, col, hasColor, timeNow);
        return;
    }
    ForEachReachableRun(c, radius, [&](int begin, int end) {
        ForceOnRange(begin, end, c, q, force, radius, col, hasColor, timeNow);
    });
}

void VectorGridData::ForceOnPoint(int i, Vector3 c, Vector3 q, float force, float radius, Color col,
                                  bool hasColor, float timeNow) {
    const float dx = c.x - px[i], dy = c.y - py[i];
    const float d2 = dx * dx + dy * dy;
    if (!(d2 < radius)) return;
    const float w = radius - d2;
    Vector3 dir{q.x - c.x, q.y - c.y, -w};
    if (std::fabs(pz[i]) > 2.f) dir.z = 0;
    const Vector3 n = dir.normalized();
    damping[i] *= 0.6f;
    Store(ax, ay, az, i, Load(ax, ay, az, i) + n * w * force * inverseMass[i]);
    lastForceTime[i] = timeNow;
    if (hasColor) {
        Color& t = targetColor[i];
        t.r += (col.r - t.r) * w * 7.f;
        t.g += (col.g - t.g) * w * 7.f;
        t.b += (col.b - t.b) * w * 7.f;
    }
}

void VectorGridData::ForceOnRange(int begin, int end, Vector3 c, Vector3 q, float force, float radius, Color col,
                                  bool hasColor, float timeNow) {
    int i = begin;
#if GLOOP_GRID_SSE
    const __m128 cx = _mm_set1_ps(c.x), cy = _mm_set1_ps(c.y), r = _mm_set1_ps(radius);
    const __m128 dirX = _mm_set1_ps(q.x - c.x), dirY = _mm_set1_ps(q.y - c.y);
    const __m128 sign = _mm_set1_ps(-0.f), two = _mm_set1_ps(2.f), tiny = _mm_set1_ps(1e-5f);
    const __m128 f = _mm_set1_ps(force), soft = _mm_set1_ps(0.6f), now = _mm_set1_ps(timeNow);
    const __m128 dirXY = _mm_add_ps(_mm_mul_ps(dirX, dirX), _mm_mul_ps(dirY, dirY));
    for (; i + 4 <= end; i += 4) {
        __m128 dx = _mm_sub_ps(cx, _mm_loadu_ps(&px[i]));
        __m128 dy = _mm_sub_ps(cy, _mm_loadu_ps(&py[i]));
        __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        __m128 hit = _mm_cmplt_ps(d2, r);
        const int hits = _mm_movemask_ps(hit);
        if (hits == 0) continue;
        __m128 w = _mm_sub_ps(r, d2);
        __m128 deep = _mm_cmpgt_ps(_mm_andnot_ps(sign, _mm_loadu_ps(&pz[i])), two);
        __m128 dirZ = _mm_andnot_ps(deep, _mm_xor_ps(w, sign));
        __m128 m = _mm_sqrt_ps(_mm_add_ps(dirXY, _mm_mul_ps(dirZ, dirZ)));
        __m128 long_ = _mm_cmpgt_ps(m, tiny);
        __m128 inv = _mm_loadu_ps(&inverseMass[i]);
        auto push = [&](__m128 dir, float* acc) {
            __m128 n = _mm_and_ps(long_, _mm_div_ps(dir, m));
            __m128 add = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(n, w), f), inv);
            __m128 old = _mm_loadu_ps(acc);
            _mm_storeu_ps(acc, Select(hit, _mm_add_ps(old, add), old));
        };
        push(dirX, &ax[i]);
        push(dirY, &ay[i]);
        push(dirZ, &az[i]);
        __m128 d = _mm_loadu_ps(&damping[i]);
        _mm_storeu_ps(&damping[i], Select(hit, _mm_mul_ps(d, soft), d));
        _mm_storeu_ps(&lastForceTime[i], Select(hit, now, _mm_loadu_ps(&lastForceTime[i])));
        if (!hasColor) continue;
        alignas(16) float wl[4];
        _mm_store_ps(wl, w);
        for (int k = 0; k < 4; ++k) {
            if (!(hits & (1 << k))) continue;
            Color& t = targetColor[i + k];
            t.r += (col.r - t.r) * wl[k] * 7.f;
            t.g += (col.g - t.g) * wl[k] * 7.f;
            t.b += (col.b - t.b) * wl[k] * 7.f;
        }
    }
#endif
    for (; i < end; ++i) ForceOnPoint(i, c, q, force, radius, col, hasColor, timeNow);
}

void VectorGridData::AddGridColor(Vector3 c, float radius, Color col) {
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
}
