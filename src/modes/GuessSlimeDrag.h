#pragma once
// The stirring tool of the guess. While a finger stirs the slime over the tool's collider (after a
// colour was chosen), the bar fills at 0.3 per second; from 0.3 each stir deepens the blend of the
// slime towards the secret colour, from 0.8 the secret colour shows, and a full bar judges the
// guess once. The tool itself is moved by the scene (see StirringStick).

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Material;

class GuessSlimeDrag : public Component {
  public:
    static constexpr float kFillPerSecond = 0.3f;
    static constexpr float kBlendFrom = 0.3f;
    static constexpr float kRevealFrom = 0.8f;
    static constexpr float kBlendStep = 0.06f;
    static constexpr float kBlendWaitSeconds = 3.f;

    static inline Ref<GuessSlimeDrag> instance;

    Ref<GameObject> GuessSlimeMode;  // carries GuessSlime
    std::shared_ptr<Material> BlendMaterial;
    Ref<GameObject> ProgressBarBg;
    Ref<GameObject> ProgressBarFront;  // its Image fill is the stir bar
    std::function<void()> ActionMoveEvent;

    void Awake() override;
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    // The pointer drags over the tool: every frame a finger rests on it.
    void OnMouseOver() override;

    float Fill() const;
    float BlendValue() const { return z; }

  private:
    void Dragged(Vector3 position);
    void Progress();
    Coroutine BlendStep();
    float z = 0.f;
    Vector3 previouspos{-1e9f, -1e9f, 0};
    Vector3 currentPos;
};
