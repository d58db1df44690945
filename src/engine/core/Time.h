#pragma once
// Frame time of the running game: the frame's duration scaled by a time scale, the
// unscaled duration, totals, the frame count and the current date-time (which tests
// can set). The frame loop advances it once per frame.

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class Time {
public:
    using Clock = std::chrono::system_clock;

    // Scaled frame duration in seconds (deltaTime * timeScale).
    float DeltaTime() const { return deltaTime_; }
    // Frame duration in seconds, independent of the time scale.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the run began.
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // The wall-clock date-time, or the one a test fixed (and which then advances with
    // the frames' unscaled time).
    Clock::time_point Now() const;
    void SetNow(Clock::time_point now);
    void ClearFixedNow() { fixedNow_.reset(); }

    // Called by the frame loop at the start of each frame with the real or fixed step.
    void BeginFrame(float unscaledSeconds);

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1;
    std::optional<Clock::time_point> fixedNow_;
    double unscaledAtFixedNow_ = 0;
};

}  // namespace engine
