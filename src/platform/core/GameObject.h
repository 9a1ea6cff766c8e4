#pragma once
// A named thing in a scene: a Transform, a list of components and an active flag. Scenes own their
// objects; game code holds raw pointers only within a frame and Ref<> handles across frames.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Scene;

class GameObject : public Object {
  public:
    // Creates an object in the active scene (under `parent` when given, in the parent's scene).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform* const transform;

    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool IsDestroyed() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // Like GetComponent, but a missing component throws NullReferenceError (so a scene mistake
    // aborts the callback instead of reading through a null pointer).
    template <class T>
    T& GetComponentChecked() const {
        if (T* t = GetComponent<T>()) return *t;
        throw NullReferenceError("'" + name + "' has no such component");
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform->children())
            if (T* t = c->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform; t; t = t->parent())
            if (T* c = t->gameObject->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First active object with this name in the loaded scenes (active scene, then persistent).
    static GameObject* Find(const std::string& name);
    // Like Find, inactive objects included.
    static GameObject* FindIncludingInactive(const std::string& name);
    // Every object of the loaded scenes, active scene first.
    static std::vector<GameObject*> AllLoaded();

  private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void MoveSubtreeTo(Scene* to);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform->children()) c->gameObject->CollectInChildren(out, includeInactive);
    }

    std::unique_ptr<Transform> transformStorage_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}

// A prefab is a function that builds an object tree under a parent and returns its root.
using Prefab = std::function<GameObject*(Transform* parent)>;

// Copies a template object tree (components that implement Clone) under `parent`. The copy is
// active if the template is; it starts like any new object (Awake now, Start next frame).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Builds a prefab under `parent`; Awake runs after the whole tree is built, so fields set by the
// prefab function are in place when it does.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Destroys an object with its children, or one component, at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// First component of type T on an active object in the loaded scenes.
template <class T>
T* FindObjectOfType() {
    for (GameObject* o : GameObject::AllLoaded())
        if (o->activeInHierarchy())
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}
