#pragma once
// A burst of small sprite particles (sparkles, confetti) thrown out from the object: each flies at a
// random speed and direction within a cone, falls with gravity, spins, and shrinks or fades out over
// its life. Play() throws a burst (and, with `loop`, another every `interval` seconds); Stop() ends
// it at once. Particles live in world space, so moving the object after a burst leaves them where
// they flew. It draws as a world renderer; to show over the interface, put the object on a layer
// that a camera-mode canvas draws above itself (Canvas::worldLayers).

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

enum class ParticlePreset { Sparkles, Confetti };

class ParticleBurst : public Cloneable<ParticleBurst, Renderer> {
  public:
    std::shared_ptr<Sprite> sprite;             // null: plain coloured squares
    std::vector<Color> colors{Color::white()};  // each particle takes one at random
    int count = 30;
    bool loop = false;
    float interval = 1.f;  // seconds between bursts when looping
    float speedMin = 2.f;  // world units per second
    float speedMax = 5.f;
    float direction = 90.f;    // centre of the cone, degrees (90 = up)
    float spread = 360.f;      // width of the cone, degrees
    float radius = 0.f;        // particles start anywhere within this disc
    float gravity = 0.f;       // world units per second squared, pulling down
    float drag = 0.f;          // share of the speed lost per second
    float lifetimeMin = 0.6f;  // seconds
    float lifetimeMax = 1.2f;
    float sizeMin = 0.15f;  // world units
    float sizeMax = 0.3f;
    float spinMin = 0.f;  // degrees per second
    float spinMax = 0.f;
    bool shrink = true;  // size falls to 0 over the life
    bool fade = true;    // alpha falls to 0 over the life
    bool playOnAwake = false;
    BlendMode blend = BlendMode::Alpha;
    uint32_t seed = 1;

    // Sets the motion, colours and sprite name of a look; the sprite is loaded when first played.
    void ApplyPreset(ParticlePreset preset);

    void Play();
    // Ends emitting and removes the particles still flying.
    void Stop();
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0, rotation = 0, spin = 0;
        float age = 0, lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Render(const Camera& camera) override;

  private:
    void Emit();
    float Range(float lo, float hi);
    Color Shade(const Particle& p) const;
    void DrawQuad(const Texture* texture, Vector2 centre, Vector2 size, float degrees, Color color,
                  Rect uv) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float untilNextBurst_ = 0;
    const char* presetSprite_ = nullptr;
    std::mt19937 rng_;
};
