#pragma once
// The consent flow at start: refresh the consent information (the player is not
// tagged under age), then let the service show its form if it needs an answer.
// Failures are only logged ("FormError" with the code, then with the message).

#include "ads/IConsentService.h"

namespace tripeaks {

class ConsentUtility {
public:
    // `service` must outlive this object.
    explicit ConsentUtility(IConsentService& service) : service_(&service) {}

    void Start();
    bool Ended() const { return ended_; }

private:
    static void LogError(const ConsentFormError& error);

    IConsentService* service_;
    bool ended_ = false;
};

}  // namespace tripeaks
