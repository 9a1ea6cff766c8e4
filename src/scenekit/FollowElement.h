#pragma once
// Keeps its object on a point of another element while the two hang from different anchors. The
// spot a payment's coins start from lives in the coin counter's space (the counter is pinned to the
// top-right corner), yet must sit on the bar or badge the coins come from, which is laid out from
// the screen's centre: on a screen taller or shorter than the reference the two drift apart unless
// the spot follows.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace SceneKit {

class FollowElement : public Component {
  public:
    Ref<GameObject> target;
    Vector3 offset;  // in the target's own space

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();
};

// Makes `spot` follow `target` (plus `offset` in the target's space) from now on.
void FollowOn(GameObject* spot, GameObject* target, Vector3 offset = {});

}  // namespace SceneKit
