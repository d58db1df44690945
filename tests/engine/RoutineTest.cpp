/*
 * Checks on which frame a routine resumes, and what ends it, by letting small coroutines write to
 * a journal. An entry carries the frame count at the moment it was written, so one comparison
 * covers both order and timing. A test starts routines on the fixture's engine, steps it with
 * Frames, then looks at the journal, the handles, the log or the count of running routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using engine::WaitSecondsRealtime;
using engine::WaitUntil;

namespace {

class RoutineTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> journal;
    std::int64_t Frame() { return engine.GetTime().FrameCount(); }
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Frame())); }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    // The lambda stays in a named variable because a coroutine reaches its captures through the
    // closure object, which has to outlive the last resume.
    auto body = [this]() -> Routine {
        Note("a");
        co_await NextFrame{};
        Note("b");
        co_await NextFrame{};
        Note("c");
    };
    Frames(1);  // frame 1
    engine.StartRoutine(body());
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1"}));
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    // Frames(3) runs on to frame 4, one past the last entry, and by then the finished routine has
    // left the count.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitSecondsUsesScaledTimeAndRealtimeDoesNot) {
    engine.GetTime().SetTimeScale(0.5f);
    auto scaled = [this]() -> Routine {
        co_await WaitSeconds{0.5f};
        Note("scaled");
    };
    auto real = [this]() -> Routine {
        co_await WaitSecondsRealtime{0.5f};
        Note("real");
    };
    engine.StartRoutine(scaled());
    engine.StartRoutine(real());
    Frames(30);  // 0.5 s real, 0.25 s scaled
    EXPECT_EQ(journal, (std::vector<std::string>{"real@30"}));
    // At half scale a frame of 1/60 s adds 1/120 s of scaled time, so 0.5 s takes 60 frames.
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"real@30", "scaled@60"}));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameThePredicateHolds) {
    bool ready = false;
    auto body = [&]() -> Routine {
        co_await WaitUntil{[&] { return ready; }};
        Note("ready");
    };
    engine.StartRoutine(body());
    Frames(5);
    EXPECT_TRUE(journal.empty());
    ready = true;
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"ready@6"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineStartsItAndWaitsForItsEnd) {
    auto inner = [this]() -> Routine {
        Note("inner-start");
        co_await NextFrame{};
        co_await NextFrame{};
        Note("inner-end");
    };
    auto outer = [&]() -> Routine {
        Note("outer-start");
        co_await inner();
        Note("outer-end");
    };
    engine.StartRoutine(outer());
    Frames(3);
    // The inner routine starts within the frame that awaits it, but its end at frame 2 reaches the
    // outer one only at frame 3.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer-start@0", "inner-start@0", "inner-end@2", "outer-end@3"}));
}

TEST_F(RoutineTest, StoppedRoutineNeverResumesAndHostDestructionEndsIt) {
    // The tag is taken by value so that it is copied into the coroutine frame; a reference to the
    // temporary string would dangle after the first wait.
    auto forever = [this](std::string tag) -> Routine {
        for (;;) {
            co_await NextFrame{};
            Note(tag);
        }
    };
    engine::Node* host = Root().AddChild("host");
    engine::RoutineHandle stopped = engine.StartRoutine(forever("stopped"));
    engine::RoutineHandle hosted = engine.StartRoutine(forever("hosted"), *host);
    Frames(1);
    stopped.Stop();
    host->Destroy();
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"stopped@1", "hosted@1"}));
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_FALSE(hosted.IsRunning());
}

TEST_F(RoutineTest, StoppingARoutineStopsTheRoutinesItAwaitsButNotOnesItWatches) {
    auto forever = [this](std::string tag) -> Routine {
        for (;;) {
            co_await NextFrame{};
            Note(tag);
        }
    };
    engine::RoutineHandle watched = engine.StartRoutine(forever("watched"));
    auto middle = [&]() -> Routine { co_await forever("inner"); };
    auto outer = [&]() -> Routine {
        // The watched routine never ends, so the await of middle below is not reached; the one
        // inner entry comes from nested, which starts middle directly.
        co_await watched;
        co_await middle();
    };
    engine::RoutineHandle watching = engine.StartRoutine(outer());
    engine::RoutineHandle nested = engine.StartRoutine(middle());
    Frames(1);
    watching.Stop();
    nested.Stop();
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"watched@1", "inner@1", "watched@2", "watched@3"}));
    EXPECT_TRUE(watched.IsRunning());
    EXPECT_EQ(engine.Routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineWithALogLine) {
    testsupport::LogCapture log;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        // Thrown on the resume in frame 1, so it comes up inside Frames and not in StartRoutine.
        throw std::runtime_error("boom");
    };
    engine::RoutineHandle handle = engine.StartRoutine(failing());
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.HasError("Routine ended by an exception: boom"));
}

}  // namespace
