/*
 * Places a node relative to a reference rectangle and gives it a wanted world rotation.
 * ApplyPlacement takes the reference size as an argument, which ReferenceSize can supply by
 * walking up the parents. Its last step passes the rotation to SetWorldRotation, which subtracts
 * the angles WorldRotation sums over the ancestors.
 */
#include "presentation/RectPlacement.h"

namespace tripeaks {

engine::Vec2 ReferenceSize(const engine::Node* from) {
    for (const engine::Node* node = from; node; node = node->Parent()) {
        engine::Vec2 size = node->Rect().size;
        // Compares the squared length, which avoids a square root: 1e-10 corresponds to a length
        // of 0.00001.
        if (size.x * size.x + size.y * size.y >= 1e-10f) return size;
    }
    return {};
}

bool ApplyPlacement(engine::Node& element, const RectPlacement& p, ChangeType changeType, float scale,
                    engine::Vec2 s) {
    element.Rect().pivot = p.pivot;
    element.Rect().anchorMin = p.ancors;
    element.Rect().anchorMax = p.ancors;
    const engine::Vec3& d = p.localPosition;
    switch (changeType) {
        case ChangeType::ForSize:
            element.SetSize(p.sizeDelta * scale);
            // Only the offset is scaled, not the anchor's share of the reference size: offset 10,
            // scale 2, reference 400 and anchor 0.5 give 20 + 200 = 220.
            element.SetLocalPosition({d.x * scale + s.x * p.ancors.x, d.y * scale + s.y * p.ancors.y, d.z * scale});
            element.SetLocalScale(p.localScale);
            break;
        case ChangeType::ForScale:
            element.SetSize(p.sizeDelta);
            element.SetLocalPosition({d.x * scale + s.x * p.ancors.x, d.y * scale + s.y * p.ancors.y, d.z * scale});
            element.SetLocalScale(p.localScale * scale);
            break;
        case ChangeType::NotScale:
            element.SetSize(p.sizeDelta);
            element.SetLocalPosition({d.x + s.x * p.ancors.x, d.y + s.y * p.ancors.y, d.z});
            element.SetLocalScale(p.localScale);
            break;
        default:
            return false;
    }
    SetWorldRotation(element, p.rotation);
    return true;
}

engine::Vec3 WorldRotation(const engine::Node& element) {
    engine::Vec3 sum{};
    for (const engine::Node* node = &element; node; node = node->Parent()) sum = sum + node->LocalEulerAngles();
    return sum;
}

void SetWorldRotation(engine::Node& element, engine::Vec3 world) {
    // With ancestors adding up to 30 degrees, a world angle of 90 becomes a local angle of 60.
    engine::Vec3 above = element.Parent() ? WorldRotation(*element.Parent()) : engine::Vec3{};
    element.SetLocalEulerAngles(world - above);
}

}  // namespace tripeaks
