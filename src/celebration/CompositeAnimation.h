#pragma once
// Several kinds combined: one after another on the same targets (SetUp), or member i on
// its own group of targets, one after another, i·delay apart or at given start times.
// A composite whose groups do not match its members logs the mismatch and completes on
// the next frame without moving anything, so whoever waits for it is not left waiting.

#include <memory>

#include "celebration/BaseWinAnimation.h"

namespace tripeaks {

class CompositeAnimation final : public BaseWinAnimation {
public:
    CompositeAnimation() = default;
    // Takes the members in order.
    explicit CompositeAnimation(std::vector<std::unique_ptr<BaseWinAnimation>> members);
    // Appends a member (owned from now on); returns it for its Setting.
    template <class T>
    T& Add(std::unique_ptr<T> ani) {
        T& added = *ani;
        anis.push_back(std::move(ani));
        return added;
    }
    // All members on the same targets, one after another.
    engine::SequenceHandle SetUp(const WinTargets& targets) override;
    // Member i on `componentAry[i]`, one after another.
    engine::SequenceHandle Play(Callback onComplete, Callback onPlaying, const engine::Object* host,
                                const std::vector<WinTargets>& componentAry);
    // Member i on `componentAry[i]`, starting at i·delay.
    engine::SequenceHandle Play(float delay, Callback onComplete, Callback onPlaying, const engine::Object* host,
                                const std::vector<WinTargets>& componentAry);
    // Member i on `componentAry[i]`, starting at delays[i].
    engine::SequenceHandle Play(const std::vector<float>& delays, Callback onComplete, Callback onPlaying,
                                const engine::Object* host, const std::vector<WinTargets>& componentAry);
    using BaseWinAnimation::Play;

    std::vector<std::unique_ptr<BaseWinAnimation>> anis;

private:
    // Builds the grouped sequence; `startOf(i)` < 0 means "append".
    engine::SequenceHandle Grouped(const std::vector<WinTargets>& groups, const std::function<float(std::size_t)>& startOf,
                                   Callback onComplete, Callback onPlaying, const engine::Object* host);
    // The empty sequence of a mismatch, with the end callbacks attached.
    engine::SequenceHandle Mismatch(const std::string& line, Callback onComplete);
};

}  // namespace tripeaks
