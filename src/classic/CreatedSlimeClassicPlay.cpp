#include "classic/CreatedSlimeClassicPlay.h"

#include "platform/core/GameObject.h"

void CreatedSlimeClassicPlay::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject);
}

GameObject* CreatedSlimeClassicPlayPrefab(Transform* parent) {
    GameObject* o = GameObject::Create("CreatedSlimeClassicPlay", parent);
    o->AddComponent<CreatedSlimeClassicPlay>();
    return o;
}
