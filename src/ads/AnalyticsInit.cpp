/*
 * The dependency check's result goes through a zero-delay call to Answer, which marks the reporter
 * ready only on the available status, while Update flushes the reporter whatever the answer was.
 */
#include "ads/AnalyticsInit.h"

#include "ads/IAnalyticsService.h"
#include "ads/MyAnalytics.h"
#include "engine/core/Log.h"
#include "platform/DelayManager.h"

namespace tripeaks {

void AnalyticsInit::Start() {
    std::string status = service_->CheckAndFixDependencies();
    // Captures the status by value, since the local string is gone when the call runs.
    DelayManager::Instance().DelayCallBack(0, [this, status] { Answer(status); }, *this);
}

void AnalyticsInit::Answer(const std::string& status) {
    if (status != IAnalyticsService::Available) {
        engine::Log::Error("Could not resolve all analytics dependencies: " + status);
        return;
    }
    engine::Log::Info("Analytics is ready");
    analytics_->SetReady();
}

void AnalyticsInit::Update() { analytics_->Flush(); }

bool AnalyticsInit::IsOK() const { return analytics_->IsOK(); }

}  // namespace tripeaks
