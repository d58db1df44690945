#pragma once
// Routines: work that waits frame by frame, written top to bottom with C++20
// coroutines. A function returning `Routine` may co_await:
//   NextFrame{}                 resume on the next frame
//   WaitSeconds{s}              resume once s seconds of scaled time have passed
//   WaitSecondsRealtime{s}      the same in unscaled time
//   WaitUntil{predicate}        resume on the first frame the predicate holds
//   another Routine             start it now and resume when it has finished
//   a RoutineHandle             resume when that running routine has finished
// Started through RoutineRunner::Start, a routine runs at once up to its first wait.
// It ends when its body returns, when stopped, or when its host object is destroyed.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class RoutineRunner;
struct RoutineState;

// Observes a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // Ends the routine; it never resumes again.
    void Stop();

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
    friend struct RoutineAwaitHandle;
};

enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, Until, Routine };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;      // set by the runner from waitSeconds
        float waitSeconds = 0;
        std::function<bool()> until;
        std::weak_ptr<RoutineState> awaited;
        std::unique_ptr<struct PendingChild> child;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a Routine: starts it as a child and waits for its end.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A child routine handed from an awaiting parent to the runner.
struct PendingChild {
    Routine routine;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = RoutineWait::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = RoutineWait::RealSeconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

struct RoutineAwaitHandle {
    RoutineHandle handle;
    bool await_ready() const { return !handle.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait::Routine;
        h.promise().awaited = handle.state_;
    }
    void await_resume() const noexcept {}
};
inline RoutineAwaitHandle operator co_await(RoutineHandle handle) { return {std::move(handle)}; }

}  // namespace engine
