#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene() : root_(std::make_unique<Node>("Root")) { root_->scene_ = this; }

Scene::~Scene() {
    root_->CallOnDestroy();
    root_.reset();
}

void Scene::Collect(Node& node, WalkList& list) {
    if (!node.active_ || node.destroyScheduled_) return;
    for (auto& component : node.components_) list.emplace_back(component.get(), component->Handle());
    for (auto& child : node.children_) Collect(*child, list);
}

template <class Call>
void Scene::Walk(Call&& call) {
    // The list is taken before the walk: what is added during it runs from the next walk.
    WalkList list = std::move(spareWalkList_);
    list.clear();
    Collect(*root_, list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& [component, handle] = list[i];
        if (!handle.IsAlive() || !component->IsActiveAndEnabled()) continue;
        call(*component);
    }
    spareWalkList_ = std::move(list);
}

namespace {
// Start runs once, before the component's first Update or FixedUpdate; false when the
// component switched itself off or went away in Start.
bool EnsureStarted(Component& c, bool& started) {
    if (started) return true;
    started = true;
    c.Start();
    return !c.IsDestroyed() && c.IsActiveAndEnabled();
}
}  // namespace

void Scene::Update() {
    Walk([](Component& c) {
        if (EnsureStarted(c, c.started_)) c.Update();
    });
}

void Scene::LateUpdate() {
    Walk([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void Scene::FixedUpdate() {
    Walk([](Component& c) {
        if (EnsureStarted(c, c.started_)) c.FixedUpdate();
    });
}

void Scene::BroadcastPause(bool paused) {
    Walk([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::BroadcastQuit() {
    Walk([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::FlushDestroyed() {
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        // Drop entries that go with an ancestor before anything is freed.
        std::vector<Component*> components;
        components.swap(destroyComponents_);
        std::erase_if(components, [](Component* c) { return c->node_->destroyScheduled_; });
        std::vector<Node*> nodes;
        nodes.swap(destroyNodes_);
        std::erase_if(nodes, [](Node* n) { return n->parent_ && n->parent_->destroyScheduled_; });

        for (Component* component : components) {
            component->OnDestroy();
            auto& list = component->node_->components_;
            std::erase_if(list, [component](const auto& owned) { return owned.get() == component; });
        }
        for (Node* node : nodes) {
            node->CallOnDestroy();
            node->Detach();  // frees the subtree
        }
        // OnDestroy handlers may have scheduled more: loop until settled.
    }
}

}  // namespace engine
