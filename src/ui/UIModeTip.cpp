/*
 * Names the current game mode on a tag and slides that tag between its resting place, read in
 * Awake, and a point past the screen edge. ShowAni only picks the direction; Update moves a clock
 * between 0 (hidden) and SlideTime (resting) and places the tag from it.
 */
#include "ui/UIModeTip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/LanguageManager.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace tripeaks {
namespace {
// Room beyond the edge for the tag's soft shadow.
constexpr float kHiddenClearance = 8.0f;
}  // namespace

void UIModeTip::Awake() {
    cg = GetNode().GetComponent<engine::ViewGroup>();
    if (!cg) cg = GetNode().AddComponent<engine::ViewGroup>();
    cg->SetBlocksTouches(false);
    GetNode().GetComponentsInChildren(texts, true);
    origin = GetNode().LocalPosition();
    if (LanguageManager::Instance)
        LanguageManager::Instance->AddOnLanguageChange([this] { UpdateText(manager.Data().Mode()); }, Handle());
}

void UIModeTip::UpdateText(DataManager::GameMode mode) {
    cg->SetAlpha(1);
    const char* key = mode == DataManager::GameMode::Daily    ? keyDaily
                      : mode == DataManager::GameMode::Random ? keyRandom
                                                              : keyWin;
    const std::string text = UIText::Get(key);
    for (engine::Text* label : texts) label->SetText(text);
}

void UIModeTip::Show(bool b) { cg->SetAlpha(b ? 1.0f : 0.0f); }

void UIModeTip::ShowAni(bool b) {
    isShow = b;
    sliding = true;
}

void UIModeTip::SetLeftHanded(bool left) {
    // The mirroring below flips a sign, so a repeated call must not reach it: 20 would become -20
    // and then 20 again.
    if (left == leftHanded) return;
    leftHanded = left;
    // The template anchors the tag at the top left; the mirror keeps the same margin
    // from the top right.
    engine::RectData& rect = GetNode().Rect();
    const float x = left ? 1.0f : 0.0f;
    rect.anchorMin.x = rect.anchorMax.x = x;
    rect.pivot.x = x;
    origin.x = -origin.x;
    // Between the two ends a slide is still running, and its next Update places the tag from the
    // new origin.
    GetNode().SetLocalPosition(aniTimer >= SlideTime ? origin : Hidden());
}

engine::Vec3 UIModeTip::Hidden() const {
    // Out past the screen edge by the tag's width and its margin, so no strip shows.
    const float away = GetNode().Rect().size.x + std::fabs(origin.x) + kHiddenClearance;
    // A tag 200 wide resting at x 20 hides at 20 - 228 = -208; mirrored, it rests at -20 and hides
    // at 208.
    return {origin.x + (leftHanded ? away : -away), origin.y, origin.z};
}

void UIModeTip::Update() {
    if (!sliding) return;
    const float dt = engine::Engine::Instance().GetTime().DeltaTime();
    aniTimer = std::clamp(aniTimer + (isShow ? dt : -dt), 0.0f, SlideTime);
    // Eases in and out: the clock at 0, half and full gives a = 0, 0.5 and 1. Since a depends on
    // the clock alone, a slide that turns goes back over the same path.
    const float a = std::clamp(0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * (aniTimer / SlideTime + 1)), 0.0f, 1.0f);
    const engine::Vec3 hidden = Hidden();
    if (aniTimer > 0 && aniTimer < SlideTime) {
        GetNode().SetLocalPosition({hidden.x + a * (origin.x - hidden.x), hidden.y + a * (origin.y - hidden.y), origin.z});
        return;
    }
    GetNode().SetLocalPosition(aniTimer >= SlideTime ? origin : hidden);
    sliding = false;
}

}  // namespace tripeaks
