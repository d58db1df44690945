/*
 * Answers attribution and remote-configuration requests from memory, running each callback before
 * the call returns, so callers must have their own state ready first.
 */
#include "ads/LocalAttribution.h"

#include "data/Utility.h"
#include "engine/core/Log.h"

namespace tripeaks {

void LocalAttribution::RequestAttribution(std::function<void(std::optional<AttributionInfo>)> done) {
    if (done) done(std::nullopt);
}

void LocalAttribution::TrackEvent(const std::string& token) { engine::Log::Info("Attribution event " + token); }

void LocalAttribution::SetDefaults(std::map<std::string, bool> defaults, std::function<void()> done) {
    // Replaces the whole set; keys from an earlier call are gone.
    values_ = std::move(defaults);
    if (done) done();
}

void LocalAttribution::Fetch(std::function<void(RemoteFetchResult)> done) {
    if (done) done({true, true, "Success", Utility::DateTime2Str(Utility::Clock::now())});
}

bool LocalAttribution::GetBool(const std::string& key) const {
    auto at = values_.find(key);
    // An unknown key reads as false.
    return at != values_.end() && at->second;
}

}  // namespace tripeaks
