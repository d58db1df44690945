/*
 * Runs a chain of callbacks: remote defaults, attribution request, remote fetch, then Ended, which
 * calls whoever asked for the update. A failed fetch is logged and still reaches Ended, so waiting
 * code is released either way. The user kinds are computed on each call from platform,
 * campaignName and the remote flags, so their answers can change as the chain runs.
 */
#include "ads/AttributionStatus.h"

#include <algorithm>

#include "ads/IAttributionService.h"
#include "ads/IRemoteConfig.h"
#include "engine/core/Log.h"

namespace tripeaks {

AttributionStatus::AttributionStatus(IAttributionService& attribution, IRemoteConfig& remote)
    : attribution_(&attribution), remote_(&remote) {}

void AttributionStatus::intitializeAsync() {
    remote_->SetDefaults({{"fromIAPAD", false}, {"fromIAAAD", false}},
                         [this] { UpdateAttributioDataAsync([this] { completed_ = true; }); });
}

void AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
    updateCallback = std::move(callback);
    attribution_->RequestAttribution([this](std::optional<AttributionInfo> info) {
        // An absent answer or the organic network leaves both fields as they were, so it does not
        // clear an earlier paid network.
        if (info && info->network != organicName) {
            platform = info->network;
            campaignName = info->campaign;
        }
        Refresh();
    });
}

void AttributionStatus::Refresh() {
    engine::Log::Info("Fetching data...");
    remote_->Fetch([this](RemoteFetchResult result) {
        if (!result.completed) {
            engine::Log::Error("Retrieval hasn't finished.");
        } else if (!result.succeeded) {
            engine::Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: " + result.lastFetchStatus);
        } else {
            remote_->Activate();
            engine::Log::Info("Remote data loaded and ready for use. Last fetch time " + result.fetchTime + ".");
        }
        Ended();
    });
}

void AttributionStatus::Ended() {
    // The callback may start another update, which replaces updateCallback.
    std::function<void()> callback = std::move(updateCallback);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly
    // before the callback can fill it again.
    updateCallback = nullptr;
    if (callback) callback();
}

bool AttributionStatus::isOfferWallUser() const {
    return std::any_of(offerwallPlatform.begin(), offerwallPlatform.end(),
                       [this](const char* name) { return platform == name; });
}

bool AttributionStatus::isIAPUser() const {
    // The leading space counts: "Summer IAP" matches, "IAP Summer" does not.
    return remote_->GetBool("fromIAPAD") || campaignName.find(" IAP") != std::string::npos;
}

// A non-empty campaign is enough, so "Summer IAP" makes both this and isIAPUser true.
bool AttributionStatus::isIAAUser() const { return remote_->GetBool("fromIAAAD") || !campaignName.empty(); }

void AttributionStatus::printStatus() const {
    auto text = [](bool value) { return value ? std::string("True") : std::string("False"); };
    engine::Log::Info("platform : " + platform + ", iaa: " + text(isIAAUser()) + ", iap: " + text(isIAPUser()) +
                      ", offerwall: " + text(isOfferWallUser()));
}

}  // namespace tripeaks
