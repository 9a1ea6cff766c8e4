#pragma once
// The slime body as every play scene places it: the object "VectorGrid" (grid, mesh filter, slime
// renderer, the box collider classic play switches) and the object "SlimeController" (touch
// controller and its looping squish source). `modes` sets the controller's play-mode switches
// before anything wakes, so the tuning and the grid's size follow them.

#include <functional>

#include "platform/core/GameObject.h"

class Camera;
class SlimeController;
class SlimeRenderer;
class VectorGrid;

struct SlimeBody {
    GameObject* gridObject = nullptr;
    VectorGrid* grid = nullptr;
    SlimeRenderer* renderer = nullptr;
    GameObject* controllerObject = nullptr;
    SlimeController* controller = nullptr;
};

// The grid's scene values shared by every slime: white spawn colours (the texture shows as it is),
// a spring stiffness that stays calm under two busy fingers, rest anchors that bring the body back
// into shape before the springs stop after a release, painted colours drifting back after ten
// seconds, kSlimeGridScale units between points.
void ApplySlimeSceneValues(VectorGrid& grid);

// Distance between neighbouring points. A finger reaches sqrt(0.5) units and pushes up to 0.5 units a
// frame, so the spacing sets how many points a finger covers and how deep a dent is next to them.
inline constexpr float kSlimeGridScale = 0.15f;

// The main camera of a full-screen slime scene: the 55 x 95 slime runs a little past every edge of a
// phone screen, hiding its clamped rim.
Camera* FullScreenSlimeCamera(Color background);

SlimeBody SlimeBodyPrefab(const std::function<void(SlimeController&)>& modes, Vector3 position = {});
