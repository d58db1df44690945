/*
 * Settles a won game in two stages. Entry does the bookkeeping in one go, with the score bonus
 * first because the win panel and the statistics read the final score; then the state waits out
 * the delay. AfterDelay either starts the celebration, whose callback opens the results through
 * WinUI, or opens them directly. The ani flag spans the celebration so that a layout change can
 * cut it short.
 */
#include "flow/GameWinState.h"

#include <algorithm>

#include "data/Utility.h"
#include "data/DataManager.h"
#include "flow/IFlowAnalytics.h"
#include "flow/IFlowDaily.h"
#include "flow/IFlowHud.h"
#include "flow/IFlowPanels.h"
#include "flow/IWinCelebration.h"
#include "flow/StateMachine.h"
#include "platform/DelayManager.h"
#include "presentation/AdaptiveController.h"
#include "rules/Game.h"

namespace tripeaks {

GameWinState::GameWinState(const FlowContext& context, std::function<bool()> touchBegan)
    : StateBase(ToId(GameState::GameWin)), context(context), game(*context.game), touchBegan(std::move(touchBegan)) {
    if (context.adaptive)
        layoutToken = context.adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                                  AdaptiveController::kGameLayoutPriority);
}

GameWinState::~GameWinState() {
    if (context.adaptive && AdaptiveController::Instance() == context.adaptive)
        context.adaptive->RemoveLinser(layoutToken);
}

int GameWinState::Bonus(int seconds, int stockLeft) {
    // Whole-number division: 100 seconds give 5000, and 3 stock cards add 50 * 3 + 50 = 200, so
    // 5200 in all. Zero seconds earn no time bonus, which also avoids a division by zero.
    int bonus = seconds > 0 ? 500000 / seconds : 0;
    if (stockLeft > 0) bonus += 50 * stockLeft + 50;
    return bonus;
}

void GameWinState::_OnEnter() {
    DataManager& data = *context.data;
    game.SetScores(Utility::Add(game.Scores(), Bonus(game.Times(), game.SH().Count())));
    data.SetFirstRoundAutoHint(false);
    context.daily->GameWin();
    data.SetRealWinCount(Utility::Increment(data.RealWinCount()));
    data.SetRealWinCount_FB(Utility::Increment(data.RealWinCount_FB()));
    context.hud->HintButtonDisable(true);
    context.hud->UndoButtonDisable(true);
    context.hud->ShowBottomBar(false);
    const int layout = std::clamp(data.GameDifficult(), 0, DataManager::kLayoutCount - 1);
    // Read before Statistic records this win, so the panel receives the best score from before it.
    context.panels->SetHightScore(data.statistics[static_cast<std::size_t>(layout)].HightestScore());
    context.panels->SetWinResults(game.Times(), game.Moves(), game.Scores());
    Statistic();
    game.SetPlaying(false);
    data.SetLostStreak(0);
    context.analytics->OnWinEvent();
    // The play order moves on with the win itself, so both are stored in the same
    // frame: a kill before the celebration starts neither replays nor skips one.
    celebrationIndex = data.SettingWinAnimation() ? data.cardAniIndex() : -1;
    const int thisEntry = ++entry;
    auto later = [this, thisEntry] {
        // A new game begun within the delay has left the win behind.
        if (thisEntry == entry && StateMachine()->IsState(GameState::GameWin)) AfterDelay();
    };
    // Without a host or a delay manager the second stage runs at once, inside this entry.
    if (context.host && DelayManager::HasInstance())
        DelayManager::Instance().DelayCallBack(kCelebrationDelay, later, *context.host);
    else
        later();
}

void GameWinState::AfterDelay() {
    // The setting is read again after the delay; if it was switched on meanwhile, celebrationIndex
    // is still -1 and the manager chooses.
    if (context.data->SettingWinAnimation()) {
        WinAni([this] { WinUI(); });
    } else {
        game.CH().ResetCardPos();
        WinUI();
    }
    context.hud->ShowAutoButton(false);
    context.hud->ShowModeTip(false);
}

void GameWinState::WinAni(std::function<void()> callback) {
    // Set before the call, because a celebration may run its callback before PlayAnition returns;
    // WinUI would then clear the flag first, and setting it afterwards would leave it stuck on.
    ani = true;
    IWinCelebration* celebration = context.celebration;
    std::function<bool()> touched = touchBegan;
    celebration->PlayAnition(std::move(callback),
                             [celebration, touched] {
                                 if (touched && touched() && celebration->Playing()) celebration->Complete();
                             },
                             celebrationIndex);
}

void GameWinState::WinUI() {
    ani = false;
    context.panels->WinAni();
}

void GameWinState::Statistic() {
    DataManager& data = *context.data;
    const int layout = std::clamp(data.GameDifficult(), 0, DataManager::kLayoutCount - 1);
    data.statistics[static_cast<std::size_t>(layout)].RecordWin(game.Times(), game.Moves(), game.Scores(),
                                                                game.MaxCombo(), data.IsUndo());
    if (data.Mode() == DataManager::GameMode::Random) data.honest.RecordRandomWin();
}

void GameWinState::OnLayoutChange(int, float) {
    if (ani && context.celebration->Playing()) context.celebration->Complete();
}

}  // namespace tripeaks
