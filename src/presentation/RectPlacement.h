#pragma once
// The placement shared by both adaptive mechanisms: pivot, anchors, size, position
// and scale by change type, then the world rotation.

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "presentation/ChangeType.h"

namespace tripeaks {

struct RectPlacement {
    engine::Vec2 sizeDelta;
    engine::Vec2 pivot;
    engine::Vec2 ancors;
    engine::Vec3 localPosition;
    engine::Vec3 localScale;
    engine::Vec3 rotation;
};

// The size of the first ancestor, from `from` upwards, whose size is not zero
// (stretched rectangles have a zero size delta). Zero when none has one.
engine::Vec2 ReferenceSize(const engine::Node* from);

// Places `element` by `placement` at `scale`; the anchors become `placement.ancors`
// (both anchor points). Returns false for an unknown change type (nothing after the
// pivot and anchors is applied then).
bool ApplyPlacement(engine::Node& element, const RectPlacement& placement, ChangeType changeType, float scale,
                    engine::Vec2 referenceSize);

// Sets the local Euler angles so that the world rotation equals `world` (rotations
// about z compose by adding angles).
void SetWorldRotation(engine::Node& element, engine::Vec3 world);
engine::Vec3 WorldRotation(const engine::Node& element);

}  // namespace tripeaks
