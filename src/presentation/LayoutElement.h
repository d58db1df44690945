#pragma once
// An element placed by the older per-layout mechanism.

#include "engine/scene/Component.h"
#include "presentation/ChangeType.h"
#include "presentation/UIElementData.h"

namespace tripeaks {

class LayoutElement : public engine::Component {
public:
    engine::Vec2 ancors{0.5f, 0.5f};
    ChangeType changeType = ChangeType::ForSize;

    // Moves the element under `data.parent` and places it by the record.
    virtual void SetRectTransform(const UIElementData& data, float scale);
    // The element's current placement, for authoring.
    UIElementData GetData() const;
};

// An element with its own work after every placement.
class LayoutElement_Special : public LayoutElement {
public:
    void SetRectTransform(const UIElementData& data, float scale) override;
    virtual void Aftertreatment() = 0;
};

}  // namespace tripeaks
