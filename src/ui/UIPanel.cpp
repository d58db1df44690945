/*
 * Brings a panel in and out with two tweens on its node, a fade of the view group and a scale.
 * Setup must have run first, since it supplies the view group and the manager used here. Opening
 * lets touches through when its scale tween completes, while closing refuses them at once.
 */
#include "ui/UIPanel.h"

#include "engine/tween/Tween.h"
#include "engine/ui/ViewGroup.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIPanel::Open() {
    engine::ViewGroup& group = *canvasGroup;
    engine::Node& node = GetNode();
    // Both tweens have the node as target, so this also stops a closing still under way, whose end
    // would switch touches off on the reopened panel.
    engine::Tween::KillTarget(node);
    group.SetAlpha(0);
    node.SetLocalScale({0.9f, 0.9f, 1});
    engine::Tween::Fade(group, 1, Manager().PanelAniTime()).SetEase(engine::Ease::OutQuad).SetId(PanelAni).SetTarget(node);
    engine::Tween::Scale(node, engine::Vec3{1, 1, 1}, Manager().PanelAniTime())
        .SetEase(engine::Ease::OutQuad)
        .SetId(PanelAni)
        .SetTarget(node)
        .OnComplete([&group] {
            group.SetInteractable(true);
            group.SetBlocksTouches(true);
        });
}

void UIPanel::Close() {
    engine::ViewGroup& group = *canvasGroup;
    engine::Node& node = GetNode();
    engine::Tween::KillTarget(node);
    group.SetInteractable(false);
    group.SetBlocksTouches(false);
    // An opening cut short at alpha 0.4, say, jumps to fully shown before it fades.
    group.SetAlpha(1);
    node.SetLocalScale({1, 1, 1});
    engine::Tween::Fade(group, 0, Manager().PanelAniTime()).SetEase(engine::Ease::OutQuad).SetId(PanelAni).SetTarget(node);
    engine::Tween::Scale(node, engine::Vec3{0.9f, 0.9f, 1}, Manager().PanelAniTime())
        .SetEase(engine::Ease::OutQuad)
        .SetId(PanelAni)
        .SetTarget(node)
        .OnComplete([&group] {
            group.SetInteractable(false);
            group.SetBlocksTouches(false);
        });
}

void UIPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == CloseButton) {
        Manager().Close();
        return;
    }
    UIPanelBase::OnButtonClick(buttonName);
}

}  // namespace tripeaks
