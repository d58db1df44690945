#pragma once
// The analytics service the reporter sends to. A device build wraps the vendor's SDK
// behind it; the desktop build records locally (LocalAnalyticsFile).

#include <string>

#include "ads/AnalyticsEvent.h"

namespace tripeaks {

class IAnalyticsService {
public:
    static constexpr const char* Available = "available";

    virtual ~IAnalyticsService() = default;
    // Checks that the service can run; "available" when it can, else a status naming
    // what is missing. Called once at start.
    virtual std::string CheckAndFixDependencies() = 0;
    // Sends one event now. Only called after a check answered "available".
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace tripeaks
