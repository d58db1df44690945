/*
 * Measures the wall time between successive marks in a frame and reduces the kept samples to a
 * median, 95th percentile and maximum. BeginFrame clears the working row and sets the first mark,
 * Lap charges the time since the last mark to one phase and moves the mark, and EndFrame appends
 * the row to the per-phase lists. The calls must come in that order, or a lap counts time from an
 * older mark.
 */
#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameStats::BeginFrame() {
    if (!enabled_) return;
    current_.fill(0);
    last_ = Clock::now();
}

void FrameStats::Lap(Phase phase) {
    if (!enabled_) return;
    const Clock::time_point now = Clock::now();
    // Adds rather than assigns, so a phase lapped twice in one frame gets the sum.
    current_[static_cast<std::size_t>(phase)] += std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
}

void FrameStats::EndFrame() {
    // The lists grow together, so the first one's size is the frame count. Once MaxFrames is
    // reached the earliest frames stay and later ones are dropped, which bounds the memory.
    if (!enabled_ || frames_[0].size() >= MaxFrames) return;
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i].push_back(static_cast<float>(current_[i]));
}

FrameStats::Summary FrameStats::Of(Phase phase) const { return Summarize(frames_[static_cast<std::size_t>(phase)]); }

FrameStats::Summary FrameStats::Summarize(std::vector<float> times) {
    if (times.empty()) return {};
    std::sort(times.begin(), times.end());
    auto at = [&times](double share) {
        // Adding 0.5 before the cast rounds to the nearest index. With 10 times, 0.95 gives 8.55 +
        // 0.5 = 9.05, so index 9, the largest.
        const std::size_t index = std::min(times.size() - 1, static_cast<std::size_t>(share * (times.size() - 1) + 0.5));
        return static_cast<double>(times[index]);
    };
    return {at(0.5), at(0.95), static_cast<double>(times.back())};
}

const char* FrameStats::Name(Phase phase) {
    static constexpr const char* names[] = {"input",  "update",      "routines",      "delayed calls", "tweens",
                                            "late update", "draw building", "drawing", "store commit"};
    return names[static_cast<std::size_t>(phase)];
}

std::string FrameStats::Report() const {
    std::string text = "frame phases over " + std::to_string(Frames()) + " frames (ms: median, 95th percentile, max)\n";
    for (int i = 0; i < PhaseCount; ++i) {
        const Phase phase = static_cast<Phase>(i);
        const Summary s = Of(phase);
        char line[128];
        std::snprintf(line, sizeof line, "  %-14s %8.3f %8.3f %8.3f\n", Name(phase), s.median, s.p95, s.max);
        text += line;
    }
    return text;
}

}  // namespace engine
