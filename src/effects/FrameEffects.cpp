/*
 * Moves, turns and recolours objects from their Update calls, with no tween or coroutine.
 * Time-based motion is scaled by Time::deltaTime, while the finger-driven one uses the touch's own
 * movement. State between frames is small: a spin keeps its start angles and turned amount, and
 * the climbing counter keeps its count in the label text itself.
 */
#include "effects/FrameEffects.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kScrollPerSecond = 20.f;
constexpr float kTurnDegreesPerSecond = 100.f;

// The number a counter label shows; a label that holds no number counts from 0.
int CountIn(const std::string& text) {
    int n = 0;
    // n stays 0 when the text does not begin with a number, and parsing stops after the digits, so
    // "12x" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

void Recolour(GameObject* object, Color c) {
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->color = c;
    if (auto* graphic = object->GetComponent<Graphic>()) graphic->color = c;
}

}  // namespace

void SpriteScroll::Update() {
    if (myMat) myMat->SetTextureOffset("_MainTex", {kScrollPerSecond * Time::deltaTime, 0.f});
}

void Rotate::Start() {
    startAngles_ = transform->localEulerAngles();
}

void Rotate::Update() {
    // Kept within one turn so a spin that runs for hours keeps its precision.
    turned_ = std::fmod(turned_ + kTurnDegreesPerSecond * Time::deltaTime, 360.f);
    // Built from the start angles, not from angles read back, so x and z stay as the scene set
    // them.
    transform->SetLocalEulerAngles(startAngles_ + Vector3{0.f, turned_, 0.f});
}

void CatMove::Update() {
    transform->localPosition.y += Time::deltaTime;
    if (transform->localPosition.y > kTop) StartAgain();
}

void CatMove::StartAgain() {
    if (Text* counter = gameObject->GetComponentInChildren<Text>())
        counter->text = std::to_string(CountIn(counter->text) + 1);
    Recolour(gameObject, {Random::value(), Random::value(), Random::value(), 1.f});
    transform->localPosition.y = kBottom;
}

void CollisionScript::Update() {
    if (Input::touchCount() == 0) return;
    Touch finger = Input::GetTouch(0);
    if (finger.phase != TouchPhase::Moved) return;
    // At the default speed a deltaPosition.x of 50 moves the object 0.5 along x.
    transform->localPosition.x += finger.deltaPosition.x * speed;
    transform->localPosition.y += finger.deltaPosition.y * speed;
}
