/*
 * Applies a layout by pairing its records with the elements by position, all at one scale worked
 * out from the last screen size given. The current id is stored first and the callback runs last,
 * so a listener sees the new layout in place.
 */
#include "presentation/AdaptiveManager.h"

#include "engine/core/Log.h"

namespace tripeaks {

AdaptiveManager* AdaptiveManager::instance = nullptr;

void AdaptiveManager::Awake() {
    // A later manager does not replace the first, and OnDestroy clears the pointer only for the
    // one that holds it.
    if (!instance) instance = this;
}

void AdaptiveManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdaptiveManager::SetLayout(int i) {
    if (i < 0 || i >= static_cast<int>(layouts.size())) {
        engine::Log::Error("Layout mode range out");
        return;
    }
    currentLayout = i;
    const Layout& layout = layouts[static_cast<std::size_t>(i)];
    float scale = layout.Scale(screenWidth_, screenHeight_);
    // Stops at the shorter list: five records and three elements place three. An element that is
    // gone keeps its slot, so later pairs still match.
    for (std::size_t k = 0; k < layout.dataList.size() && k < elements.size(); ++k) {
        if (LayoutElement* element = elements[k].Get()) element->SetRectTransform(layout.dataList[k], scale);
    }
    if (ChangeCallBack) ChangeCallBack(i);
}

float AdaptiveManager::GetLayoutMatch(int i) const {
    if (i < 0 || i >= static_cast<int>(layouts.size())) return -1;
    return layouts[static_cast<std::size_t>(i)].Match;
}

float AdaptiveManager::GetScale(int i) const {
    if (i < 0 || i >= static_cast<int>(layouts.size())) return 1;
    return layouts[static_cast<std::size_t>(i)].Scale(screenWidth_, screenHeight_);
}

}  // namespace tripeaks
