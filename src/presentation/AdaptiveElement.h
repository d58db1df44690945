#pragma once
// Attached to an interface element: stores per screen layout id how the element is
// placed, and re-places it whenever the controller applies a layout.

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/AdaptiveData.h"
#include "presentation/ChangeType.h"

namespace tripeaks {

class AdaptiveElement : public engine::Component {
public:
    ChangeType changeType = ChangeType::ForSize;
    engine::Vec2 ancors{0.5f, 0.5f};
    bool IsChangeParent = false;
    int priority = 0;
    std::vector<AdaptiveData> adaptiveDatas;
    std::map<int, AdaptiveData> dataDic;

    // Builds the id map from `adaptiveDatas` and registers with the controller.
    // Returns false (and logs) when an id is listed twice: the element is then unusable.
    bool Init();
    // Places the element for layout `id` at `scale`.
    void SetRectTransform(int id, float scale);
    bool Initialised() const { return initialised_; }

    void OnDestroy() override;

private:
    bool initialised_ = false;
    int listenerToken_ = 0;
};

}  // namespace tripeaks
