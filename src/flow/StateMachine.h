#pragma once
// A small state machine: one state object per id, exactly one current. Changing state
// runs the old state's exit and the new state's entry at once, inside the call; a
// state may change again from its own entry (the current state is set before entry).
// The machine owns its states.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "flow/GameState.h"
#include "flow/IState.h"
#include "flow/StateBase.h"

namespace tripeaks {

template <class TState>
class StateMachine {
public:
    IState* currentState = nullptr;
    std::map<unsigned, std::unique_ptr<TState>> StateDictionary;

    // Adds a state under its ID; a second state with a used id is refused and dropped.
    void RegisterState(std::unique_ptr<TState> state) {
        unsigned id = state->ID();
        if (StateDictionary.contains(id)) {
            engine::Log::Error("The state is registered");
            return;
        }
        state->stateMachine(this);
        StateDictionary.emplace(id, std::move(state));
    }

    // Makes a state current without leaving any state.
    void InitState(unsigned id) {
        auto it = StateDictionary.find(id);
        if (it == StateDictionary.end()) {
            engine::Log::Error("The state is not find");
            return;
        }
        currentState = it->second.get();
        currentState->OnEnter();
    }
    void InitState(GameState id) { InitState(ToId(id)); }
    void InitState(const IState& state) { InitState(state.ID()); }

    // Leaves the current state and enters another (the one registered under that id).
    void ChangeState(unsigned id) {
        auto it = StateDictionary.find(id);
        if (it == StateDictionary.end()) {
            engine::Log::Error("The state" + std::to_string(id) + " is not find");
            return;
        }
        if (currentState) currentState->OnExit();
        currentState = it->second.get();
        currentState->OnEnter();
    }
    void ChangeState(GameState id) { ChangeState(ToId(id)); }
    void ChangeState(const IState& state) { ChangeState(state.ID()); }
    // Leaves the current state and enters `state`, one of this machine's, through its
    // entry that takes `args` (the play state takes the tapped card).
    template <class T, class Arg, class... Args>
    void ChangeState(T& state, Arg&& arg, Args&&... args) {
        auto it = StateDictionary.find(state.ID());
        if (it == StateDictionary.end() || it->second.get() != &state) {
            engine::Log::Error("The state" + std::to_string(state.ID()) + " is not find");
            return;
        }
        if (currentState) currentState->OnExit();
        currentState = &state;
        state.OnEnter(std::forward<Arg>(arg), std::forward<Args>(args)...);
    }

    bool IsState(unsigned id) const { return currentState && currentState->ID() == id; }
    bool IsState(GameState id) const { return IsState(ToId(id)); }
    IState* GetCurrentState() const { return currentState; }

    // The registered state of that id as T, or null (logged) when none is registered.
    template <class T = TState>
    T* GetState(unsigned id) const {
        auto it = StateDictionary.find(id);
        if (it == StateDictionary.end()) {
            engine::Log::Error("The state is not find");
            return nullptr;
        }
        return dynamic_cast<T*>(it->second.get());
    }
    template <class T = TState>
    T* GetState(GameState id) const {
        return GetState<T>(ToId(id));
    }

    void OnUpdate() {
        if (currentState) currentState->OnUpdate();
    }
    void OnFixedUpdate() {
        if (currentState) currentState->OnFixedUpdate();
    }
    void OnLateUpdate() {
        if (currentState) currentState->OnLateUpdate();
    }
};

}  // namespace tripeaks
