/*
 * Keeps the node tree: ownership, order, lookup by name, activity and destruction. A parent's
 * child list holds the owning pointer and parent_ points back, so a move has to change both.
 * AddChild, SetParent and SetActive compare ActiveInHierarchy before and after, and pass a
 * difference down through PropagateActiveChange, which fires the enable and disable hooks. Destroy
 * fires the disable hooks, marks the whole subtree, then hands it to the scene, or runs OnDestroy
 * at once when there is none.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // OnDestroy is not called from here; CallOnDestroy has to run before the node is freed.
    MarkDestroyed();
    // Children go first, then this node's components, each told once.
    children_.clear();
    // Marks all components before freeing the first, so a handle to a sibling already reports it
    // destroyed.
    for (auto& component : components_) component->MarkDestroyed();
    components_.clear();
}

Scene* Node::GetScene() const {
    // Only the root holds the scene pointer, so climb to the top. A detached tree gives null.
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return node->scene_;
}

Node* Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    // A tree without a parent counts as active by its own flag, so joining an inactive parent
    // fires OnDisable in it.
    bool wasActive = raw->ActiveInHierarchy();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    bool nowActive = raw->ActiveInHierarchy();
    if (wasActive != nowActive) raw->PropagateActiveChange(nowActive);
    return raw;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    // Ownership is moved out before the erase, which would otherwise delete this node. The caller
    // then holds the only owner, and dropping it deletes the subtree.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node* newParent) {
    if (newParent == parent_ || newParent == nullptr) return;
    // Starts at newParent itself, so a node can't become its own parent either.
    for (Node* up = newParent; up; up = up->parent_) {
        if (up == this) return;  // would make a cycle
    }
    // Read before Detach, which clears parent_ and with it the influence of the old ancestors.
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<Node> self = Detach();
    // A node without a parent has no owning pointer here to move, so the call changes nothing.
    if (!self) return;
    newParent->children_.push_back(std::move(self));
    parent_ = newParent;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActiveChange(nowActive);
}

std::size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::size_t from = SiblingIndex();
    // The index is the final position, counted after the node is taken out. Moving A from 0 to 2
    // in A, B, C, D leaves B, C, D, and inserting at 2 gives B, C, A, D. Too large an index means
    // last.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        // Skips nodes awaiting destruction, so a replacement with the same name is found within
        // the same frame.
        if (child->name_ == name && !child->destroyScheduled_) return child.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "Panel//Ok" finds the same node as "Panel/Ok", and an empty
        // path returns this node.
        node = part.empty() ? node : node->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->destroyScheduled_) continue;
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The root adds nothing, so its child gives "Panel" and not "Root/Panel", the form Find
    // expects when called on the root.
    if (!parent_) return {};
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->active_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    bool wasActive = ActiveInHierarchy();
    active_ = active;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActiveChange(nowActive);
}

void Node::PropagateActiveChange(bool nowActive) {
    // Indexes instead of iterators, since a hook may add components or children and make the
    // vector reallocate.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (!component->enabled_ || component->destroyScheduled_) continue;
        nowActive ? component->OnEnable() : component->OnDisable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child switched off by its own flag was inactive before and stays so, hence its subtree
        // sees no change.
        if (children_[i]->active_) children_[i]->PropagateActiveChange(nowActive);
    }
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before Awake, so that the hook can already use GetNode.
    raw->node_ = this;
    components_.push_back(std::move(component));
    raw->Awake();
    if (!raw->IsDestroyed() && ActiveInHierarchy() && raw->enabled_) raw->OnEnable();
    return raw;
}

void Node::MarkSubtreeDestroyed() {
    destroyScheduled_ = true;
    MarkDestroyed();
    for (auto& component : components_) {
        component->destroyScheduled_ = true;
        component->MarkDestroyed();
    }
    for (auto& child : children_) child->MarkSubtreeDestroyed();
}

void Node::CallOnDestroy() {
    // Children are told before their parent, while the whole subtree still exists.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CallOnDestroy();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnDestroy();
}

void Node::Destroy() {
    if (destroyScheduled_) return;
    bool wasActive = ActiveInHierarchy();
    Scene* scene = GetScene();
    // Has to come before the marking, because PropagateActiveChange passes over components already
    // scheduled for destruction.
    if (wasActive) PropagateActiveChange(false);
    MarkSubtreeDestroyed();
    if (scene && parent_) {
        scene->ScheduleDestroy(this);
        return;
    }
    CallOnDestroy();
    if (parent_) Detach();  // the returned owner deletes the subtree here
}

}  // namespace engine
