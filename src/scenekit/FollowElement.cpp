/*
 * Puts an object, at start and again in each late update, on a point given in another element's
 * own space.
 */
#include "scenekit/FollowElement.h"

#include "platform/core/Transform.h"

namespace SceneKit {

void FollowElement::Follow() {
    // Without a target the object stays where it is.
    if (!target) return;
    transform->SetPosition(target->transform->TransformPoint(offset));
}

void FollowOn(GameObject* spot, GameObject* target, Vector3 offset) {
    auto* follow = spot->AddComponent<FollowElement>();
    follow->target = target;
    follow->offset = offset;
}

}  // namespace SceneKit
