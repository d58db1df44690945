#pragma once
// A state of a state machine: the machine forwards its per-frame calls to the current
// state and runs exit and entry when it changes.

namespace tripeaks {

class IState {
public:
    virtual ~IState() = default;
    virtual unsigned ID() const = 0;
    // The owning machine, untyped (each machine knows its own type).
    virtual void* stateMachine() const = 0;
    virtual void stateMachine(void* machine) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

}  // namespace tripeaks
