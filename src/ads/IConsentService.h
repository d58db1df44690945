#pragma once
// The consent service: keeps whether the player allows the use of their data and shows
// its form when an answer is needed. The desktop form (LocalConsent) asks through the
// game's own dialog and keeps the answer in the store.

#include <functional>
#include <optional>
#include <string>

namespace tripeaks {

struct ConsentFormError {
    int code = 0;
    std::string message;
};

class IConsentService {
public:
    using Done = std::function<void(std::optional<ConsentFormError>)>;

    virtual ~IConsentService() = default;
    // Refreshes what the service knows of the player's consent; `done` gets the error,
    // if any.
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) = 0;
    // Shows the form when an answer is still needed; `dismissed` runs when it closes,
    // at once when no form was needed.
    virtual void LoadAndShowConsentFormIfRequired(Done dismissed) = 0;
};

}  // namespace tripeaks
