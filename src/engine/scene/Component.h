#pragma once
// A component attached to a node: images, texts, buttons and the game's own behaviours.
// The node owns its components. The hooks mirror a scene object's life: Awake when
// added, Start before the first Update, then Update / LateUpdate / FixedUpdate each
// frame while enabled and the node is active in the hierarchy, OnDestroy at the end.

#include "engine/core/Object.h"

namespace engine {

class Node;

class Component : public Object {
public:
    ~Component() override = default;

    Node& GetNode() const { return *node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active together with all its ancestors.
    bool IsActiveAndEnabled() const;

    // Schedules removal of this component at the end of the frame.
    void Destroy();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyScheduled_ = false;
};

}  // namespace engine
