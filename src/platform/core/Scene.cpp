/*
 * Lists a scene's parentless, undestroyed objects as non-owning pointers.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

// Defined here because deleting the owned objects needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform->parent() && !o->IsDestroyed()) roots.push_back(o.get());
    return roots;
}
