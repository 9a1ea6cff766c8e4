/*
 * Derives world values by recursing through the parents and stores only local ones, so moving a
 * parent moves its subtree with nothing to refresh. The setters run the other way, converting a
 * world value into the parent's space. SetParent keeps parent_ and the parent's children_ in step,
 * and the searches and sibling order rely on that.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // Undoes the parent's rotation first, so that rotation(), which puts the parent on the left,
    // gives back the requested value.
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refuses itself or a descendant as parent, since a cycle would make the walks up the tree
    // endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // World values must be read before parent_ changes, as they are computed through it.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. On an axis where the
        // parent scale is 0, the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject->OnParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    return At(children_, index);
}

// Matches the first name, then recurses with the rest. If the rest is not found, later siblings of
// the same name are still tried.
Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject->name != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A match deep under an earlier child wins over a later direct child.
Transform* Transform::FindDeep(const std::string& name) const {
    for (Transform* c : children_) {
        if (c->gameObject->name == name) return c;
        if (Transform* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, when the list is one shorter: with three children, SetAsLastSibling
    // passes 3, which becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, which would upset a loop over the original.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr);
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}
