#pragma once
// The whole formation drifts through `points` random places, one in each quarter in
// turn, and comes home; every target takes the same offsets, so the shape holds.

#include <random>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class RandomMoveAnimation final : public BaseWinAnimation {
public:
    // Stores the places (read now), the time in seconds, the drift extent (one value for
    // x and y, or an x/y pair), the number of random places and the easing code.
    RandomMoveAnimation& Setting(const WinTargets& pos, float time, float size, int points, int ease);
    RandomMoveAnimation& Setting(std::vector<engine::Vec3> pos, float time, engine::Vec2 size, int points, int ease);
    // The random source drawn from at every SetUp (not owned; own seeded source when unset).
    void SetRandom(std::mt19937* source) { random = source; }
    engine::SequenceHandle SetUp(const WinTargets& targets) override;

    std::vector<engine::Vec3> pos;
    float time = 0;
    int ease = 1;
    engine::Vec2 size{};
    int points = 0;

private:
    std::mt19937 ownRandom{20261225u};
    std::mt19937* random = nullptr;
};

}  // namespace tripeaks
