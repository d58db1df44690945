/*
 * Draws the table picture over the whole screen and hands pointer presses on it to a callback.
 * Awake gets or adds the image and subscribes to layout changes; SetBackground remembers the
 * index, takes the sprite and calls Fit, so the layout listener can simply repeat it with the
 * stored index. OnDestroy ends the subscription, whose callback captures this component.
 */
#include "ui/UIBackgroud.h"

#include "engine/app/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "presentation/AdaptiveController.h"
#include "ui/ResoucesManager.h"

namespace tripeaks {

UIBackgroud::UIBackgroud(ResoucesManager& resources, AdaptiveController* adaptive, std::function<void()> onTableTap)
    : resources(resources), adaptive(adaptive), onTableTap(std::move(onTableTap)) {}

void UIBackgroud::Awake() {
    image = GetNode().GetComponent<engine::Image>();
    if (!image) image = GetNode().AddComponent<engine::Image>();
    image->SetRaycastTarget(true);
    // Every layout change may turn the screen: re-fit and take the other variant.
    if (adaptive) layoutToken = adaptive->AddLinser([this](int, float) { SetBackground(bgIndex); }, kLayoutPriority);
}

void UIBackgroud::OnDestroy() {
    if (adaptive && layoutToken >= 0) adaptive->RemoveLinser(layoutToken);
    layoutToken = -1;
}

void UIBackgroud::SetBackground(int index) {
    // Stored before the image check, so an index set ahead of Awake is still there for the next
    // layout change.
    bgIndex = index;
    if (!image) return;
    image->SetSprite(resources.GetBGSprite(index));
    Fit();
}

void UIBackgroud::SetRaycastTarget(bool b) {
    if (image) image->SetRaycastTarget(b);
}

void UIBackgroud::Fit() {
    const std::shared_ptr<engine::Sprite>& picture = image->GetSprite();
    if (!picture || picture->Size().y <= 0) return;
    const engine::Vec2 screen = engine::Screen::Instance() ? engine::Screen::Instance()->Size()
                                                           : engine::Vec2{1080.0f, 1920.0f};
    // Cover the screen keeping the picture's shape.
    const float a = picture->Size().x / picture->Size().y;
    const float s = screen.x / screen.y;
    // With a square picture (a = 1) on a 1080 x 1920 screen, s is 0.5625, so the height decides:
    // 1920 x 1920, and the sides run over the edges.
    const engine::Vec2 size = s < a ? engine::Vec2{a * screen.y, screen.y} : engine::Vec2{screen.x, screen.x / a};
    GetNode().SetSize(size * kOverscan);
}

void UIBackgroud::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (onTableTap) onTableTap();
}

}  // namespace tripeaks
