/*
 * Builds, switches, copies and destroys object trees. A scene's list owns each object, an object
 * owns its transform and components, and the parent and child links between transforms are plain
 * pointers. Creation and attachment take effect at once, while destruction is split: Destroy only
 * queues, and ProcessDestroys later runs the callbacks and then frees the memory. Component
 * callbacks made here go through Engine::Guard, and lists that such a callback could change are
 * gathered or moved aside beforehand.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

GameObject::GameObject(std::string n, Scene* s)
    : name(std::move(n)), transform(new Transform(this)), transformStorage_(transform), scene_(s) {}

GameObject::~GameObject() {
    // Components go first, while the transform they point at still exists.
    components_.clear();
}

// The new object joins its scene's list before it is linked to the parent, so it has an owner from
// the start. The raw pointer stays valid when that list grows, because only the unique_ptr moves
// and not the object.
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject->scene_ : &Engine::ActiveScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, scene));
    GameObject* o = owned.get();
    scene->objects_.push_back(std::move(owned));
    if (parent) {
        o->transform->parent_ = parent;
        parent->children_.push_back(o->transform);
    }
    return o;
}

// Walks from this transform up to the root, and one inactive ancestor is enough for false. An
// object whose own flag is on therefore still reports false under a switched-off parent.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform; t; t = t->parent())
        if (!t->gameObject->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    // Under an inactive ancestor the flag is stored but nothing changes in effect, so no callbacks
    // run. They run when that ancestor is switched on, since the walk below then reaches this
    // object.
    if (was == activeInHierarchy()) return;
    // The affected objects are collected before any callback runs, so a callback that adds or
    // moves children does not disturb the walk.
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* g = t->gameObject;
        if (g != this && !g->activeSelf_) continue;  // stays inactive either way
        subtree.push_back(g);
        // Pushing children in reverse makes the stack pop them in sibling order, parents first.
        // With children A and B, where A holds A1, the order is this, A, A1, B.
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            Component* comp = c.get();
            if (comp->destroyed_) continue;
            if (on) {
                if (!comp->awoken_) {
                    // While a tree is being built the component is left unawoken, because fields
                    // set later in the build are not in place yet.
                    if (!Engine::Building()) Engine::ActivateNew(comp);
                } else if (comp->enabled_) {
                    Engine::Guard(comp, "OnEnable", [&] { comp->OnEnable(); });
                }
            } else if (comp->awoken_) {
                if (comp->enabled_) Engine::Guard(comp, "OnDisable", [&] { comp->OnDisable(); });
                // Reached for disabled components too: OnDisable depends on the enabled flag, this
                // call only on the component having awoken.
                Engine::Deactivated(comp);
            }
        }
    }
}

// The back pointers and state flags must be set before RegisterComponent, which is handed a
// component that already knows its object.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject = this;
    raw->transform = transform;
    raw->awoken_ = raw->started_ = raw->destroyed_ = false;
    components_.push_back(std::move(c));
    Engine::RegisterComponent(raw);
}

// Hands this object and its whole subtree over to another scene, which then owns them.
void GameObject::MoveSubtreeTo(Scene* to) {
    Scene* from = scene_;
    if (from == to) return;
    // The subtree is gathered first so the scene's list needs one pass with set lookups, and the
    // moved objects keep their relative order in the new list.
    std::unordered_set<GameObject*> moving;
    std::vector<Transform*> stack{transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        moving.insert(t->gameObject);
        t->gameObject->scene_ = to;
        for (Transform* c : t->children_) stack.push_back(c);
    }
    auto& src = from->objects_;
    for (auto& u : src)
        if (moving.count(u.get())) to->objects_.push_back(std::move(u));
    // Moving a unique_ptr out leaves null behind, and those empty slots are dropped here.
    src.erase(std::remove(src.begin(), src.end(), nullptr), src.end());
}

// Moving under an object of another scene: the whole subtree changes owner.
void GameObject::OnParentChanged() {
    // An object that becomes a root has no parent to follow and stays in the scene it was in.
    if (Transform* p = transform->parent()) MoveSubtreeTo(p->gameObject->scene_);
}

static GameObject* FindIn(const std::string& name, bool includeInactive) {
    for (Scene* s : {&Engine::ActiveScene(), &Engine::PersistentScene()})
        for (auto& o : s->objects())
            if (o->name == name && !o->IsDestroyed() && (includeInactive || o->activeInHierarchy()))
                return o.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
    return FindIn(name, false);
}
GameObject* GameObject::FindIncludingInactive(const std::string& name) {
    return FindIn(name, true);
}

std::vector<GameObject*> GameObject::AllLoaded() {
    std::vector<GameObject*> out;
    for (Scene* s : {&Engine::ActiveScene(), &Engine::PersistentScene()})
        for (auto& o : s->objects())
            if (!o->IsDestroyed()) out.push_back(o.get());
    return out;
}

GameObject* Engine::CloneTree(const GameObject* original, Transform* parent, bool isRoot) {
    GameObject* copy = GameObject::Create(isRoot ? original->name + "(Clone)" : original->name, parent);
    copy->tag = original->tag;
    copy->layer = original->layer;
    copy->transform->localPosition = original->transform->localPosition;
    copy->transform->localRotation = original->transform->localRotation;
    copy->transform->localScale = original->transform->localScale;
    // Switched off while the copy still has no components, so this triggers no callbacks and the
    // components attached below join an inactive object.
    if (!original->activeSelf()) copy->SetActive(false);
    for (auto& c : original->components()) {
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) {
            Log::WarnOnce("clone:" + original->name,
                          "a component of '" + original->name + "' cannot be copied");
            continue;
        }
        bool wasEnabled = c->enabled();
        Component* raw = cc.get();
        copy->Attach(std::move(cc));
        // Set after Attach, so the component already has its object when its enabled flag changes.
        raw->SetEnabled(wasEnabled);
    }
    for (Transform* child : original->transform->children())
        Engine::CloneTree(child->gameObject, copy->transform, false);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) throw NullReferenceError("Instantiate of a null template");
    // The scope stays open until the whole tree is copied, then closes on return or on an
    // exception.
    Engine::BuildScope scope;
    return Engine::CloneTree(original, parent, true);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) throw NullReferenceError("Instantiate of an empty prefab");
    Engine::BuildScope scope;
    return prefab(parent);
}

void Destroy(GameObject* object) {
    if (object) Engine::RequestDestroy(object);
}

void Destroy(Component* component) {
    if (component) Engine::RequestDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    // Starts from the root, so passing a child keeps its entire tree, not just that child.
    if (object) object->transform->root()->gameObject->MoveSubtreeTo(&Engine::PersistentScene());
}

// The flag is raised at once, so Find and AllLoaded skip the object before it is torn down and a
// second request is ignored. Its children are not flagged until TearDown.
void Engine::RequestDestroy(GameObject* o) {
    if (o->destroyPending_) return;
    o->destroyPending_ = true;
    TheWorld().destroyQueue.push_back(o);
}

void Engine::RequestDestroy(Component* c) {
    if (c->destroyed_) return;
    TheWorld().componentDestroyQueue.push_back(c);
}

namespace {
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->transform->children()) CollectSubtree(c->gameObject, out);
}
}  // namespace

// Runs OnDisable/OnDestroy for one queued object tree and marks it dead; the memory is freed by
// the caller once the whole batch has been torn down, so later entries never see freed objects.
void Engine::TearDown(GameObject* root, std::unordered_set<GameObject*>& dead) {
    // Already handled as part of an ancestor queued earlier in the batch. In the opposite order,
    // the child is unlinked from its parent below, so the parent's walk no longer meets it.
    if (dead.count(root)) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* g : subtree) {
        bool active = g->activeInHierarchy();
        for (auto& u : g->components_) {
            Component* c = u.get();
            // A component that never awoke gets neither callback.
            if (c->destroyed_ || !c->awoken_) continue;
            if (active && c->enabled_) Guard(c, "OnDisable", [&] { c->OnDisable(); });
            Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // Marking waits until every callback in the tree has run, so during OnDestroy the components
    // can still find each other through GetComponent.
    for (GameObject* g : subtree) {
        g->destroyPending_ = true;
        for (auto& u : g->components_) u->destroyed_ = true;
        dead.insert(g);
    }
    // A surviving parent must drop its pointer to this transform before the memory goes.
    if (Transform* p = root->transform->parent(); p && !dead.count(p->gameObject))
        p->RemoveChild(root->transform);
    root->transform->parent_ = nullptr;
}

void Engine::ProcessDestroys() {
    World& w = TheWorld();
    // Callbacks may queue further destroys, so this repeats until both queues are empty. Each pass
    // takes the queues by move, which lets new requests land in fresh ones.
    while (!w.destroyQueue.empty() || !w.componentDestroyQueue.empty()) {
        auto comps = std::move(w.componentDestroyQueue);
        w.componentDestroyQueue.clear();
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            GameObject* g = c->gameObject;
            if (c->awoken_) {
                if (c->enabled_ && g->activeInHierarchy()) Guard(c, "OnDisable", [&] { c->OnDisable(); });
                Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            c->destroyed_ = true;
            auto& list = g->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; }),
                       list.end());
        }
        auto objects = std::move(w.destroyQueue);
        w.destroyQueue.clear();
        std::unordered_set<GameObject*> dead;
        for (GameObject* o : objects) TearDown(o, dead);
        if (dead.empty()) continue;
        for (Scene* s : {w.active.get(), w.persistent.get()}) {
            auto& list = s->objects_;
            // Move the dead out first: deleting them may run code that looks at the scene list.
            std::vector<std::unique_ptr<GameObject>> doomed;
            for (auto& u : list)
                if (dead.count(u.get())) doomed.push_back(std::move(u));
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            doomed.clear();
        }
    }
}
