/*
 * Works out which free tableau cards can be played and shows them, once each on request or in a
 * repeating cycle for an idle player. Both displays and the shake walk the list stored by
 * UpdateHints without testing the plays again, so it has to be refreshed after the table changes.
 * Each step starts the next from its completion callback, and StopHint breaks the chain by killing
 * the tweens.
 */
#include "rules/GameHints.h"

#include "data/DataManager.h"
#include "data/Utility.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/LanguageManager.h"
#include "rules/Card.h"
#include "rules/CompleteHeap.h"
#include "rules/Game.h"
#include "rules/GameHeap.h"
#include "rules/HintCard.h"
#include "rules/IGamePanels.h"
#include "rules/StandbyHeap.h"

namespace tripeaks {

void GameHints::SetCaption(engine::ViewGroup* group, engine::Text* text) {
    textCg = group;
    hintText = text;
    HideCaption();
}

void GameHints::UpdateHints() {
    hintActions.clear();
    for (Card* card : game.GH().CanMove())
        if (game.CanPlayCard(*card)) hintActions.emplace_back(*card, pool, game.CH());
}

void GameHints::Hint() {
    if (!game.Playing() || !game.CanPlay()) return;
    game.SetHintCount(Utility::Increment(game.HintCount()));
    if (!hintActions.empty()) {
        hinting = true;
        ShowCaption();
        HintAction(0);
    } else if (game.SH().IsExhausted(game.CH())) {
        game.Data().SetIsShowDeadPanel(true);
        game.Panels().OpenHintNewGame();
    } else {
        StockHint(false);
    }
}

void GameHints::StockHint(bool glow) {
    const Card* top = game.SH().Peek();
    if (!top) return;
    HintCard& hc = pool.GetHintCard();
    hc.GetNode().SetAsLastSibling();
    hc.Clone(*top, true);
    HintCardPool* cards = &pool;
    if (glow) {
        // The glowing copy gets no completion callback, so it stays out of the pool until StopHint
        // recycles it.
        hc.Blink({}, true);
        return;
    }
    engine::Tween::Move(hc.GetNode(), game.CH().Pos(), game.Timings().hintMove)
        .SetTag("Hint")
        .SetTarget(hc)
        .OnComplete([cards] { cards->Recycle(); });
}

void GameHints::HintAction(int index) {
    // With two plays listed, calls 0 and 1 show them and call 2 falls through to end the display.
    if (index < static_cast<int>(hintActions.size())) {
        hintActions[static_cast<std::size_t>(index)].Action([this, index] { HintAction(index + 1); });
        return;
    }
    hinting = false;
    HideCaption();
}

void GameHints::StopHint() {
    game.ResetDeadTimer();
    autoHintTimer = 0;
    // The tweens go first, so none is still driving a card that has returned to the pool.
    engine::Tween::Kill("Hint");
    pool.Recycle();
    if (hinting) {
        HideCaption();
        hinting = false;
    }
}

void GameHints::AutoHintOnUpdate(float deltaTime) {
    const DataManager& data = game.Data();
    float start = 0;
    float end = 0;
    bool fromSetting = false;
    if (data.FirstRoundAutoHint()) {
        start = kFirstRoundStart;
        end = kFirstRoundEnd;
    } else if (data.SettingAutoHint()) {
        start = kSettingStart;
        end = kSettingEnd;
        fromSetting = true;
    } else {
        return;
    }
    // The frame that reaches the start only counts; the next one fires. From 4.9 s a 0.2 s frame
    // gives 5.1, inside the 5 to 6 window, while a 1.2 s frame gives 6.1 and misses it.
    if (autoHintTimer < start) {
        autoHintTimer += deltaTime;
        return;
    }
    // A frame that jumped past the window leaves the hint out until the next stop.
    if (autoHintTimer >= end) return;
    // 99 lies past the end of both windows, so the hint fires once until StopHint sets the timer
    // back to 0.
    autoHintTimer = kFired;
    if (!hintActions.empty()) {
        // The first-round hint glows without a caption and leaves hinting false.
        if (fromSetting) {
            hinting = true;
            ShowCaption();
        }
        AutoHint(0);
    } else if (!game.SH().IsExhausted(game.CH())) {
        // The stock's top card glows until the hints are stopped.
        StockHint(true);
    }
}

void GameHints::AutoHint(int index) {
    // The list may have been emptied since the last glow, and wrapping to 0 would then index
    // nothing.
    if (hintActions.empty()) return;
    if (index >= static_cast<int>(hintActions.size())) index = 0;
    hintActions[static_cast<std::size_t>(index)].Blink([this, index] { AutoHint(index + 1); });
}

void GameHints::HintSH2GH() {
    for (const tripeaks::HintAction& action : hintActions) action.card().Shake();
}

void GameHints::ShowCaption() {
    // The caption parts are held weakly and may already be gone, so each is tested before use.
    if (engine::Text* text = hintText.Get()) {
        text->SetText(LanguageManager::Instance ? LanguageManager::Instance->GetString(kCaptionKey) : "Hint");
    }
    if (engine::ViewGroup* group = textCg.Get()) group->SetAlpha(1.0f);
}

void GameHints::HideCaption() {
    if (engine::ViewGroup* group = textCg.Get()) group->SetAlpha(0.0f);
    if (engine::Text* text = hintText.Get()) text->SetText("");
}

}  // namespace tripeaks
