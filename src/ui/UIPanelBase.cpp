/*
 * Connects a panel to its manager and turns clicks into calls by node name. Setup comes first: it
 * stores the manager, makes sure there is a view group, adds the listeners and ends with Init, so
 * Init can already use them. Open and Close then switch that group.
 */
#include "ui/UIPanelBase.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks {

void UIPanelBase::Setup(UIManager& owner) {
    manager = &owner;
    canvasGroup = GetNode().GetComponent<engine::ViewGroup>();
    if (!canvasGroup) canvasGroup = GetNode().AddComponent<engine::ViewGroup>();
    if (buttonClick) {
        std::vector<engine::Button*> buttons;
        if (forChild) {
            GetNode().GetComponentsInChildren(buttons, true);
        } else if (auto* own = GetNode().GetComponent<engine::Button>()) {
            buttons.push_back(own);
        }
        for (engine::Button* button : buttons) {
            // Copied into the listener, which outlives this loop; OnButtonClick is virtual, so the
            // subclass gets the click.
            const std::string name = button->GetNode().Name();
            button->OnClick().AddListener([this, name] { OnButtonClick(name); });
        }
    }
    Init();
}

void UIPanelBase::Open() {
    if (canvasGroup) canvasGroup->Show(true);
}

void UIPanelBase::Close() {
    if (canvasGroup) canvasGroup->Show(false);
}

void UIPanelBase::OnButtonClick(const std::string& buttonName) {
    engine::Log::Error("button name erro :" + buttonName);
}

bool UIPanelBase::IsShown() const {
    // A panel still fading in, at alpha 0.5 for example, does not count as shown.
    return canvasGroup && canvasGroup->Alpha() >= 1.0f && canvasGroup->BlocksTouches();
}

engine::Node* UIPanelBase::Find(const std::string& path) const {
    engine::Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    if (!node) engine::Log::Error("Panel " + GetNode().Name() + " lacks node " + path);
    return node;
}

}  // namespace tripeaks
