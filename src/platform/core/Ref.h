#pragma once
// Ref<T>: a handle to a game object or component that reads as null once its target is destroyed.
// Every engine object owns a small life token; a Ref keeps a weak link to it, so a destroyed object
// is noticed without the Ref owning anything. Dereferencing a null or dead Ref throws
// NullReferenceError, which the engine turns into a logged, aborted callback.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Errors.h"

// Base of everything a Ref can point at.
class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) : life_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;
    std::weak_ptr<char> LifeToken() const { return life_; }

  private:
    std::shared_ptr<char> life_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or nullptr when there is none or it was destroyed.
    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

  private:
    T* Checked() const {
        T* p = get();
        if (!p) throw NullReferenceError(ptr_ ? "reference to a destroyed object" : "null reference");
        return p;
    }
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};
