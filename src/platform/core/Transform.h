#pragma once
// Position, rotation and scale of a game object in 3D, relative to its parent, and the parent/child
// tree itself. World values are derived on demand by walking up the parents.

#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { localRotation = localRotation * Quaternion::Euler(eulerDegrees); }

    Transform* parent() const { return parent_; }
    // Moves this transform under `newParent` (nullptr: the scene root). With worldPositionStays the
    // object keeps its place on screen; without it, it keeps its local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // throws IndexOutOfRangeError
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    // Depth-first search of the whole subtree (not including this one).
    Transform* FindDeep(const std::string& name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

  private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
