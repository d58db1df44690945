#pragma once
// A displayed thing: name, parent, ordered children (sibling order is drawing order,
// later drawn on top), active flag, local position/scale/Euler angles and a rectangle
// (size, pivot, anchors). Coordinates are y-up with the origin at the parent's pivot.
// A node owns its children and its components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// The rectangle of a node, as a user-interface toolkit lays it out: the anchors are
// fractions of the parent's rectangle; the pivot a fraction of this one.
struct RectData {
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    friend bool operator==(const RectData&, const RectData&) = default;
};

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- tree ---
    Node* Parent() const { return parent_; }
    Scene* GetScene() const;
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t index) const { return children_[index].get(); }
    // Creates a child at the end of the sibling list (drawn on top).
    Node* AddChild(std::string name);
    // Adopts an existing tree; returns it.
    Node* AddChild(std::unique_ptr<Node> child);
    // Moves this node under another parent (keeping local values), at the end.
    void SetParent(Node* newParent);
    std::unique_ptr<Node> Detach();
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The first direct child with that name, or null.
    Node* FindChild(std::string_view name) const;
    // A descendant by a path of names joined by "/", e.g. "Panel/Buttons/Ok".
    Node* Find(std::string_view path) const;
    // The first descendant (depth first, in sibling order) with that name.
    Node* FindDeep(std::string_view name) const;
    // The path from the root's child down to this node, names joined by "/".
    std::string Path() const;

    // --- activity ---
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- local transform ---
    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    // Degrees about x, y, z, applied z first, then x, then y.
    const Vec3& LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    RectData& Rect() { return rect_; }
    const RectData& Rect() const { return rect_; }
    void SetSize(Vec2 size) { rect_.size = size; }
    // Position of the pivot relative to the anchor reference point (x, y of the position).
    Vec2 AnchoredPosition() const { return {localPosition_.x, localPosition_.y}; }
    void SetAnchoredPosition(Vec2 p) { localPosition_.x = p.x; localPosition_.y = p.y; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destroys this node and its subtree at the end of the frame (at once when the
    // node is not in a running scene). Handles report it destroyed from now on.
    void Destroy();
    bool DestroyScheduled() const { return destroyScheduled_; }

private:
    friend class Scene;
    friend class Component;
    Component* Attach(std::unique_ptr<Component> component);
    void PropagateActiveChange(bool nowActive);
    void MarkSubtreeDestroyed();
    void CallOnDestroy();

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on the root by its scene
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyScheduled_ = false;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::One();
    Vec3 localEuler_{};
    RectData rect_{};
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : components_) {
        if (component->destroyScheduled_) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyScheduled_)
            out.push_back(typed);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
