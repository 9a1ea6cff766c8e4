#include "making/MySlimeCreated.h"

#include "platform/core/FirstOneWins.h"
#include "platform/core/GameObject.h"

void MySlimeCreated::Awake() {
    KeepFirstInstance(instance, this);
}

GameObject* MySlimeCreatedPrefab(Transform* parent) {
    GameObject* o = GameObject::Create("MySlimeCreated", parent);
    o->AddComponent<MySlimeCreated>();
    return o;
}
