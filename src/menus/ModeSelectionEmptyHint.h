#pragma once
// Shows a friendly hint in place of an empty list (the player's slimes before the first one is
// made) and hides it as soon as the list holds anything; the list's own hint ("tap one...") shows
// only while there is something to tap.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ModeSelectionEmptyHint : public Component {
  public:
    Ref<GameObject> List;
    Ref<GameObject> Hint;
    Ref<GameObject> ListHint;  // may be absent

    void LateUpdate() override {
        if (!List || !Hint) return;
        const bool empty = List->transform->childCount() == 0;
        if (Hint->activeSelf() != empty) Hint->SetActive(empty);
        if (ListHint && ListHint->activeSelf() == empty) ListHint->SetActive(!empty);
    }
};
