/*
 * Turns finished games, ad showings and win counts into named events with text parameters. The
 * builders refill one shared parameter list and pass a copy of it to AnalyticsLog, which echoes
 * the event, applies the consent gate, queues it and flushes. Flush sends nothing until SetReady
 * has been called, then empties the queue in order. Win milestones bypass the queue and go
 * straight to the attribution service, under the same consent gate.
 */
#include "ads/MyAnalytics.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "ads/IAnalyticsService.h"
#include "ads/IAttributionService.h"
#include "data/DataManager.h"
#include "data/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tripeaks {

MyAnalytics::MyAnalytics(IAnalyticsService& service, const engine::Time& time) : service_(&service), time_(&time) {}

// The order must match Milestones, because ReportWinMilestone picks a token by position: a count
// of 50 is at index 2 and gives win050.
std::array<std::string, 6> MyAnalytics::DefaultMilestoneTokens() {
    return {"win010", "win020", "win050", "win120", "win250", "win500"};
}

void MyAnalytics::SetThemeCounts(std::function<int()> backgrounds, std::function<int()> backs) {
    backgroundCount_ = std::move(backgrounds);
    backCount_ = std::move(backs);
}

void MyAnalytics::SetConsent(Consent consent) {
    consent_ = consent;
    // Flush does not look at the consent, so events queued under an earlier yes must go here, or
    // they would still be sent once the service is ready.
    if (consent == Consent::Refused && !queue_.empty()) {
        engine::Log::Info("Analytics: usage statistics refused, " + std::to_string(queue_.size()) +
                          " waiting events dropped");
        queue_.clear();
    }
}

void MyAnalytics::AnalyticsLog(std::string_view event) { AnalyticsLog(event, {}); }

void MyAnalytics::AnalyticsLog(std::string_view event, AnalyticsParams parameters) {
    // Echoed ahead of the consent gate, so the developer log also shows events that are then
    // dropped.
    TestLog(event, parameters);
    if (consent_ != Consent::Allowed) return;
    if (queue_.size() >= QueueLimit) {
        engine::Log::Error("Analytics queue full, dropped " + queue_.front().name);
        queue_.pop_front();
    }
    queue_.push_back({std::string(event), std::move(parameters)});
    Flush();
}

void MyAnalytics::Flush() {
    if (!isOK_) return;
    while (!queue_.empty()) {
        // The event is taken off the queue before the service is called, so if that call logs
        // another event, the nested Flush cannot send this one twice.
        AnalyticsEvent event = std::move(queue_.front());
        queue_.pop_front();
        service_->LogEvent(event);
    }
}

void MyAnalytics::TestLog(std::string_view event, const AnalyticsParams& parameters) const {
    if (!echo_) return;
    std::string line = "AnalyticsDebug " + std::string(event);
    for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
    engine::Log::Info(line);
}

