/*
 * Runs the deal as a timed sequence driven by cardIndex: entry resets the counters and works out
 * the step interval, a due update runs one Step, and the last step hands over through StartGame. A
 * layout change can reach StartGame early through the adaptive controller. The opening card's
 * landing callback may run after this state has been left, so it compares deal numbers before
 * touching the piles.
 */
#include "flow/GameInitSendCardState.h"

#include "data/DataManager.h"
#include "engine/runtime/Engine.h"
#include "flow/IFlowAds.h"
#include "flow/IFlowHud.h"
#include "flow/IFlowPanels.h"
#include "flow/StateMachine.h"
#include "presentation/AdaptiveController.h"
#include "presentation/AndroidAutio.h"
#include "rules/Card.h"
#include "rules/Game.h"

namespace tripeaks {

GameInitSendCardState::GameInitSendCardState(const FlowContext& context, float sendCardTime)
    : GamePlayStateBase(ToId(GameState::InitSendCardState), context),
      gh(game.GH()),
      sh(game.SH()),
      ch(game.CH()),
      sendCardTime(sendCardTime) {
    if (context.adaptive)
        layoutToken = context.adaptive->AddLinser([this](int i, float s) { OnLayChange(i, s); },
                                                  AdaptiveController::kGameLayoutPriority);
}

GameInitSendCardState::~GameInitSendCardState() {
    // Comparing with the current instance first keeps a controller that is already gone from being
    // called.
    if (context.adaptive && AdaptiveController::Instance() == context.adaptive)
        context.adaptive->RemoveLinser(layoutToken);
}

void GameInitSendCardState::_OnEnter() {
    game.SetPlaying(true);
    ++deal;
    timer = 0;
    cardIndex = 0;
    playAudio = false;
    // A deal takes n + 2 steps: n tableau cards, the stock with the opening card, then the start
    // of play. With 28 cards, 2.0 s in all and moves of 0.2 s, a step is 1.8 / 30 = 0.06 s.
    interval = (sendCardTime - game.Timings().move) / static_cast<float>(gh.Count() + 2);
}

void GameInitSendCardState::_OnUpdate() {
    if (context.ads && context.ads->isShowItAD()) return;
    if (!playAudio) {
        playAudio = true;
        AndroidAutio::Play(AndroidAutio::ShuffleID());
    }
    timer += engine::Engine::Instance().GetTime().DeltaTime();
    if (timer < interval) return;
    timer = 0;
    Step();
}

void GameInitSendCardState::Step() {
    const int n = gh.Count();
    const float moveTime = game.Timings().move;
    if (cardIndex < n) {
        Card* card = gh[cardIndex];
        if (card) card->MoveTo(gh.Pos(cardIndex), moveTime, [card] {
            if (card->Front()) card->FilpAni(true);
        });
    } else if (cardIndex == n) {
        // With 28 tableau cards the loop below moves stock indexes 0 to 22, and `beyond` is place
        // 23, one past them, where the opening card goes as well.
        const engine::Vec3 beyond = sh.Pos(51 - n);
        for (int i = 0; i <= 50 - n; ++i)
            if (sh[i]) sh[i]->MoveTo(beyond, moveTime);
        if (Card* opening = ch.Count() > 0 ? ch.Cards().front() : nullptr) {
            // Play begins before the opening card lands: the landing checks that it is
            // still this deal's and keeps any card drawn or played meanwhile on top.
            opening->MoveTo(beyond, moveTime, [this, thisDeal = deal, opening, moveTime] {
                if (thisDeal != deal || ch.Count() == 0 || ch.Cards().front() != opening) return;
                sh.ResetCardPos(moveTime, false, {});
                opening->MoveTo(ch.Pos(), moveTime);
                opening->FilpAni(true);
                const std::vector<Card*>& waste = ch.Cards();
                for (std::size_t i = 1; i < waste.size(); ++i) waste[i]->GetNode().SetAsLastSibling();
            });
        }
    } else {
        StartGame();
    }
    ++cardIndex;
}

void GameInitSendCardState::StartGame() {
    context.hud->HintButtonDisable(false);
    ToPlayState();
    DataManager& data = *context.data;
    if (!data.OpenedTheme() && data.RealPlayCount() == 4 && context.panels->TopPanel() != "newthemtip")
        context.panels->OpenPanel("themtip");
}

void GameInitSendCardState::OnLayChange(int, float) {
    // The listener lives as long as the state object, so layout changes outside a deal must be
    // ignored here.
    if (StateMachine() && StateMachine()->GetCurrentState() == this) StartGame();
}

}  // namespace tripeaks
