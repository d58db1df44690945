#include "flow/StandInServices.h"

#include <string>

#include "engine/core/Log.h"

namespace tripeaks {

void StandInCelebration::PlayAnition(std::function<void()> callback, std::function<void()>, int index) {
    engine::Log::Info("Celebration stand-in: celebration " + std::to_string(index) + " ends at once");
    if (callback) callback();
}

void StandInAds::ShowItNewGame() { engine::Log::Info("Ads stand-in: new-game interstitial not shown"); }

void StandInAnalytics::OnWinEvent() { engine::Log::Info("Analytics stand-in: win"); }

void StandInAnalytics::ReportWinCount(int wins) {
    engine::Log::Info("Attribution stand-in: wins " + std::to_string(wins));
}

void StandInAnalytics::OnLoseEvent() { engine::Log::Info("Analytics stand-in: loss"); }

}  // namespace tripeaks
