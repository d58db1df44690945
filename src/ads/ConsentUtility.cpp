/*
 * Chains two service callbacks, the information refresh and then the form. ended_ turns true on
 * success and on error alike, so Ended() tells that the flow is over, not that consent was given.
 */
#include "ads/ConsentUtility.h"

#include <string>

#include "engine/core/Log.h"

namespace tripeaks {

void ConsentUtility::LogError(const ConsentFormError& error) {
    engine::Log::Error("FormError" + std::to_string(error.code));
    engine::Log::Error("FormError" + error.message);
}

void ConsentUtility::Start() {
    // A repeated Start has to be waited for again.
    ended_ = false;
    service_->RequestConsentInfoUpdate(false, [this](std::optional<ConsentFormError> error) {
        if (error) {
            LogError(*error);
            ended_ = true;
            return;
        }
        service_->LoadAndShowConsentFormIfRequired([this](std::optional<ConsentFormError> formError) {
            if (formError)
                LogError(*formError);
            else
                engine::Log::Info("LoadAndShowConsentFormIfRequired end");
            ended_ = true;
        });
    });
}

}  // namespace tripeaks
