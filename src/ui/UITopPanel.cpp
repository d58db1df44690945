/*
 * Shows score, moves and time on the bar and adapts the bar to the screen layout. Awake looks up
 * the nodes, and Init then registers for language and layout changes and applies both once, so the
 * bar is right before the first change arrives. The setters remember their last value, which lets
 * a language change redraw the texts without asking the game for them.
 */
#include "ui/UITopPanel.h"

#include "engine/scene/Node.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Text.h"
#include "presentation/AdaptiveController.h"
#include "presentation/LanguageManager.h"
#include "ui/UIManager.h"
#include "ui/UIModeTip.h"
#include "ui/UIText.h"

namespace tripeaks {
namespace {

// A missing node gives null, and the setters then still store their value but draw nothing.
engine::Text* TextAt(engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void UITopPanel::Awake() {
    engine::Node& root = GetNode();
    text_score = TextAt(root, "Bar/Score");
    text_time = TextAt(root, "Bar/Time");
    text_move = TextAt(root, "Bar/Moves");
    mode_trm = root.Find("ModeBox");
    if (engine::Node* bar = root.Find("Bar")) layoutGroup = bar->GetComponent<engine::HorizontalLayout>();
}

void UITopPanel::Init() {
    if (LanguageManager::Instance)
        LanguageManager::Instance->AddOnLanguageChange([this] { OnLanguageChange(); }, Handle());
    if (AdaptiveController* adaptive = manager.Context().adaptive) {
        // The token guards against a second registration if Init runs again; zero means not
        // registered.
        if (!layoutToken)
            layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                              AdaptiveController::kGameLayoutPriority);
        OnLayoutChange(adaptive->CurrentLayout(), adaptive->CurrentScale());
    }
    OnLanguageChange();
}

void UITopPanel::OnDestroy() {
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UITopPanel::SetScoreText(int score) {
    score_int = score;
    if (text_score) text_score->SetText(UIText::Format(key_score, {std::to_string(score)}));
}

void UITopPanel::SetMoveText(int moves) {
    move_int = moves;
    if (text_move) text_move->SetText(UIText::Format(key_move, {std::to_string(moves)}));
}

void UITopPanel::SetTimeText(int t, bool froce) {
    // Skips rebuilding the text while the second is unchanged; a language change passes `froce`
    // because the wording differs though the time does not.
    if (!froce && t == time_int) return;
    time_int = t;
    // The raw value is stored above, but a negative time is drawn as 0. For example, 125 gives 2
    // minutes and 5 seconds.
    if (t < 0) t = 0;
    if (text_time)
        text_time->SetText(UIText::Format(key_time, {engine::TextFormat::Number(t / 60, TimerStye),
                                                     engine::TextFormat::Number(t % 60, TimerStye)}));
}

void UITopPanel::OnLanguageChange() {
    SetScoreText(score_int);
    SetMoveText(move_int);
    SetTimeText(time_int < 0 ? 0 : time_int, true);
}

void UITopPanel::OnLayoutChange(int layout, float) {
    const bool landscape = layout > 1;
    if (layoutGroup) {
        engine::Padding padding = layoutGroup->GetPadding();
        padding.left = padding.right = landscape ? 200.0f : 20.0f;
        layoutGroup->SetPadding(padding);
    }
    // In landscape the mode box of the bar names the mode; the tag would repeat it.
    if (manager.uiModeTip) manager.uiModeTip->GetNode().SetActive(!landscape);
    if (!mode_trm) return;
    if (!landscape) {
        // Zero scale hides the box while its node stays active.
        mode_trm->SetLocalScale({0, 0, 1});
        return;
    }
    mode_trm->SetLocalScale({1, 1, 1});
    // Layout 2 pins the box to the left edge, 20 units inward; a higher layout mirrors it on the
    // right with -20.
    const float side = layout == 2 ? 0.0f : 1.0f;
    mode_trm->Rect().anchorMin = {side, 0.5f};
    mode_trm->Rect().anchorMax = {side, 0.5f};
    mode_trm->Rect().pivot = {side, 0.5f};
    mode_trm->SetAnchoredPosition({layout == 2 ? 20.0f : -20.0f, 0});
}

}  // namespace tripeaks
