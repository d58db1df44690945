#pragma once
// One leg of the walking-cards figure in one pose: a chain of 11 cards laid along a
// path from the body outwards. The stretch (0..1) says how far along the path the
// chain reaches; card i sits at growthRate((i+1)/11) of that reach, turned along its
// segment (each card's top towards the body). Setting the stretch places the cards at
// once; the same cards serve the leg's other pose, so the pose set last shows.

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace tripeaks {

class SpiderFoot {
public:
    // Where along the reach card i sits, for (i+1)/n in (0, 1]: 1 at the last card
    // puts it at the tip.
    using GrowthRate = std::function<float(float)>;

    // A leg of the cards `elmengts` (not owned) along the points `paths`; `reversal`
    // turns every card half round, `left` measures turns from straight down instead of
    // straight up (the figure's left legs are built with both).
    SpiderFoot(std::vector<engine::Node*> elmengts, std::vector<engine::Vec3> paths, GrowthRate growthRate,
               bool reversal, bool left);

    float Stretch() const { return stretch; }
    // Stores the stretch and places the cards now; any value is taken, the reach stops
    // at the path's ends.
    void Stretch(float value);

    // Cumulative length along the path, one per point (lengths[0] = 0).
    const std::vector<float>& Lengths() const { return lengths; }
    // Degrees about the axis facing the viewer, one per point: angles[0] for the cards
    // at the first point, angles[k+1] for segment k.
    const std::vector<float>& Angles() const { return angles; }

private:
    void UpdatePos();

    GrowthRate growthRate;
    std::vector<float> lengths;
    std::vector<float> angles;
    std::vector<engine::Vec3> paths;
    std::vector<engine::Node*> elmengts;
    float stretch = 0;
};

}  // namespace tripeaks
