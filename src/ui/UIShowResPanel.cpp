/*
 * Shows one picture over the other panels with a light turning behind it, and takes it away by
 * itself after a while. Opening and closing both advance one counter, and the delayed close acts
 * only if the counter still holds the number it captured.
 */
#include "ui/UIShowResPanel.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/DelayManager.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIShowResPanel::Init() {
    res = FindComponent<engine::Image>("Window/Res");
    lightTr = Find("Window/Light");
}

void UIShowResPanel::SetRes(std::shared_ptr<engine::Sprite> sprite) {
    if (res) res->SetSprite(std::move(sprite));
}

void UIShowResPanel::Open() {
    const int mine = ++opening;
    if (lightTr) {
        // The endless turn of an opening that was not closed is ended before a new one starts.
        tween.Kill();
        lightTr->SetLocalEulerAngles({0, 0, 0});
        tween = engine::Tween::Rotate(*lightTr, {0, 0, -360}, TurnTime, engine::RotateMode::LocalAxisAdd)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1)
                    .SetTarget(*lightTr);
    }
    UIManager* manager = &Manager();
    DelayManager::Instance().DelayCallBack(
        ShowTime,
        [this, manager, mine] {
            // Only this opening, still shown and in front, is closed.
            if (mine != opening || !IsShown() || manager->GetTop() != UIPanelType::showres) return;
            manager->Close();
        },
        *this);
    GetNode().SetAsLastSibling();
    UIPanelBase::Open();
}

void UIShowResPanel::Close() {
    // Advancing the counter makes a pending timer's number stale, so it returns without touching a
    // later opening.
    ++opening;
    tween.Kill();
    // The picture is dropped, so SetRes has to be called again before the next opening.
    if (res) res->SetSprite(nullptr);
    UIPanelBase::Close();
}

void UIShowResPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == Shade) {
        if (Manager().GetTop() == UIPanelType::showres) Manager().Close();
        return;
    }
    UIPanelBase::OnButtonClick(buttonName);
}

}  // namespace tripeaks
