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

namespace {
constexpr int kLayoutPriority = 100;
}

GameInitSendCardState::GameInitSendCardState(const FlowContext& context, float sendCardTime)
    : GamePlayStateBase(ToId(GameState::InitSendCardState), context),
      gh(game.GH()),
      sh(game.SH()),
      ch(game.CH()),
      sendCardTime(sendCardTime) {
    if (context.adaptive)
        layoutToken = context.adaptive->AddLinser([this](int i, float s) { OnLayChange(i, s); }, kLayoutPriority);
}

GameInitSendCardState::~GameInitSendCardState() {
    if (context.adaptive && AdaptiveController::Instance() == context.adaptive)
        context.adaptive->RemoveLinser(layoutToken);
}

void GameInitSendCardState::_OnEnter() {
    game.SetPlaying(true);
    timer = 0;
    cardIndex = 0;
    playAudio = false;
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
        const engine::Vec3 beyond = sh.Pos(51 - n);
        for (int i = 0; i <= 50 - n; ++i)
            if (sh[i]) sh[i]->MoveTo(beyond, moveTime);
        if (Card* opening = ch.Count() > 0 ? ch.Cards().front() : nullptr) {
            StandbyHeap* stock = &sh;
            CompleteHeap* waste = &ch;
            opening->MoveTo(beyond, moveTime, [stock, waste, opening, moveTime] {
                stock->ResetCardPos(moveTime, false, {});
                opening->MoveTo(waste->Pos(), moveTime);
                opening->FilpAni(true);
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
    if (StateMachine() && StateMachine()->GetCurrentState() == this) StartGame();
}

}  // namespace tripeaks
