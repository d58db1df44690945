/*
 * Turns the element's placement records into a map keyed by layout id, then re-places the element
 * from it when the controller calls back. Init fills the map before it registers the listener, so
 * a callback finds the records ready. OnDestroy takes the listener away.
 */
#include "presentation/AdaptiveElement.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "presentation/AdaptiveController.h"
#include "presentation/RectPlacement.h"

namespace tripeaks {

bool AdaptiveElement::Init() {
    dataDic.clear();
    for (const AdaptiveData& data : adaptiveDatas) {
        for (int id : data.hashSet) {
            // emplace refuses an id that is already present. With records {0, 1} and {1, 2} the
            // second 1 fails, the map is emptied and no listener is registered.
            if (!dataDic.emplace(id, data).second) {
                engine::Log::Error("AdaptiveElement: " + GetNode().Name() + " lists layout id " + std::to_string(id) +
                                   " twice");
                dataDic.clear();
                return false;
            }
        }
    }
    if (AdaptiveController* controller = AdaptiveController::Instance()) {
        engine::WeakRef<AdaptiveElement> self(this);
        listenerToken_ = controller->AddLinser(
            [self](int id, float scale) {
                if (AdaptiveElement* element = self.Get()) element->SetRectTransform(id, scale);
            },
            priority);
    }
    initialised_ = true;
    return true;
}

void AdaptiveElement::OnDestroy() {
    // Token 0 means never registered, since the controller counts its tokens from 1.
    if (listenerToken_ && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(listenerToken_);
}

void AdaptiveElement::SetRectTransform(int id, float scale) {
    auto found = dataDic.find(id);
    if (found == dataDic.end()) {
        engine::Log::Info("AdaptiveElement: " + GetNode().Name() + " is not id:" + std::to_string(id));
        return;
    }
    const AdaptiveData& d = found->second;
    engine::Node& element = GetNode();
    // The parent changes first because the reference size below is taken from whichever parent the
    // element has by then.
    if (IsChangeParent && d.parent) element.SetParent(d.parent.Get());
    ancors = d.ancors;
    RectPlacement placement{d.sizeDelta, d.pivot, d.ancors, d.localPosition, d.localScale, d.rotation};
    ApplyPlacement(element, placement, changeType, scale, ReferenceSize(element.Parent()));
}

}  // namespace tripeaks
