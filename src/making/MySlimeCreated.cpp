#include "making/MySlimeCreated.h"

#include "platform/core/GameObject.h"

void MySlimeCreated::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject);
}

GameObject* MySlimeCreatedPrefab(Transform* parent) {
    GameObject* o = GameObject::Create("MySlimeCreated", parent);
    o->AddComponent<MySlimeCreated>();
    return o;
}
