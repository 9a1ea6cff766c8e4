#pragma once
// The rule every run-long service follows: the first one created becomes the instance and survives
// every scene load; a later copy removes its own object. Call it from Awake.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Returns true when `self` is (now) the instance; false when it is a copy that is going away.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        Destroy(self->gameObject);
        return false;
    }
    instance = self;
    DontDestroyOnLoad(self->gameObject);
    return true;
}
