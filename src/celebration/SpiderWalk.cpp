#include "celebration/SpiderWalk.h"

#include <cmath>

#include "celebration/SpiderCardAni.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks {

namespace {
// A float tween of one foot's stretch from `from` to `to`; it ends quietly with the
// figure (`owner`), which owns the foot.
engine::TweenHandle StretchTo(const engine::Object& owner, SpiderFoot& foot, float from, float to, float seconds) {
    return engine::Tween::Float([from] { return from; }, [&foot](float v) { foot.Stretch(v); }, to, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(owner);
}
}  // namespace

bool SpiderWalk::FirstGroup(int leg) {
    // Legs 0..7 are R3, L3, R2, L2, R1, L1, R0, L0: the first group is L0, R1, L2, R3.
    static constexpr bool kFirst[SpiderCardAni::kLegs] = {true, false, false, true, true, false, false, true};
    return leg >= 0 && leg < SpiderCardAni::kLegs && kFirst[leg];
}

engine::SequenceHandle SpiderWalk::Walk(SpiderCardAni& figure, engine::Vec3 from, engine::Vec3 to, float seconds,
                                        float step) {
    engine::SequenceHandle walk = engine::Tween::Sequence();
    engine::Node* anchor = figure.Spdier();
    if (!anchor || !(step > 0) || !(seconds > 0)) return walk;
    anchor->SetLocalPosition(from);
    walk.Insert(0, engine::Tween::Move(*anchor, to, seconds).SetEase(engine::Ease::Linear));
    const int steps = static_cast<int>(std::floor(seconds / step));
    const float quarter = step / 4;
    for (int leg = 0; leg < SpiderCardAni::kLegs; ++leg) {
        SpiderFoot* poses[2] = {figure.Foot(0, leg), figure.Foot(1, leg)};
        if (!poses[0] || !poses[1]) continue;
        const bool first = FirstGroup(leg);
        int pose = first ? 1 : 0;
        poses[pose]->Stretch(1.0f);
        const float offset = first ? 0.0f : step / 2;
        for (int k = 0; k < steps; ++k) {
            const float at = offset + step * static_cast<float>(k);
            if (at + 2 * quarter > seconds) break;
            walk.Insert(at, StretchTo(figure.GetNode(), *poses[pose], 1.0f, kKnee, quarter));
            pose = 1 - pose;
            // The other pose takes the cards at the knee and reaches out.
            walk.Insert(at + quarter, StretchTo(figure.GetNode(), *poses[pose], kKnee, 1.0f, quarter));
        }
    }
    return walk;
}

}  // namespace tripeaks
