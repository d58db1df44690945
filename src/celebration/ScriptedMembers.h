#pragma once
// The members of a scripted celebration as they are written down: each kind on its own
// small group of targets, at its own start time. Collects the composite, the start
// times and the groups that CompositeAnimation::Play(delays, ...) takes, always of one
// length, so the composite never meets a count mismatch.

#include <memory>
#include <vector>

#include "celebration/CompositeAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class MoveAnimation;

class ScriptedMembers {
public:
    ScriptedMembers() : composite(std::make_unique<CompositeAnimation>()) {}

    // Appends a new member of kind T on `group`, starting at `at` seconds; returns it
    // for its Setting.
    template <class T>
    T& Add(float at, WinTargets group) {
        delays.push_back(at);
        groups.push_back(std::move(group));
        return composite->Add(std::make_unique<T>());
    }
    // A move of each target of `group` from its start point in `starts` along the
    // offsets `path` (from that start point) over `time` with `ease`, from `at`.
    MoveAnimation& Move(float at, WinTargets group, std::vector<engine::Vec3> starts, std::vector<engine::Vec3> path,
                        float time, int ease);
    // A straight linear move of one target from `from` to `to` over `time`, from `at`.
    MoveAnimation& Move(float at, engine::Node* target, engine::Vec3 from, engine::Vec3 to, float time);

    std::size_t Count() const { return delays.size(); }

    std::unique_ptr<CompositeAnimation> composite;
    std::vector<float> delays;
    std::vector<WinTargets> groups;
};

}  // namespace tripeaks
