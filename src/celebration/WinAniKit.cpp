/*
 * Holds stateless helpers for building card choreographies: tween makers, readings of node
 * positions and screen size, and plain vector arithmetic. PlaceAndSort passes its keys to
 * SortedOrder, and OuterRadius builds on ScreenSize. The tweens are returned without being put in
 * a sequence, so the caller decides when a move happens.
 */
#include "celebration/WinAniKit.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tripeaks::winani {

engine::TweenHandle Snap(engine::Node& node, engine::Vec3 to) {
    return engine::Tween::Move(node, to, kSnapTime).SetEase(kLinear);
}

engine::TweenHandle MoveTo(engine::Node& node, engine::Vec3 to, float seconds, int ease) {
    // A negative duration counts as 0.
    return engine::Tween::Move(node, to, std::max(0.0f, seconds)).SetEase(ease);
}

std::vector<engine::Vec3> Positions(const WinTargets& targets) {
    std::vector<engine::Vec3> out;
    out.reserve(targets.size());
    // A null target yields the origin instead of being skipped, so entry i still belongs to target
    // i.
    for (const engine::Node* node : targets) out.push_back(node ? node->LocalPosition() : engine::Vec3{});
    return out;
}

engine::Vec2 ScreenSize() {
    if (engine::Screen* screen = engine::Screen::Instance()) return screen->Size();
    return {1080.0f, 1920.0f};
}

engine::Vec3 Along(engine::Vec3 p, float length) {
    const float d = p.Length();
    // The negated test catches a NaN length as well as a tiny one, before the division below.
    if (!(d > 1e-6f)) return {0.0f, length, 0.0f};
    return p * (length / d);
}

std::vector<float> CumulativeLengths(const std::vector<engine::Vec3>& points) {
    std::vector<float> out;
    out.reserve(points.size());
    float total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) total += (points[i] - points[i - 1]).Length();
        out.push_back(total);
    }
    return out;
}

std::vector<std::size_t> SortedOrder(const std::vector<float>& keys, bool ascending) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::size_t moving = order[i];
        std::size_t j = i;
        auto before = [&](std::size_t a, std::size_t b) { return ascending ? keys[a] < keys[b] : keys[a] > keys[b]; };
        // The comparison is strict, which keeps equal keys in their order: ascending keys 3, 1, 3
        // give the indices 1, 0, 2.
        while (j > 0 && before(moving, order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = moving;
    }
    return order;
}

std::vector<std::size_t> PlaceAndSort(const WinTargets& targets, const std::vector<engine::Vec3>& pos, std::size_t n,
                                      bool byX, bool ascending) {
    std::vector<float> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        targets[i]->SetLocalPosition(pos[i]);
        keys[i] = byX ? pos[i].x : pos[i].y;
    }
    return SortedOrder(keys, ascending);
}

float OuterRadius(float scale) {
    const engine::Vec2 screen = ScreenSize();
    // Half the screen's diagonal plus a margin of 200: 1080 x 1920 at scale 1 gives about 1101 +
    // 200 = 1301.
    return std::hypot(scale * screen.x, scale * screen.y) / 2.0f + 200.0f;
}

void SetPivotInPlace(engine::Node& node, engine::Vec2 pivot) {
    // The rectangle lies at its origin less pivot x size, where only the size beyond
    // the anchors' stretch shifts with the pivot.
    engine::RectData& rect = node.Rect();
    // Worked out before the old pivot is overwritten: taking pivot.x from 0.5 to 0 on a width of
    // 100 shifts the position by -50.
    const engine::Vec2 shift{(pivot.x - rect.pivot.x) * rect.size.x, (pivot.y - rect.pivot.y) * rect.size.y};
    rect.pivot = pivot;
    const engine::Vec3 p = node.LocalPosition();
    node.SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
}

engine::Vec3 LerpClamped(engine::Vec3 a, engine::Vec3 b, float t) {
    if (!(t > 0.0f)) return a;  // NaN too
    if (t >= 1.0f) return b;
    return engine::Lerp(a, b, t);
}

}  // namespace tripeaks::winani
