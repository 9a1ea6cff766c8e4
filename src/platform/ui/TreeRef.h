#pragma once
// A reference from a UI component to a component inside its own object tree (a button's target
// image, a toggle's check mark, a scroll view's content). Instantiate copies fields as they are, so
// a plain Ref in a copied row would still point into the template. A TreeRef remembers where its
// target sits below the owner (a path of child indices) and, in a copy, finds the copy's own
// counterpart the first time it is read. Targets outside the owner's tree are kept as they are.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

template <class T>
class TreeRef {
  public:
    TreeRef() = default;
    TreeRef(T* target) : ref_(target) {}
    TreeRef& operator=(T* target) {
        ref_ = target;
        path_.clear();
        recorded_ = false;
        recordedBy_ = nullptr;
        return *this;
    }

    // The target for a component living on `owner` (nullptr when none or destroyed).
    T* Get(const GameObject* owner) const {
        T* t = ref_.get();
        if (!owner) return t;
        if (t && Within(owner, t)) {
            Record(owner, t);
            return t;
        }
        // Only a copy (a different owner than the one that recorded the path) looks for its own
        // counterpart; the original owner of a destroyed target just sees null.
        if (recorded_ && recordedBy_.get() != owner) {
            if (T* mine = Follow(owner)) {
                ref_ = mine;
                return mine;
            }
        }
        return t;
    }
    // Notes the target's place under `owner` (call on a template before it is copied).
    void Remember(const GameObject* owner) const { Get(owner); }

  private:
    static const Component* AsComponent(const T* t) { return t; }
    static bool Within(const GameObject* owner, const T* t) {
        const Component* c = AsComponent(t);
        return c->gameObject && c->gameObject->transform->IsChildOf(owner->transform);
    }
    void Record(const GameObject* owner, const T* t) const {
        path_.clear();
        for (const Transform* x = AsComponent(t)->gameObject->transform; x && x != owner->transform;
             x = x->parent())
            path_.insert(path_.begin(), x->GetSiblingIndex());
        recorded_ = true;
        recordedBy_ = const_cast<GameObject*>(owner);
    }
    T* Follow(const GameObject* owner) const {
        const Transform* x = owner->transform;
        for (int i : path_) {
            if (i < 0 || i >= x->childCount()) return nullptr;
            x = x->children()[static_cast<size_t>(i)];
        }
        return x->gameObject->GetComponent<T>();
    }

    mutable Ref<T> ref_;
    mutable std::vector<int> path_;
    mutable bool recorded_ = false;
    mutable Ref<GameObject> recordedBy_;
};
