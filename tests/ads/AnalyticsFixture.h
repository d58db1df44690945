#pragma once
// The analytics reporter over a service that keeps what it was sent, with player data
// on an in-memory store reporting into it.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ads/IAnalyticsService.h"
#include "ads/MyAnalytics.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {

class SentEvents final : public IAnalyticsService {
public:
    std::string CheckAndFixDependencies() override { return status; }
    void LogEvent(const AnalyticsEvent& event) override { sent.push_back(event); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : sent) names.push_back(event.name);
        return names;
    }

    std::string status = Available;
    std::vector<AnalyticsEvent> sent;
};

class AnalyticsFixture : public ::testing::Test {
protected:
    AnalyticsFixture() {
        using namespace std::chrono_literals;
        time.SetNow(engine::Time::Clock::time_point(1'700'000'000s));
        analytics.AttachData(data);
    }
    // Consent given and the service ready, as after a normal start with a "yes".
    void Ready() {
        analytics.SetConsent(MyAnalytics::Consent::Allowed);
        analytics.SetReady();
    }

    engine::PrefStore store;
    engine::Time time;
    std::mt19937 random{7};
    SentEvents service;
    MyAnalytics analytics{service, time};
    DataManager data{store, time, random, analytics};
};

}  // namespace tripeaks
