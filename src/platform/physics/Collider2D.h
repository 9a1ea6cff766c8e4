#pragma once
// Base of the 2D colliders: shapes in an object's x/y plane that the pointer can hit. They take part
// in the event system's hit test only while enabled on an active object. (Rigid bodies and contacts
// are a separate layer; these classes only answer "is this world point inside me".)

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Collider2D : public Component {
  public:
    Vector2 offset;  // centre of the shape in the object's local units
    bool isTrigger = false;

    // True when the world point (its z ignored) lies inside the shape.
    virtual bool OverlapPoint(Vector2 world) const = 0;
    // Centre of the shape in world space (z: the object's depth).
    Vector3 WorldCenter() const;
    ~Collider2D() override;

    // The enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider2D*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unregister();
};
