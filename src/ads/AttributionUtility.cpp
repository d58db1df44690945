/*
 * Run is a coroutine that waits first for the attribution status to complete and then for the
 * reporter, giving the frame back between checks. Only after both does it report the platform and
 * compare the offer-wall answer with the stored flag; done_ is set last.
 */
#include "ads/AttributionUtility.h"

#include "ads/AttributionStatus.h"
#include "ads/MyAnalytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Engine.h"

namespace tripeaks {

AttributionUtility::AttributionUtility(IAttributionService& attribution, IRemoteConfig& remote,
                                       MyAnalytics& analytics, engine::PrefStore& store, bool onDevice)
    : attribution_(&attribution), remote_(&remote), analytics_(&analytics), store_(&store), onDevice_(onDevice) {}

// Defined here, where AttributionStatus is a complete type, because the unique_ptr member needs
// that to delete it.
AttributionUtility::~AttributionUtility() = default;

void AttributionUtility::Start() { engine::Engine::Instance().StartRoutine(Run(), *this); }

engine::Routine AttributionUtility::Run() {
    status_ = std::make_unique<AttributionStatus>(*attribution_, *remote_);
    status_->intitializeAsync();
    for (long frame = 1; !status_->Completed(); ++frame) {
        if (frame % LogEveryFrames == 0) engine::Log::Info("wait attribution");
        co_await engine::NextFrame{};
    }
    for (long frame = 1; !analytics_->IsOK(); ++frame) {
        if (frame % LogEveryFrames == 0) engine::Log::Info("wait attribution: the analytics service is not started");
        co_await engine::NextFrame{};
    }
    status_->printStatus();
    if (onDevice_) analytics_->AnalyticsLog("attribution_platform", {{"para_1", status_->getPlatform()}});
    UpdateOfferwallFlag();
    done_ = true;
}

void AttributionUtility::UpdateOfferwallFlag() {
    // A no is stored as -1 because 0 is what a missing key reads as. Stored 0 with now -1 writes
    // -1 and reports "no"; stored -1 with now 1 writes 1 and reports "no2yes"; equal values write
    // and send nothing.
    const int now = status_->isOfferWallUser() ? 1 : -1;
    const int stored = store_->GetInt(IsOfferwallUser, 0);
    if (stored == 0) {
        store_->SetInt(IsOfferwallUser, now);
        if (onDevice_) analytics_->AnalyticsLog("offerwall_attribution", {{"para_1", now > 0 ? "yes" : "no"}});
    } else if (stored != now) {
        store_->SetInt(IsOfferwallUser, now);
        if (onDevice_)
            analytics_->AnalyticsLog("offerwall_attribution_changed", {{"para_1", now > 0 ? "no2yes" : "yes2no"}});
    }
}

}  // namespace tripeaks
