#pragma once
// Where frame durations come from: the real clock in a window, a fixed step in
// headless runs and tests (so no real time passes).

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call returns the nominal step).
    virtual float NextStep() = 0;
};

class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(float step = 1.0f / 60.0f) : step_(step) {}
    float NextStep() override { return step_; }

private:
    float step_;
};

class RealClock final : public Clock {
public:
    RealClock();
    // Clamped to 0.1 s so a stall (a breakpoint, a slow disk) does not jump the game.
    float NextStep() override;

private:
    std::uint64_t last_ = 0;
};

}  // namespace engine
