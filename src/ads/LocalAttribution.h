#pragma once
// The desktop's attribution and remote-configuration services. Nothing is asked of
// any network: the install is "Organic" (no attribution), the remote values are the
// defaults, and a fetch succeeds at once. Tracked milestones are written to the
// developer log.

#include <map>
#include <string>

#include "ads/IAttributionService.h"
#include "ads/IRemoteConfig.h"

namespace tripeaks {

class LocalAttribution final : public IAttributionService, public IRemoteConfig {
public:
    void RequestAttribution(std::function<void(std::optional<AttributionInfo>)> done) override;
    void TrackEvent(const std::string& token) override;

    void SetDefaults(std::map<std::string, bool> defaults, std::function<void()> done) override;
    void Fetch(std::function<void(RemoteFetchResult)> done) override;
    void Activate() override {}
    bool GetBool(const std::string& key) const override;

private:
    std::map<std::string, bool> values_;
};

}  // namespace tripeaks
