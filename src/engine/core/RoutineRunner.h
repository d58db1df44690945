#pragma once
// Steps every running routine once per frame, after the components' Update.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Time;

struct RoutineState {
    Routine::Handle handle;
    ObjectHandle host;
    bool hasHost = false;
    bool stopped = false;
    bool running = false;     // inside resume(): destruction is deferred
    // The routine this one started by co_await and waits for: part of its body, so
    // stopping this one stops it too (unlike a RoutineHandle it merely waits for).
    std::weak_ptr<RoutineState> child;
    std::int64_t startedFrame = -1;
    ~RoutineState();
};

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine now up to its first wait. With a host, the routine ends when the
    // host is destroyed (checked before every resumption).
    RoutineHandle Start(Routine routine);
    RoutineHandle Start(Routine routine, ObjectHandle host);
    // Resumes every routine whose wait is over (once per frame).
    void Step();
    void StopAll();
    std::size_t RunningCount() const;

    const Time& GetTime() const { return time_; }

private:
    void Resume(RoutineState& state);
    bool Ready(RoutineState& state) const;
    RoutineHandle Adopt(Routine::Handle handle, ObjectHandle host, bool hasHost);

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
