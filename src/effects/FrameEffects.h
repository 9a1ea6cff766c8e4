#pragma once
// Decorative behaviours that move their object a little every frame, from the frame time or the
// finger, rather than through a tween. They need no start call and stop with their object.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

// Shifts a material's main texture by the frame time: the offset is 20 x frame time each frame (not
// an accumulated scroll), so on the steady game clock the picture rests a third of its width along
// and shivers only when frames come unevenly.
class SpriteScroll : public Cloneable<SpriteScroll> {
  public:
    std::shared_ptr<Material> myMat;
    void Update() override;
};

// Turns about y at 100 degrees a second from the angles the object had at start: a coin or a card
// spinning on its edge.
class Rotate : public Cloneable<Rotate> {
  public:
    void Start() override;
    void Update() override;

  private:
    Vector3 startAngles_;
    float turned_ = 0.f;
};

// Climbs one unit a second; past y 4 it counts one more in its child's text, takes a random colour
// and starts again from y -4.
class CatMove : public Cloneable<CatMove> {
  public:
    static constexpr float kTop = 4.f;
    static constexpr float kBottom = -4.f;
    void Update() override;

  private:
    void StartAgain();
};

// Follows a moving finger from afar: the object moves by the finger's movement times `speed`.
class CollisionScript : public Cloneable<CollisionScript> {
  public:
    float speed = 0.01f;
    void Update() override;
};
