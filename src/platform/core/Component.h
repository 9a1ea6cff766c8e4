#pragma once
// The base of every behaviour. A component lives on one game object and overrides only the
// callbacks it needs; the engine calls them in the frame order described in Engine.h. Scene-set
// fields are plain public members that the scene builder assigns.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/PointerEventData.h"
#include "platform/core/Ref.h"

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component&) = default;
    ~Component() override;

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    const std::string& name() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer over the object's 2D collider (world objects seen through the main camera).
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}  // every frame the pointer rests on the collider
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}  // every frame while a press that began here lasts
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}  // released over the same collider it was pressed on

    // Pointer over a UI element.
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // True for components that take pointer events on UI elements (buttons, scroll views...).
    virtual bool HandlesPointer() const { return false; }

    // Timed sequences owned by this component. They stop when it is destroyed or its object is
    // deactivated, and with StopAllCoroutines.
    void StartCoroutine(Coroutine routine);
    void StopAllCoroutines();
    // Calls `action` after `delaySeconds` of game time (unless this component is destroyed first).
    void Invoke(std::function<void()> action, float delaySeconds);
    void CancelInvoke();
    bool IsInvoking() const;

    // A copy for Instantiate; components that can be copied return one (see Cloneable below).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  private:
    friend class GameObject;
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    long long createdFrame_ = 0;
};

// Derive from Cloneable<MyComponent> to make a component copyable by Instantiate: its fields are
// copied member by member (references keep pointing where the template's did).
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
