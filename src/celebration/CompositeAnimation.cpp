/*
 * Joins several animations into one outer sequence, either on shared targets through SetUp or with
 * one group of targets for each member. The Play overloads check the group count and differ only
 * in the start time they hand to Grouped, which builds the members and watches the outer sequence.
 * A mismatch takes a separate path that still completes.
 */
#include "celebration/CompositeAnimation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

CompositeAnimation::CompositeAnimation(std::vector<std::unique_ptr<BaseWinAnimation>> members)
    : anis(std::move(members)) {}

engine::SequenceHandle CompositeAnimation::SetUp(const WinTargets& targets) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    // Play instead of SetUp, so each member also keeps its own isPlaying flag.
    for (const std::unique_ptr<BaseWinAnimation>& ani : anis) sequence.Append(ani->Play(targets));
    return sequence;
}

engine::SequenceHandle CompositeAnimation::Play(Callback onComplete, Callback onPlaying, const engine::Object* host,
                                                const std::vector<WinTargets>& groups) {
    if (groups.size() != anis.size()) return Mismatch("componentAry.Length != anis.Length", std::move(onComplete));
    // A negative start tells Grouped to append, so each member waits for the ones before it.
    return Grouped(groups, [](std::size_t) { return -1.0f; }, std::move(onComplete), std::move(onPlaying), host);
}

engine::SequenceHandle CompositeAnimation::Play(float delay, Callback onComplete, Callback onPlaying,
                                                const engine::Object* host, const std::vector<WinTargets>& groups) {
    if (groups.size() != anis.size()) return Mismatch("componentAry.Length != anis.Length", std::move(onComplete));
    // With a delay of 0.5, three members start at 0, 0.5 and 1.0 seconds, whether or not the
    // earlier ones have ended.
    return Grouped(groups, [delay](std::size_t i) { return delay * static_cast<float>(i); }, std::move(onComplete),
                   std::move(onPlaying), host);
}

engine::SequenceHandle CompositeAnimation::Play(const std::vector<float>& delays, Callback onComplete,
                                                Callback onPlaying, const engine::Object* host,
                                                const std::vector<WinTargets>& groups) {
    // Surplus delays are ignored, but too few are refused, because each member reads its own
    // entry.
    if (groups.size() != anis.size() || delays.size() < anis.size())
        return Mismatch("componentAry.Length " + std::to_string(groups.size()) + " != anis.Length" +
                            std::to_string(anis.size()),
                        std::move(onComplete));
    // Holding delays by reference is enough, since Grouped calls this only before it returns.
    return Grouped(groups, [&delays](std::size_t i) { return delays[i]; }, std::move(onComplete),
                   std::move(onPlaying), host);
}

engine::SequenceHandle CompositeAnimation::Grouped(const std::vector<WinTargets>& groups,
                                                   const std::function<float(std::size_t)>& startOf,
                                                   Callback onComplete, Callback onPlaying,
                                                   const engine::Object* host) {
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    for (std::size_t i = 0; i < anis.size(); ++i) {
        engine::SequenceHandle member = anis[i]->Play(groups[i]);
        const float start = startOf(i);
        // Append places the member at the current end of the sequence: after a single member of 2
        // seconds it starts at 2. Insert places it at the given time and may overlap others.
        if (start < 0)
            sequence.Append(member);
        else
            sequence.Insert(start, member);
    }
    // The members were played without callbacks, so onComplete runs once, for the whole.
    return Watch(sequence, std::move(onComplete), std::move(onPlaying), host);
}

engine::SequenceHandle CompositeAnimation::Mismatch(const std::string& line, Callback onComplete) {
    engine::Log::Error(line);
    // Nothing moves; the end still comes, on the next frame, so no caller waits forever.
    return Watch(engine::Tween::Sequence(), std::move(onComplete), {}, nullptr);
}

}  // namespace tripeaks
