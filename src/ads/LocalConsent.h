#pragma once
// The desktop's consent service. The answer to "may anonymous usage statistics be
// recorded?" is kept in the store ("USAGE_STATISTICS_CONSENT": 0 not asked yet, 1 yes,
// -1 no) and handed to the analytics reporter at once; the settings change it with
// SetAnswer. The form is the game's own question dialog, opened through the asker the
// scene gives; without one (automatic play, scripts) the question stays unanswered.

#include <functional>

#include "ads/IConsentService.h"
#include "ui/IUsageStatistics.h"

namespace engine {
class PrefStore;
}

namespace tripeaks {

class MyAnalytics;

class LocalConsent final : public IConsentService, public IUsageStatistics {
public:
    static constexpr const char* Key = "USAGE_STATISTICS_CONSENT";
    // Opens the question; the callback receives the player's answer.
    using Asker = std::function<void(std::function<void(bool allowed)>)>;

    // Both must outlive this object. Hands the stored answer to `analytics` now.
    LocalConsent(engine::PrefStore& store, MyAnalytics& analytics);

    void SetAsker(Asker asker) { asker_ = std::move(asker); }
    // Stores the player's answer and applies it.
    void SetAnswer(bool allowed);
    // 0 not asked yet, 1 allowed, -1 refused (a damaged value reads as not asked).
    int Answer() const;

    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done dismissed) override;

    bool UsageStatisticsAllowed() const override { return Answer() == 1; }
    void SetUsageStatisticsAllowed(bool allowed) override { SetAnswer(allowed); }

private:
    void Apply();

    engine::PrefStore* store_;
    MyAnalytics* analytics_;
    Asker asker_;
    bool asking_ = false;
};

}  // namespace tripeaks
