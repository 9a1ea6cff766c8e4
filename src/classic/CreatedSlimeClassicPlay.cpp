/*
 * Registers the first holder as the shared instance, and offers a function that builds an object
 * carrying one.
 */
#include "classic/CreatedSlimeClassicPlay.h"

#include "platform/core/FirstOneWins.h"
#include "platform/core/GameObject.h"

void CreatedSlimeClassicPlay::Awake() {
    KeepFirstInstance(instance, this);
}

GameObject* CreatedSlimeClassicPlayPrefab(Transform* parent) {
    GameObject* o = GameObject::Create("CreatedSlimeClassicPlay", parent);
    o->AddComponent<CreatedSlimeClassicPlay>();
    return o;
}
