#include "quest/CameraFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

void CameraFit::Fit() {
    Camera* camera = GetComponent<Camera>();
    if (!camera || Screen::width <= 0 || Screen::height <= 0) return;
    // The canvas fits the reference inside the screen (the smaller of the two ratios), so a screen
    // narrower than the reference shows more reference height.
    const float aspect = static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
    constexpr float kReferenceAspect = 1334.f / 750.f;
    camera->orthographicSize = referenceSize * std::max(1.f, aspect / kReferenceAspect);
}
