#include "ui/UILanMenu.h"

#include "engine/app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/AdaptiveController.h"
#include "ui/IAdPlacements.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks {
namespace {
constexpr float kTopBar = 90.0f;  // the top bar's height, layer units
}

void UILanMenu::Awake() {
    cg = GetNode().GetComponent<engine::ViewGroup>();
    if (!cg) cg = GetNode().AddComponent<engine::ViewGroup>();
}

void UILanMenu::Init() {
    AdaptiveController* adaptive = manager.Context().adaptive;
    if (!adaptive) return;
    if (!layoutToken)
        layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                          AdaptiveController::kGameLayoutPriority);
    OnLayoutChange(adaptive->CurrentLayout(), adaptive->CurrentScale());
}

void UILanMenu::OnDestroy() {
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UILanMenu::OnLayoutChange(int layout, float) {
    if (layout <= 1) {
        cg->Show(false);
        return;
    }
    // Shown with the bar it carries (a hidden bar stays hidden in landscape).
    cg->Show(!manager.uiBottomPanel || manager.uiBottomPanel->isShow);
    engine::Node& menu = GetNode();
    const bool right = layout == 2;
    menu.Rect().pivot = {right ? 1.0f : 0.0f, 0.0f};
    menu.Rect().anchorMin = menu.Rect().anchorMax = {right ? 1.0f : 0.0f, 1.0f};
    menu.SetLocalEulerAngles({0, 0, right ? 90.0f : -90.0f});
    // From the top bar's lower edge down to the banner (or the screen's edge), so the
    // menu never lies over the bar.
    menu.SetAnchoredPosition({0, -kTopBar});
    menu.SetLocalScale({1, 1, 1});
    const float canvasHeight = manager.Height();
    float banner = 0;
    if (manager.Context().ads && engine::Screen::Instance() && engine::Screen::Instance()->Size().y > 0)
        banner = manager.Context().ads->GetBannerHeight() / engine::Screen::Instance()->Size().y * canvasHeight;
    menu.SetSize({canvasHeight - kTopBar - banner, kThickness});
}

}  // namespace tripeaks
