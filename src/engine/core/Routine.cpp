#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A routine's failure ends that routine only; the frame goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    parent.promise().wait = RoutineWait::Routine;
    parent.promise().child = std::make_unique<PendingChild>(PendingChild{std::move(*this)});
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->stopped && state->handle && !state->handle.done();
}

void RoutineHandle::Stop() {
    // Down the chain of awaited child routines: they are part of this one's body.
    for (auto state = state_.lock(); state; state = state->child.lock()) state->stopped = true;
}

}  // namespace engine
