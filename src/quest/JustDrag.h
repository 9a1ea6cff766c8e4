#pragma once
// A toy the player can grab and fling: a physics body (Box2D) with the object's circle collider,
// bouncy (0.75) and a little grippy (0.4), kept inside the camera's view by four walls. A touch
// that begins on the collider grabs it; while that touch moves over the collider, the body is
// driven to the touch point (minus where on the toy it was grabbed), so it keeps its speed when
// let go and bounces off the walls. Once grabbed it stays grabbed, like a toy that follows the
// first finger that found it.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2World;

class JustDrag : public Component {
  public:
    // The material the collider gets when the body is made.
    struct PhysicsMaterial {
        float bounciness = 0.f;
        float friction = 0.4f;
    };
    static constexpr PhysicsMaterial kToyMaterial{0.75f, 0.4f};

    PhysicsMaterial material;
    bool grabbed = false;

    JustDrag();
    ~JustDrag() override;
    void Update() override;

    // The body's velocity in world units per second (zero before the first update).
    Vector2 Velocity() const;

  private:
    void MakeBody();
    void FollowTouch();
    void AddWalls();

    std::unique_ptr<b2World> world_;
    b2Body* body_ = nullptr;
    Vector3 offset_;
};
