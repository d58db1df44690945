/*
 * Keeps the children of one node facing the reading direction of the current language. Start
 * subscribes to the manager, whose table loads then run OnLanguageChange; that acts only when the
 * wanted direction differs from mirrored_. A grid is told its direction, while other nodes have
 * each direct child reflected, and the same pass both mirrors and restores.
 */
#include "presentation/LanguageMirror.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageManager.h"

namespace tripeaks {

void LanguageMirror::Start() {
    lm = LanguageManager::Instance;
    if (!lm) {
        engine::Log::Error("LanguageMirror without a language manager: " + GetNode().Path());
        return;
    }
    // The handle names this component as owner, so the manager skips the captured pointer once the
    // component is destroyed.
    lm->AddOnLanguageChange([this] { OnLanguageChange(); }, Handle());
    if (lm->HaveData()) OnLanguageChange();
}

void LanguageMirror::OnLanguageChange() {
    LanguageManager* manager = lm.Get();
    if (!manager) return;
    const bool wanted = MySystemLanguageReadsRightToLeft(manager->CurrentLanguage());
    // Reflect toggles, so a second pass for an unchanged direction would undo the first.
    if (wanted == mirrored_) return;
    mirrored_ = wanted;
    // A grid places its children itself: its rows fill from the other side.
    if (auto* grid = GetNode().GetComponent<engine::GridLayout>()) {
        grid->SetRightToLeft(wanted);
        return;
    }
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) Reflect(*GetNode().Child(i));
}

void LanguageMirror::Reflect(engine::Node& node) {
    engine::RectData& rect = node.Rect();
    const float anchorMin = rect.anchorMin.x;
    // The anchors trade roles as they reflect: 0 to 0.25 becomes 0.75 to 1, keeping min below max.
    rect.anchorMin.x = 1 - rect.anchorMax.x;
    rect.anchorMax.x = 1 - anchorMin;
    rect.pivot.x = 1 - rect.pivot.x;
    engine::Vec2 position = node.AnchoredPosition();
    position.x = -position.x;
    node.SetAnchoredPosition(position);
    if (engine::Text* text = node.GetComponent<engine::Text>()) {
        if (text->GetHorizontalAlign() == engine::HorizontalAlign::Left) {
            text->SetHorizontalAlign(engine::HorizontalAlign::Right);
        } else if (text->GetHorizontalAlign() == engine::HorizontalAlign::Right) {
            text->SetHorizontalAlign(engine::HorizontalAlign::Left);
        }
    }
}

}  // namespace tripeaks
