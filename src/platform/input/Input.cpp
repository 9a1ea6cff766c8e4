/*
 * Answers the game's input queries directly from InputSystem and its touch model, storing nothing,
 * so a result changes only when those do.
 */
#include "platform/input/Input.h"

#include "platform/core/Errors.h"
#include "platform/input/InputSystem.h"

int Input::touchCount() {
    return static_cast<int>(InputSystem::Model().touches().size());
}

Touch Input::GetTouch(int index) {
    return At(InputSystem::Model().touches(), index);
}

// Button 0 alone maps to the primary pointer; any other number gives false in all three button
// queries.
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && InputSystem::Model().pointerDown();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && InputSystem::Model().pointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && InputSystem::Model().pointerUp();
}

Vector3 Input::mousePosition() {
    return Vector3(InputSystem::PointerPosition());
}

bool Input::GetBackKeyDown() {
    return InputSystem::BackPressed();
}

bool Input::mousePresent() {
    return InputSystem::PointerPresent();
}
