#pragma once
// Where a frame's time goes: the wall time of each phase of every frame, kept while
// switched on (`--frame-stats`) and summed up at the end as median, 95th percentile and
// maximum. Switched off it costs one test per phase.

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    enum class Phase { Input, Update, Routines, DelayedCalls, Tweens, LateUpdate, DrawBuilding, Drawing, StoreCommit };
    static constexpr int PhaseCount = 9;
    static constexpr std::size_t MaxFrames = 1'000'000;

    void SetEnabled(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }
    // Starts timing a frame.
    void BeginFrame();
    // Adds the time since the last lap (or the frame's start) to `phase`.
    void Lap(Phase phase);
    // Keeps the frame's times.
    void EndFrame();

    struct Summary {
        double median = 0, p95 = 0, max = 0;  // milliseconds
    };
    Summary Of(Phase phase) const;
    // The summary of a list of times (nearest-rank percentiles; zeros when empty).
    static Summary Summarize(std::vector<float> times);
    std::size_t Frames() const { return frames_[0].size(); }
    // Every kept frame's time of `phase` in milliseconds, oldest first (benchmarks sum
    // the phases of single frames).
    const std::vector<float>& Times(Phase phase) const { return frames_[static_cast<std::size_t>(phase)]; }
    // One line per phase: name, median, 95th percentile and maximum in milliseconds.
    std::string Report() const;
    static const char* Name(Phase phase);

private:
    using Clock = std::chrono::steady_clock;
    bool enabled_ = false;
    Clock::time_point last_{};
    std::array<double, PhaseCount> current_{};
    std::array<std::vector<float>, PhaseCount> frames_;
};

}  // namespace engine
