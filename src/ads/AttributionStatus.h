#pragma once
// What the attribution service says of this install: the network ("Organic" until it
// says otherwise) and the campaign, with the remote flags, and the user kinds derived
// from them (offer-wall, in-app purchase, in-app ads).

#include <array>
#include <functional>
#include <string>

namespace tripeaks {

class IAttributionService;
class IRemoteConfig;

class AttributionStatus {
public:
    static constexpr const char* organicName = "Organic";
    static constexpr const char* googleadsName = "Google Ads";
    static constexpr std::array<const char*, 5> offerwallPlatform = {"Tapjoy", "Mistplay", "Playio", "TAURUSX",
                                                                     "Tyrads"};

    // Both services must outlive this object.
    AttributionStatus(IAttributionService& attribution, IRemoteConfig& remote);

    // Sets the remote defaults, then reads the attribution and refreshes the remote
    // values; Completed() turns true when all of it has finished (or failed).
    void intitializeAsync();
    bool Completed() const { return completed_; }
    // Reads the attribution and refreshes the remote values; `callback` (kept as
    // updateCallback) runs when that has ended.
    void UpdateAttributioDataAsync(std::function<void()> callback);

    const std::string& getPlatform() const { return platform; }
    bool isOfferWallUser() const;
    bool isIAPUser() const;
    bool isIAAUser() const;
    void printStatus() const;

    std::string platform = organicName;
    std::string campaignName;
    std::function<void()> updateCallback;

private:
    void Refresh();
    void Ended();

    IAttributionService* attribution_;
    IRemoteConfig* remote_;
    bool completed_ = false;
};

}  // namespace tripeaks
