/*
 * Answers the game core's calls to its panels, top bar, analytics, deals and controller mostly by
 * writing log lines. The panel size and the deals are the calls that return something: the size is
 * derived from the adaptive layout, and each deal is a plain shuffle whichever kind was asked for.
 */
#include "rules/GameLogServices.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "presentation/AdaptiveController.h"

namespace tripeaks {

namespace {
// The size reported when there is no layout or its scale is not positive.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
}  // namespace

GameLogPanels::GameLogPanels(const AdaptiveController* adaptive) : adaptive(adaptive) {}

float GameLogPanels::Width() const {
    const AdaptiveController* layout = adaptive.Get();
    // Testing the scale here also keeps the division below from dividing by zero. A screen 1440
    // wide at scale 1.5 gives a width of 960.
    if (!layout || layout->CurrentScale() <= 0.0f) return kReferenceWidth;
    return layout->ScreenWidth() / layout->CurrentScale();
}

float GameLogPanels::Height() const {
    const AdaptiveController* layout = adaptive.Get();
    if (!layout || layout->CurrentScale() <= 0.0f) return kReferenceHeight;
    return layout->ScreenHeight() / layout->CurrentScale();
}

void GameLogPanels::OpenHintNewGame() { engine::Log::Info("Panel asked for: hintnewgame"); }

void GameLogHud::SetScoreText(int score) { engine::Log::Info("Score: " + std::to_string(score)); }

void GameLogHud::SetTimeText(int seconds, bool froce) {
    // Repeated calls within the same second log nothing; froce logs the time even when it has not
    // changed.
    if (seconds == lastSeconds && !froce) return;
    lastSeconds = seconds;
    engine::Log::Info("Time: " + std::to_string(seconds));
}

void GameLogHud::SetMoveText(int moves) { engine::Log::Info("Moves: " + std::to_string(moves)); }

void GameLogHud::UndoButtonDisable(bool disabled) {
    engine::Log::Info(disabled ? "Undo button dimmed" : "Undo button restored");
}

void GameLogAnalytics::OnLoseEvent() { engine::Log::Info("Analytics: game lost"); }

void GameLogDeals::Init() { engine::Log::Info("No deal library in the scene: deals are shuffled"); }

IGameDeals::Deal GameLogDeals::GetWinBoard(int layout) {
    engine::Log::Info("Winnable deal asked for layout " + std::to_string(layout) + ": shuffled instead");
    // The layout appears only in the log line and has no influence on the shuffle.
    return Shuffled();
}

IGameDeals::Deal GameLogDeals::GetNewWinBoard(int layout) {
    engine::Log::Info("New winnable deal asked for layout " + std::to_string(layout) + ": shuffled instead");
    return Shuffled();
}

IGameDeals::Deal GameLogDeals::GetRandomBoard() { return Shuffled(); }

IGameDeals::Deal GameLogDeals::Shuffled() {
    Deal deal{};
    // Filling with 0, 1, 2 and so on before shuffling makes each card id occur exactly once.
    std::iota(deal.begin(), deal.end(), 0);
    std::shuffle(deal.begin(), deal.end(), random);
    return deal;
}

void GameLogController::Undo() { engine::Log::Info("Undo asked of the scene controller"); }

}  // namespace tripeaks
