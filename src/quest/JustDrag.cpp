/*
 * Moves the object through a Box2D body in a private world without gravity. The first Update
 * builds the body; each Update then lets a touch set the velocity, steps the world and copies the
 * body's x and y to the transform. The touch comes before the step because its velocity is worked
 * out for that very step. The body leads, so a position written to the transform from elsewhere is
 * overwritten.
 */
#include "quest/JustDrag.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

// Both are defined here, where b2World is a complete type, because the unique_ptr has to be able
// to delete it. The world owns body_, so that is never deleted on its own.
JustDrag::JustDrag() = default;
JustDrag::~JustDrag() = default;

Vector2 JustDrag::Velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void JustDrag::MakeBody() {
    material = kToyMaterial;
    world_ = std::make_unique<b2World>(b2Vec2(0.f, 0.f));
    const Vector3 p = transform->position();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.linearDamping = 1.2f;  // a fling slows down on the table
    def.fixedRotation = true;
    body_ = world_->CreateBody(&def);
    b2CircleShape circle;
    const auto* collider = GetComponent<CircleCollider2D>();
    // Read once, so a collider resized later does not change the body.
    circle.m_radius = collider ? collider->WorldRadius() : 0.5f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.f;
    fixture.restitution = material.bounciness;
    fixture.friction = material.friction;
    body_->CreateFixture(&fixture);
    AddWalls();
}

// The edges of the main camera's view at the body's depth.
void JustDrag::AddWalls() {
    const Camera* cam = Camera::main();
    // Walls are built only together with the body, so a camera that appears later does not add
    // them.
    if (!cam) return;
    const float depth = transform->position().z - cam->transform->position().z;
    const Vector3 lo = cam->ScreenToWorldPoint({0, 0, depth});
    const Vector3 hi = cam->ScreenToWorldPoint(
        {static_cast<float>(Screen::width), static_cast<float>(Screen::height), depth});
    b2BodyDef def;
    b2Body* walls = world_->CreateBody(&def);
    const b2Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    b2ChainShape chain;
    chain.CreateLoop(corners, 4);
    b2FixtureDef fixture;
    fixture.shape = &chain;
    // Box2D uses the larger restitution of two touching fixtures, so at a wall this 1 counts, not
    // the toy's 0.75.
    fixture.restitution = 1.f;
    walls->CreateFixture(&fixture);
}

void JustDrag::Update() {
    if (!body_) MakeBody();
    if (Input::touchCount() > 0) FollowTouch();
    world_->Step(Time::deltaTime, 6, 2);
    const b2Vec2 p = body_->GetPosition();
    const Vector3 now = transform->position();
    transform->SetPosition({p.x, p.y, now.z});
}

void JustDrag::FollowTouch() {
    const Camera* cam = Camera::main();
    const auto* collider = GetComponent<CircleCollider2D>();
    if (!cam || !collider) return;
    const Touch touch = Input::GetTouch(0);
    const float depth = -cam->transform->position().z;  // the plane z = 0
    Vector3 point = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
    point.z = 0;
    const bool onToy = collider->OverlapPoint({point.x, point.y});
    if (touch.phase == TouchPhase::Began && onToy) {
        // Grabbed at x 1.2 with the toy at 1.0, the offset is 0.2; a finger at 2.0 then aims for
        // 1.8, and the toy does not jump under the finger.
        offset_ = point - transform->position();
        grabbed = true;
    }
    if (touch.phase == TouchPhase::Moved && onToy && grabbed) {
        // Arrive at the target within this step; the speed stays with the toy when it is let go.
        const b2Vec2 target(point.x - offset_.x, point.y - offset_.y);
        // A target 0.3 units away and a step of 1/60 s give 18 units per second.
        body_->SetLinearVelocity((1.f / Time::deltaTime) * (target - body_->GetPosition()));
    }
}
