#pragma once
// The scene: the root of the node tree and the per-frame walk of its components.
// Destruction asked for during a frame is carried out at the frame's end, so a walk
// never meets a freed object.

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root_; }

    // Start (once) and Update of every enabled component on active nodes, in tree order.
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Carries out every destruction scheduled during the frame.
    void FlushDestroyed();

    void ScheduleDestroy(Node* node) { destroyNodes_.push_back(node); }
    void ScheduleDestroy(Component* component) { destroyComponents_.push_back(component); }

private:
    template <class Call>
    void Walk(Call&& call);
    using WalkList = std::vector<std::pair<Component*, ObjectHandle>>;
    void Collect(Node& node, WalkList& list);

    std::unique_ptr<Node> root_;
    // The buffer of the last walk, reused so a frame's walks do not allocate. A walk
    // started from inside another (a pause broadcast from an Update) takes its own.
    WalkList spareWalkList_;
    std::vector<Node*> destroyNodes_;
    std::vector<Component*> destroyComponents_;
};

}  // namespace engine
