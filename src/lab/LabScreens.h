#pragma once
// Builders of the lab's screens, each a stretched group under the canvas holding its component.
// Sizes are reference pixels; edges are pinned so the layouts hold on tall phones.

#include "platform/core/GameObject.h"

class SlimeController;
class UISimulator;
class UICreate;
class UIASMR;
class UISound;
class UISplash;

namespace LabScreens {

// The main screen: title, the four ways into the lab, and home.
GameObject* Main(Transform* canvas, SlimeController& controller);
UISimulator* Simulator(Transform* canvas, SlimeController& controller);
UICreate* Create(Transform* canvas, SlimeController& controller);
UIASMR* Asmr(Transform* canvas, SlimeController& controller);
UISound* Sound(Transform* canvas, SlimeController& controller);
// The rating question, hidden.
GameObject* Rate(Transform* canvas, SlimeController& controller);
UISplash* Splash(Transform* canvas, SlimeController& controller);

// A stretched, hidden screen group.
GameObject* Screen(Transform* canvas, const char* name);

}  // namespace LabScreens
