/*
 * Answers the flow's calls to outside parts with log lines, and reads the daily count from the
 * player data.
 */
#include "flow/FlowLogServices.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"

namespace tripeaks {

void FlowLogCelebration::PlayAnition(std::function<void()> callback, std::function<void()>, int index) {
    engine::Log::Info("Celebration stand-in: celebration " + std::to_string(index) + " ends at once");
    // The callback runs inside this call, before the caller's next statement; the second function
    // is not called.
    if (callback) callback();
}

void FlowLogDaily::Init() { engine::Log::Info("Daily stand-in: " + std::to_string(Count()) + " days won"); }

void FlowLogDaily::Save() { engine::Log::Info("Daily stand-in: saved"); }

void FlowLogDaily::GameWin() {
    // Only logs, and only in daily mode; the stored record stays as it is.
    if (data.Mode() == DataManager::GameMode::Daily)
        engine::Log::Info("Daily stand-in: day " + std::to_string(data.DailyGameID()) + " won");
}

int FlowLogDaily::Count() const {
    const std::string text = data.DailyDicStr();
    // Counts line ends, so two lines that each end in a newline give 2 and an empty record gives
    // 0.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void FlowLogAds::ShowItNewGame() { engine::Log::Info("Ads stand-in: new-game interstitial not shown"); }

void FlowLogAnalytics::OnWinEvent() { engine::Log::Info("Analytics stand-in: win"); }

void FlowLogAnalytics::ReportWinCount(int wins) {
    engine::Log::Info("Attribution stand-in: wins " + std::to_string(wins));
}

}  // namespace tripeaks