std::string MyAnalytics::InterAdTypeName(InterAdType type) {
    switch (type) {
        case InterAdType::after_win: return "after_win";
        case InterAdType::new_game: return "new_game";
        case InterAdType::come_back: return "come_back";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "after_win";
}

// Counts full 24-hour periods since the first start, not calendar days: 47 hours give 47 / 24 = 1.
// No player data or an unreadable start time gives 0, and so does a start time in the future, as
// when the clock was set back.
int MyAnalytics::LanchDay() const {
    if (!data_) return 0;
    std::optional<Utility::Clock::time_point> first = Utility::TryStr2DateTime(data_->FirstInTime());
    if (!first) return 0;
    const auto days = std::chrono::duration_cast<std::chrono::hours>(time_->Now() - *first).count() / 24;
    return static_cast<int>(std::max<decltype(days)>(0, days));
}

// Callers take an empty result to mean that no strategy event is sent.
std::string MyAnalytics::ShortStrategy() const {
    if (!data_) return {};
    std::string strategy = data_->Layout_stategy();
    return strategy.size() == 1 ? strategy : std::string();
}

// Sends game-state-1 with the settings, then game-state-2 with the game itself, and repeats the
// second under a strategy name when there is one.
void MyAnalytics::GameStateEvents(bool won) {
    if (!data_) {
        engine::Log::Error("Analytics: no player data for the game events");
        return;
    }
    const DataManager& data = *data_;
    dic_.clear();
    Add("para_1", Bool(data.SettingSoundControl()));
    Add("para_2", Bool(data.SettingLockOrientation()));
    Add("para_3", Bool(data.SettingWinAnimation()));
    Add("para_4", Bool(data.SettingAutoHint()));
    Add("para_5", Bool(data.SettingLeftHandMode()));
    AnalyticsLog("game-state-1", dic_);

    // With six built-in backs, numbers 0 to 5 are reported as cardback0 to cardback5, and 6 as the
    // player's own picture. Backgrounds work the same way.
    const int ownBack = backCount_ ? backCount_() : 6;
    const int ownBackground = backgroundCount_ ? backgroundCount_() : 6;
    static constexpr const char* modes[] = {"winning", "random", "daily"};
    static constexpr const char* layouts[] = {"Tripeaks", "AirPlane", "Pyramid", "Flowers"};
    // Keeps an unexpected value inside the name table: 7 would be reported as daily.
    const int mode = std::clamp(static_cast<int>(data.Mode()), 0, 2);
    // kLayoutCount must not exceed the number of names in layouts, or the lookup below would leave
    // the array.
    const int layout = std::clamp(data.GameDifficult(), 0, DataManager::kLayoutCount - 1);
    dic_.clear();
    Add("para_1", Bool(landscape_ && landscape_()));
    Add("para_2", "cardface" + std::to_string(data.SettingCardFront()));
    Add("para_3", data.SettingCardBack() == ownBack ? std::string("userdefined_backcard")
                                                    : "cardback" + std::to_string(data.SettingCardBack()));
    Add("para_4", data.SettingBG() == ownBackground ? std::string("userdefined-background")
                                                    : "bg" + std::to_string(data.SettingBG()));
    Add("para_5", modes[mode]);
    Add("para_7", Bool(won));
    Add("para_8", std::to_string(data.UndoCount()));
    Add("para_9", std::to_string(data.HintCount()));
    // The list keeps the order of the Add calls, so para_6 is sent after para_9.
    Add("para_6", layouts[layout]);
    AnalyticsLog("game-state-2", dic_);
    // The call above took a copy, so dic_ is still filled and the strategy event carries the same
    // parameters.
    if (std::string strategy = ShortStrategy(); !strategy.empty())
        AnalyticsLog("game_state_layout_stategy_" + strategy, dic_);
}

void MyAnalytics::OnWinEvent() { GameStateEvents(true); }

void MyAnalytics::OnLoseEvent() { GameStateEvents(false); }

void MyAnalytics::InterAdShow(InterAdType type) {
    dic_.clear();
    Add("para_1", InterAdTypeName(type));
    Add("para_2", std::to_string(LanchDay()));
    Add("para_3", std::to_string(data_ ? data_->RealWinCount() : 0));
    AnalyticsLog("inter_show", dic_);
    if (std::string strategy = ShortStrategy(); !strategy.empty())
        AnalyticsLog("inter_play_experiment_layout_stategy_" + strategy, dic_);
}

void MyAnalytics::RewardAdShow() {
    dic_.clear();
    Add("para_2", std::to_string(LanchDay()));
    Add("para_3", std::to_string(data_ ? data_->RealWinCount() : 0));
    AnalyticsLog("reward_show", dic_);
}

// A strategy "B" is sent as experiment_layout_stategy_B, without parameters; an empty or longer
// one sends nothing.
void MyAnalytics::ExperimentLayoutStategy(std::string_view strategy) {
    dic_.clear();
    if (strategy.size() == 1) AnalyticsLog("experiment_layout_stategy_" + std::string(strategy));
}

void MyAnalytics::ReportWinMilestone(int realWinCount) {
    // Storing the same count again (a rewrite, a restore) is no new milestone.
    if (realWinCount == lastMilestoneCount_) return;
    // Remembered before the milestone and consent checks, so a count that was passed over is not
    // reported by storing it again.
    lastMilestoneCount_ = realWinCount;
    // Only an exact hit counts: going from 9 to 11 reports nothing for 10.
    const auto* at = std::find(std::begin(Milestones), std::end(Milestones), realWinCount);
    if (at == std::end(Milestones)) return;
    const std::string& token = tokens_[static_cast<std::size_t>(at - std::begin(Milestones))];
    TestLog("milestone_" + std::to_string(realWinCount), {{"token", token}});
    if (consent_ != Consent::Allowed) return;
    if (attribution_)
        attribution_->TrackEvent(token);
    else
        engine::Log::Error("Attribution: no service for the milestone " + std::to_string(realWinCount));
}

}  // namespace tripeaks
