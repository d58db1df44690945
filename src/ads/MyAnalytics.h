#pragma once
// The game's analytics reporter: builds the fixed set of play and ad events with their
// parameters in order, and hands them to the analytics service. Events wait in one
// bounded queue until the service is ready (the oldest is dropped, with a log line,
// when the queue is full) and are sent on the first frame after it is. Nothing is
// queued or sent unless the player has allowed usage statistics: before the answer
// and after a "no" every event is dropped.
//
// The win-count milestones go to the attribution service, once for each change of
// the count, from the one place the count is stored (ReportWinMilestone).

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "ads/AnalyticsEvent.h"
#include "data/IDataReports.h"
#include "rules/IGameAnalytics.h"

namespace engine {
class Time;
}

namespace tripeaks {

class DataManager;
class IAnalyticsService;
class IAttributionService;

class MyAnalytics : public IGameAnalytics, public IDataReports {
public:
    enum class InterAdType { after_win = 0, new_game = 1, come_back = 2 };
    static constexpr std::size_t QueueLimit = 256;
    // The real win counts that report a milestone.
    static constexpr int Milestones[] = {10, 20, 50, 120, 250, 500};

    // `service` and `time` must outlive this object; the player data, the attribution
    // service and the screen are attached later, once they exist.
    MyAnalytics(IAnalyticsService& service, const engine::Time& time);

    void AttachData(DataManager& data) { data_ = &data; }
    IAnalyticsService& Service() const { return *service_; }
    void AttachAttribution(IAttributionService* attribution) { attribution_ = attribution; }
    // Where "landscape" and the built-in theme counts come from (the own picture's
    // number is the built-in count). Without them: portrait, six of each.
    void SetLandscapeSource(std::function<bool()> source) { landscape_ = std::move(source); }
    void SetThemeCounts(std::function<int()> backgrounds, std::function<int()> backs);
    // The attribution service's event tokens of the six milestones, in order.
    void SetMilestoneTokens(std::array<std::string, 6> tokens) { tokens_ = std::move(tokens); }
    static std::array<std::string, 6> DefaultMilestoneTokens();
    // The developer echo of every event to the log ("AnalyticsDebug").
    void SetDebugEcho(bool on) { echo_ = on; }

    // Whether the player allows usage statistics: unknown until asked. A "no" drops
    // whatever still waits.
    enum class Consent { Unknown, Allowed, Refused };
    void SetConsent(Consent consent);
    Consent GetConsent() const { return consent_; }

    // The service answered its start-up check; from the next Flush on, events are sent.
    void SetReady() { isOK_ = true; }
    bool IsOK() const { return isOK_; }
    // Sends what waits, when the service is ready. Called once per frame.
    void Flush();

    void AnalyticsLog(std::string_view event);
    void AnalyticsLog(std::string_view event, AnalyticsParams parameters);

    // A game ended: won, or abandoned for another (IGameAnalytics).
    void OnWinEvent();
    void OnLoseEvent() override;
    void InterAdShow(InterAdType type);
    void RewardAdShow();
    // Clicks and completions are counted by the ad service itself: nothing is sent.
    void BannerAdClick() {}
    void InterAdClick() {}
    void RewardAdClick() {}
    void RewardAdComplete() {}

    // IDataReports.
    void ExperimentLayoutStategy(std::string_view strategy) override;
    void ReportWinMilestone(int realWinCount) override;

    // The echo of an event to the developer log, when the echo is on.
    void TestLog(std::string_view event, const AnalyticsParams& parameters = {}) const;

    static std::string InterAdTypeName(InterAdType type);
    std::size_t Waiting() const { return queue_.size(); }
    // The event parameters as they are built (cleared at the start of every event).
    const AnalyticsParams& dic() const { return dic_; }

private:
    void GameStateEvents(bool won);
    void Add(std::string name, std::string value) { dic_.emplace_back(std::move(name), std::move(value)); }
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    int LanchDay() const;
    // The layout strategy when it is one character long, else empty.
    std::string ShortStrategy() const;

    IAnalyticsService* service_;
    const engine::Time* time_;
    DataManager* data_ = nullptr;
    IAttributionService* attribution_ = nullptr;
    std::function<bool()> landscape_;
    std::function<int()> backgroundCount_, backCount_;
    bool echo_ = false;
    bool isOK_ = false;
    Consent consent_ = Consent::Unknown;
    int lastMilestoneCount_ = -1;
    std::array<std::string, 6> tokens_ = DefaultMilestoneTokens();
    AnalyticsParams dic_;
    std::deque<AnalyticsEvent> queue_;
};

}  // namespace tripeaks
