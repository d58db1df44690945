/*
 * Applies stored placement records to scene nodes and reads them back. SetRectTransform passes a
 * record to the shared placement code together with the parent's reference size, and GetData
 * builds a record from the node's present state. The two share ancors, which the node's own rect
 * does not supply.
 */
#include "presentation/LayoutElement.h"

#include "engine/scene/Node.h"
#include "presentation/Layout.h"
#include "presentation/LayoutInfo.h"
#include "presentation/RectPlacement.h"

namespace tripeaks {

float Layout::Scale(float screenWidth, float screenHeight) const {
    // The same rule as the newer mechanism's layouts.
    return LayoutInfo{Match, designScreen.x, designScreen.y}.Scale(screenWidth, screenHeight);
}

void LayoutElement::SetRectTransform(const UIElementData& data, float scale) {
    engine::Node& element = GetNode();
    // Reparenting comes before placement, which measures against the new parent; a record without
    // a parent leaves the node where it is.
    if (data.parent) element.SetParent(data.parent.Get());
    ancors = data.ancors;
    RectPlacement placement{data.sizeDelta, data.pivot, data.ancors, data.localPosition, data.localScale,
                            data.rotation};
    ApplyPlacement(element, placement, changeType, scale, ReferenceSize(data.parent ? data.parent.Get() : element.Parent()));
}

UIElementData LayoutElement::GetData() const {
    const engine::Node& element = GetNode();
    engine::Vec2 s = ReferenceSize(element.Parent());
    UIElementData data;
    data.sizeDelta = element.Rect().size;
    data.pivot = element.Rect().pivot;
    data.ancors = ancors;
    engine::Vec3 p = element.LocalPosition();
    // Stores the offset from the anchor point: with a reference width of 1000, ancors.x 0.5 and
    // p.x 600, the record holds 100.
    data.localPosition = {p.x - s.x * ancors.x, p.y - s.y * ancors.y, p.z};
    data.localScale = element.LocalScale();
    data.rotation = WorldRotation(element);
    data.parent = engine::WeakRef<engine::Node>(element.Parent());
    return data;
}

void LayoutElement_Special::SetRectTransform(const UIElementData& data, float scale) {
    LayoutElement::SetRectTransform(data, scale);
    // Runs last, so the hook sees the element already placed.
    Aftertreatment();
}

}  // namespace tripeaks
