/*
 * Keeps the player's answer in the store and passes it on to the analytics reporter whenever it
 * changes. The form request opens the question only while no answer exists, and its result goes
 * through SetAnswer, the same path the settings use.
 */
#include "ads/LocalConsent.h"

#include "ads/MyAnalytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {

LocalConsent::LocalConsent(engine::PrefStore& store, MyAnalytics& analytics) : store_(&store), analytics_(&analytics) {
    Apply();
}

int LocalConsent::Answer() const {
    const int stored = store_->GetInt(Key, 0);
    return stored == 1 || stored == -1 ? stored : 0;
}

void LocalConsent::Apply() {
    const int answer = Answer();
    analytics_->SetConsent(answer == 1    ? MyAnalytics::Consent::Allowed
                           : answer == -1 ? MyAnalytics::Consent::Refused
                                          : MyAnalytics::Consent::Unknown);
}

void LocalConsent::SetAnswer(bool allowed) {
    store_->SetInt(Key, allowed ? 1 : -1);
    engine::Log::Info(allowed ? "Usage statistics allowed" : "Usage statistics refused");
    Apply();
}

void LocalConsent::RequestConsentInfoUpdate(bool, Done done) {
    // The answer lives in this device's store: there is nothing further to ask.
    if (done) done(std::nullopt);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Done dismissed) {
    // A request made while the question is open is dismissed at once, so a second dialog never
    // appears.
    if (Answer() != 0 || asking_) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    if (!asker_) {
        engine::Log::Info("Usage statistics: not asked in this run, nothing is recorded");
        // Nothing is stored here, so a later request can still ask.
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    asking_ = true;
    asker_([this, dismissed](bool allowed) {
        // The answer is stored and applied before dismissed runs, so the caller already sees the
        // new consent.
        asking_ = false;
        SetAnswer(allowed);
        if (dismissed) dismissed(std::nullopt);
    });
}

}  // namespace tripeaks
