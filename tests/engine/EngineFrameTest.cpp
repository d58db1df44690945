/*
 * Drives an engine one frame at a time and checks the order of work within a frame, the clocks,
 * the frame rate under pause, and a hook that removes itself. Hooks, component callbacks and a
 * coroutine write into one shared journal, so their relative order can be compared as a single
 * list. The other tests step the fixture with Frames, where a frame lasts 1/60 second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "support/EngineFixture.h"

namespace {

using engine::FramePhase;

class Phases : public engine::Component {
public:
    explicit Phases(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override { journal_.push_back("Update"); }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    void FixedUpdate() override { journal_.push_back("FixedUpdate"); }

private:
    std::vector<std::string>& journal_;
};

class EngineFrameTest : public testsupport::EngineFixture {};

TEST_F(EngineFrameTest, OneFrameRunsItsPhasesInTheFixedOrder) {
    std::vector<std::string> journal;
    // The hooks are registered out of phase order on purpose, so the order in the journal can come
    // only from the engine.
    for (auto [phase, name] : {std::pair{FramePhase::Draw, "Draw"}, {FramePhase::Tweens, "Tweens"},
                               {FramePhase::Input, "Input"}, {FramePhase::DelayedCalls, "DelayedCalls"},
                               {FramePhase::EndOfFrame, "EndOfFrame"}}) {
        engine.AddHook(phase, [&journal, n = std::string(name)] { journal.push_back(n); });
    }
    Root().AddChild("n")->AddComponent<Phases>(journal);
    // The lambda needs a name and must outlive the routine: a coroutine lambda's captures live in
    // the closure object, not in the coroutine frame.
    auto routine = [&]() -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            journal.push_back("Routine");
        }
    };
    engine.StartRoutine(routine());
    engine.RunFrame(0.02f);  // exactly one fixed step
    // Routine appears once, so the first NextFrame wait ends within this same frame, after Update
    // and before DelayedCalls.
    EXPECT_EQ(journal, (std::vector<std::string>{"Input", "FixedUpdate", "Update", "Routine", "DelayedCalls",
                                                 "Tweens", "LateUpdate", "Draw", "EndOfFrame"}));
}

TEST_F(EngineFrameTest, TimeAdvancesByScaledAndUnscaledSteps) {
    engine.GetTime().SetTimeScale(2.0f);
    Frames(60);
    // 60 frames of 1/60 second give 1 second unscaled and, at time scale 2, 2 seconds scaled.
    EXPECT_EQ(engine.GetTime().FrameCount(), 60);
    EXPECT_NEAR(engine.GetTime().UnscaledTimeSinceStart(), 1.0, 1e-4);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 2.0, 1e-4);
    EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), 2.0f / 60.0f);
}

TEST_F(EngineFrameTest, AFixedDateTimeAdvancesWithTheFrames) {
    auto start = engine::Time::Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    engine.GetTime().SetNow(start);
    Frames(120);
    auto passed = std::chrono::duration<double>(engine.GetTime().Now() - start).count();
    EXPECT_NEAR(passed, 2.0, 1e-3);
}

TEST_F(EngineFrameTest, PauseDropsTheFrameRateAndResumeRestoresIt) {
    engine.SetTargetFrameRate(60);
    engine.SetPaused(true);
    EXPECT_EQ(engine.TargetFrameRate(), 1);
    engine.SetPaused(false);
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

TEST_F(EngineFrameTest, AHookRemovedDuringItsPhaseStopsRunning) {
    int calls = 0;
    int id = 0;
    // The hook captures id by reference because AddHook returns it only after the lambda is built;
    // a copy would still hold 0.
    id = engine.AddHook(FramePhase::Tweens, [&] {
        ++calls;
        engine.RemoveHook(id);
    });
    Frames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
