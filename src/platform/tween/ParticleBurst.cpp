/*
 * Simulates and draws bursts of short-lived sprite particles. Play seeds the random generator if
 * nothing is in flight and has Emit fill particles_; Update then moves, ages and removes them and
 * throws the next burst while looping, and Render turns each survivor into one screen-space quad.
 * All randomness comes from rng_, so the order of the draws in Emit is part of what a given seed
 * produces.
 */
#include "platform/tween/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"

namespace {
// Caps a scene's particle count so a slip in the data cannot stall a frame.
constexpr int kMaxParticles = 2000;
}  // namespace

// Leaves loop, interval, radius, playOnAwake and seed as they were. The other motion and look
// settings are overwritten, so tweaks to them belong after this call.
void ParticleBurst::ApplyPreset(ParticlePreset preset) {
    if (preset == ParticlePreset::Sparkles) {
        presetSprite_ = "Sparkle";
        colors = {{1, 1, 1, 1}, {1, 0.95f, 0.6f, 1}, {1, 0.8f, 0.95f, 1}, {0.75f, 0.95f, 1, 1}};
        count = 24, speedMin = 1.f, speedMax = 3.f, direction = 90.f, spread = 360.f, gravity = 0.f;
        drag = 1.5f, lifetimeMin = 0.5f, lifetimeMax = 1.f, sizeMin = 0.3f, sizeMax = 0.6f;
        spinMin = -90.f, spinMax = 90.f, shrink = true, fade = true, blend = BlendMode::Additive;
    } else {
        presetSprite_ = "Confetti";
        colors = {{1, 0.42f, 0.62f, 1},
                  {1, 0.82f, 0.3f, 1},
                  {0.45f, 0.85f, 0.7f, 1},
                  {0.5f, 0.7f, 1, 1},
                  {0.78f, 0.6f, 1, 1}};
        count = 60, speedMin = 4.f, speedMax = 8.f, direction = 90.f, spread = 70.f, gravity = 6.f;
        drag = 0.8f, lifetimeMin = 1.6f, lifetimeMax = 2.4f, sizeMin = 0.15f, sizeMax = 0.28f;
        spinMin = -360.f, spinMax = 360.f, shrink = false, fade = true, blend = BlendMode::Alpha;
    }
}

void ParticleBurst::Start() {
    if (playOnAwake) Play();
}

void ParticleBurst::Play() {
    if (!sprite && presetSprite_) sprite = Resources::LoadSprite(presetSprite_);  // logged once if missing
    // Reseeding only from idle makes a replay repeat the same burst, while a Play during flight
    // continues the sequence instead of stacking identical particles on the first ones.
    if (particles_.empty() && !emitting_) rng_.seed(seed);
    emitting_ = true;
    Emit();
    untilNextBurst_ = interval;
}

void ParticleBurst::Stop() {
    emitting_ = false;
    particles_.clear();
}

void ParticleBurst::OnDisable() {
    Stop();
}

