/*
 * Each frame picks a target from the touch or the rest position and moves the transform towards
 * it. The lean then follows from how far the transform really travelled in x. Start seeds the
 * position and lastX_ that the first Update measures against.
 */
#include "modes/StirringStick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kRestLean = 18.f;     // degrees, resting against the bowl
constexpr float kLeanPerUnit = 40.f;  // degrees of lean per world unit moved in a frame
constexpr float kMaxLean = 30.f;
}  // namespace

void StirringStick::Start() {
    transform->localPosition = restPosition;
    lastX_ = restPosition.x;
    lean_ = kRestLean;
}

void StirringStick::Update() {
    Camera* camera = Camera::main();
    const bool stirring = camera && Input::touchCount() > 0 && !EventSystem::IsPointerOverGameObject();
    Vector3 target = restPosition;
    if (stirring) {
        Vector3 finger = camera->ScreenToWorldPoint(Input::mousePosition());
        Vector3 fromCenter{finger.x - slimeCenter.x, finger.y - slimeCenter.y, 0};
        float length = fromCenter.magnitude();
        // A finger 4 units out with a radius of 2 is scaled by 0.5 onto the rim; a finger exactly
        // on the centre never reaches the division.
        if (length > slimeRadius) fromCenter = fromCenter * (slimeRadius / length);
        target = {slimeCenter.x + fromCenter.x, slimeCenter.y + fromCenter.y, restPosition.z};
        transform->localPosition = target;
    } else {
        // Capped at 1 so a long frame lands on the rest position instead of overshooting it.
        float step = std::min(1.f, returnRate * Time::deltaTime);
        transform->localPosition = Vector3::Lerp(transform->localPosition, target, step);
    }
    float moved = transform->localPosition.x - lastX_;
    lastX_ = transform->localPosition.x;
    float wanted = stirring ? std::clamp(-moved * kLeanPerUnit * 60.f * Time::deltaTime, -kMaxLean, kMaxLean)
                            : kRestLean;
    lean_ += (wanted - lean_) * std::min(1.f, 10.f * Time::deltaTime);
    transform->localRotation = Quaternion::Euler({0, 0, lean_});
}
