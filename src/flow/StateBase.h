#pragma once
// Base of the game's states: forwards each call to a protected hook that subclasses
// override as needed (all hooks do nothing by default).

#include "flow/IState.h"

namespace tripeaks {

template <class TState>
class StateMachine;
class StateBase;
using GameStateMachine = StateMachine<StateBase>;

class StateBase : public IState {
public:
    explicit StateBase(unsigned stateId) : id(stateId) {}

    unsigned ID() const override { return id; }
    void* stateMachine() const override { return _StateMachine; }
    void stateMachine(void* machine) override { _StateMachine = static_cast<GameStateMachine*>(machine); }

    void OnEnter() override { _OnEnter(); }
    void OnExit() override { _OnExit(); }
    void OnUpdate() override { _OnUpdate(); }
    void OnFixedUpdate() override { _OnFixedUpdate(); }
    void OnLateUpdate() override { _OnLateUpdate(); }

protected:
    GameStateMachine* StateMachine() const { return _StateMachine; }

    virtual void _OnEnter() {}
    virtual void _OnExit() {}
    virtual void _OnUpdate() {}
    virtual void _OnFixedUpdate() {}
    virtual void _OnLateUpdate() {}

    unsigned id;
    GameStateMachine* _StateMachine = nullptr;
};

}  // namespace tripeaks
