/*
 * Drives a state machine with recording states and compares the order of their entry, exit and
 * update calls, kept as lines in one shared journal, with the order expected. The numbers in those
 * lines are the state ids as integers, for example 0 for Init and 4 for Player. Refused
 * registrations and unknown ids are recognised by their text in the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/StateMachine.h"
#include "support/LogCapture.h"

using tripeaks::GameState;
using tripeaks::GameStateMachine;
using tripeaks::StateBase;

namespace {

class Probe : public StateBase {
public:
    Probe(GameState id, std::vector<std::string>& journal) : StateBase(tripeaks::ToId(id)), journal_(journal) {}
    std::function<void()> onEnter;
    GameStateMachine* Machine() const { return StateMachine(); }

protected:
    void _OnEnter() override {
        journal_.push_back("enter " + std::to_string(id));
        // Runs after the journal entry is written, so a change made from the hook is recorded
        // behind this state's own entry.
        if (onEnter) onEnter();
    }
    void _OnExit() override { journal_.push_back("exit " + std::to_string(id)); }
    void _OnUpdate() override { journal_.push_back("update " + std::to_string(id)); }

private:
    std::vector<std::string>& journal_;
};

class StateMachineTest : public ::testing::Test {
protected:
    GameStateMachine machine;
    std::vector<std::string> journal;
    testsupport::LogCapture log;

    // The machine takes ownership, and the returned pointer holds while it keeps the state. Call
    // this with an unused id: a refused state is destroyed and the pointer would dangle.
    Probe* Add(GameState id) {
        auto state = std::make_unique<Probe>(id, journal);
        Probe* raw = state.get();
        machine.RegisterState(std::move(state));
        return raw;
    }
};

TEST_F(StateMachineTest, RegisteringAUsedIdIsRefusedAndKeepsTheFirst) {
    Probe* first = Add(GameState::Init);
    machine.RegisterState(std::make_unique<Probe>(GameState::Init, journal));
    EXPECT_TRUE(log.HasError("The state is registered"));
    EXPECT_EQ(machine.GetState<Probe>(GameState::Init), first);
    EXPECT_EQ(first->Machine(), &machine);
}

TEST_F(StateMachineTest, InitStateEntersWithoutExitAndIsStateHoldsUntilTheFirstChange) {
    Add(GameState::Init);
    Add(GameState::Player);
    EXPECT_FALSE(machine.IsState(GameState::Init));
    machine.InitState(GameState::Init);
    EXPECT_TRUE(machine.IsState(GameState::Init));
    machine.ChangeState(GameState::Player);
    EXPECT_FALSE(machine.IsState(GameState::Init));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 0", "exit 0", "enter 4"}));
}

TEST_F(StateMachineTest, UnknownIdsAreLoggedAndChangeNothing) {
    Add(GameState::Player);
    machine.InitState(GameState::Init);
    EXPECT_TRUE(log.HasError("The state is not find"));
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    machine.InitState(GameState::Player);
    // The target has to be looked up before the current state is left, or "exit 4" would stand in
    // the journal.
    machine.ChangeState(GameState::PushRound);
    EXPECT_TRUE(log.HasError("The state5 is not find"));
    EXPECT_TRUE(machine.IsState(GameState::Player));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 4"}));  // no exit ran
    EXPECT_EQ(machine.GetState(GameState::Undo), nullptr);
}

TEST_F(StateMachineTest, ANestedChangeInsideEntryLeavesTheEnteredStateAtOnce) {
    Add(GameState::Init);
    Probe* dealing = Add(GameState::InitSendCardState);
    Add(GameState::Player);
    // The inner change runs before the outer one returns. The dealing state must be current before
    // its entry is called, or the inner change would exit 0 a second time. The outer change must
    // not set the current state afterwards, or Player would be lost.
    dealing->onEnter = [this] { machine.ChangeState(GameState::Player); };
    machine.InitState(GameState::Init);
    machine.ChangeState(GameState::InitSendCardState);
    EXPECT_TRUE(machine.IsState(GameState::Player));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 0", "exit 0", "enter 1", "exit 1", "enter 4"}));
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateRunsExitAndEntryAgain) {
    Add(GameState::Player);
    machine.InitState(GameState::Player);
    machine.ChangeState(GameState::Player);
    machine.OnUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 4", "exit 4", "enter 4", "update 4"}));
}

}  // namespace