float ParticleBurst::Range(float lo, float hi) {
    // The negated test also catches NaN. Equal or reversed bounds give `lo` without drawing from
    // rng_, so opening up a fixed range shifts every later draw.
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void ParticleBurst::Emit() {
    Vector3 origin = transform->position();
    // The cap counts live particles, not one burst: with 1990 in flight and a count of 24, only 10
    // are made. A negative count gives none. The upper bound cannot go below zero, as particles
    // are added only here.
    int n = std::clamp(count, 0, kMaxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < n; ++i) {
        Particle p;
        // Half the spread falls on each side of the direction: 90 with a spread of 70 gives angles
        // from 55 to 125 degrees.
        float angle = (direction + Range(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
        // The square root spreads the starts evenly over the disc's area; without it they would
        // crowd the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of
        // the area.
        float at = Range(0, Mathf::PI * 2), r = radius * std::sqrt(Range(0, 1));
        p.position = origin + Vector3(std::cos(at) * r, std::sin(at) * r, 0);
        p.velocity = Vector3(std::cos(angle), std::sin(angle), 0) * Range(speedMin, speedMax);
        p.color = colors.empty() ? Color::white()
                                 : colors[std::uniform_int_distribution<size_t>(0, colors.size() - 1)(rng_)];
        p.size = Range(sizeMin, sizeMax);
        p.rotation = Range(0, 360);
        p.spin = Range(spinMin, spinMax);
        // Keeps the divisions by lifetime in Shade and Render away from zero.
        p.lifetime = std::max(Range(lifetimeMin, lifetimeMax), 0.01f);
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    float dt = Time::deltaTime;
    // Clamped so that a long frame stops a particle instead of reversing it: a drag of 1.5 keeps
    // 0.85 of the speed over 0.1 s, and 0 rather than -0.5 over a full second.
    float keep = std::max(0.f, 1.f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + Vector3(0, -gravity * dt, 0);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Slack for sixty 1/60 s steps not adding up to exactly one second.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; });
    if (!emitting_) return;
    // A single burst stops emitting on the first update after Play; isPlaying stays true until its
    // last particle expires.
    if (!loop) {
        emitting_ = false;
        return;
    }
    untilNextBurst_ -= dt;
    if (untilNextBurst_ <= 1e-6f) {
        Emit();
        // Adding to the countdown carries the overshoot along: at -0.01 with an interval of 1, the
        // next wait is 0.99 s. The floor keeps a zero or negative interval from leaving the
        // countdown stuck below zero.
        untilNextBurst_ += std::max(interval, 0.05f);
    }
}

Color ParticleBurst::Shade(const Particle& p) const {
    Color c = p.color;
    if (material) c = c * material->color;
    if (fade) c.a *= 1.f - p.age / p.lifetime;
    return c;
}

void ParticleBurst::Render(const Camera& camera) {
    if (particles_.empty()) return;
    // World units to pixels at the burst's depth, measured along the camera's up axis.
    Vector3 anchor = transform->position();
    Vector3 a = camera.WorldToScreenPoint(anchor);
    Vector3 b = camera.WorldToScreenPoint(anchor + camera.transform->up());
    float pixelsPerUnit = (Vector2(b) - Vector2(a)).magnitude();
    // Rejects zero, NaN and infinity before they reach the vertices. This one scale serves the
    // whole burst, so particles nearer or farther than the object are not resized individually.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect uv = texture ? sprite->uv() : Rect{0, 0, 1, 1};
    float aspect = texture && sprite->rect.height > 0 ? sprite->rect.width / sprite->rect.height : 1.f;
    float height = static_cast<float>(Graphics::ScreenHeight());
    for (const Particle& p : particles_) {
        float life = 1.f - p.age / p.lifetime;
        float h = p.size * (shrink ? life : 1.f) * pixelsPerUnit, w = h * aspect;
        if (h <= 0.f) continue;
        Vector3 s = camera.WorldToScreenPoint(p.position);
        // Screen points have y running up, while the quad is placed with y running down, hence the
        // flip.
        DrawQuad(texture, {s.x, height - s.y}, {w, h}, p.rotation, Shade(p), uv);
    }
}

// A quad centred on `centre` (screen pixels, y down), turned by `degrees` counter-clockwise on screen.
void ParticleBurst::DrawQuad(const Texture* texture, Vector2 centre, Vector2 size, float degrees, Color color,
                             Rect uv) const {
    // With y down a positive angle would turn clockwise, so it is negated. At 90 degrees c is 0
    // and s is -1, which takes the offset (1, 0) to (0, -1), straight up on screen.
    float a = -degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    const Vector2 corners[4] = {{-size.x / 2, -size.y / 2},
                                {size.x / 2, -size.y / 2},
                                {size.x / 2, size.y / 2},
                                {-size.x / 2, size.y / 2}};
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    Vertex2D v[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 d = corners[i];
        v[i] = {{centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c}, color, uvs[i]};
    }
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Graphics::DrawTriangles(texture, v, 4, kQuad, 6, blend);
}
