#pragma once
// The attribution service: which network and campaign brought the install, and the
// milestone events it tracks. The desktop form (LocalAttribution) answers "Organic".

#include <functional>
#include <optional>
#include <string>

namespace tripeaks {

struct AttributionInfo {
    std::string network;
    std::string campaign;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    // Asks for the install's attribution; `done` runs on the main thread, later.
    virtual void RequestAttribution(std::function<void(std::optional<AttributionInfo>)> done) = 0;
    // Tracks the event of `token` (a milestone).
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace tripeaks
