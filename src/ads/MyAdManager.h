#pragma once
// The general ad facade over the ad client: loads the three formats once the client is
// ready, keeps the banner's visibility right per screen orientation (shown only when
// the game wants it for the current orientation, a banner has loaded for it and no
// window covers the table), checks every 5 s for a banner an orientation still lacks,
// and keeps the house ads' remaining counts ("LOCALADCACHED"). Every client event is
// handed on to the next frame, so game code never runs inside the client's callback.
// Derived classes add placement rules through the hooks.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ConfigUtilityClient.h"
#include "ads/LocalADData.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class PrefStore;
}

namespace tripeaks {

class MyAdManager : public engine::Component {
public:
    static constexpr const char* LOCALADCACHED = "LOCALADCACHED";
    static constexpr float BannerCheckSeconds = 5.0f;

    // The store must outlive the component; a client that is a scene object may go
    // first (at the scene's end), and is then left alone.
    MyAdManager(ConfigUtilityClient& client, engine::PrefStore& store);
    ~MyAdManager() override;

    // Where "online" comes from (without one: always online).
    void SetOnlineSource(std::function<bool()> online) { online_ = std::move(online); }
    // Where the screen size in pixels comes from (without one: the engine's screen).
    void SetScreenSource(std::function<bool()> landscape) { landscape_ = std::move(landscape); }

    void SetBannerVisibility(bool show);
    void SetBannerVisibility(bool show, int orientation);
    void SetBannerHideNotLogic();
    void SetBannerShowNotLogic();
    // Re-reads the orientation; on a change re-applies the banner and starts the
    // banner check when an orientation still lacks one.
    void CheckOrientation();
    bool IsRewardLoaded() const { return configclient->IsRewardLoaded(); }

    // House ads.
    void SetLocalAds(std::vector<LocalADData> ads);
    bool ShowLocalAD();
    void OnClickLocalAD();
    const std::vector<LocalADData>& LocalAds() const { return locaalADAry; }
    // Runs `callback` on the first frame the device is online.
    void WaitNetDo(std::function<void()> callback);

    void Start() override;
    void OnDestroy() override;

    bool auto_ = true;
    bool UseBanner = true, UseInterstitial = true, UseRewardVideo = true;
    int orientation = 1;  // 1 portrait, 2 landscape
    bool banner_Portrait_Loaded = false, banner_Landscape_Loaded = false;
    bool isBanner_Portrait_Show = false, isBanner_Landscape_Show = false;
    bool notLogicShow = true;
    std::vector<LocalADData> locaalADAry;
    int currentLocaalADId = -1;
    bool isShowLocalAD = false;

protected:
    ConfigUtilityClient* configclient;
    engine::PrefStore* store_;

    // Hooks for the placement rules.
    virtual void OnClientReady() {}
    virtual void OnOrientationChanged() {}
    virtual void OnBannerSuccess(int /*orientation*/) {}
    virtual void OnBannerClick() {}
    virtual void OnInterstitialShow() {}
    virtual void OnInterstitialClick() {}
    virtual void OnInterstitialDismiss() {}
    virtual void OnRewardShow() {}
    virtual void OnRewardClick() {}
    virtual void OnRewardDismiss() {}
    virtual void OnRewardFinish() {}
    // The house ad to show next, -1 for none (this facade picks none).
    virtual int GetLocalADID() const { return -1; }
    virtual void OnShowLocalAD();
    virtual void OpenLink(const std::string& link);

    bool Online() const { return !online_ || online_(); }
    int CurrentOrientation() const;
    // Hands `call` to the next frame, dropped if this manager is gone by then.
    void NextFrame(std::function<void()> call);

private:
    void Ready();
    void ApplyBanner();
    bool WantsBanner(int o) const { return o == 2 ? isBanner_Landscape_Show : isBanner_Portrait_Show; }
    bool BannerLoaded(int o) const { return o == 2 ? banner_Landscape_Loaded : banner_Portrait_Loaded; }
    void BannerLoadedFor(int o);
    void ReadLocalAdCounts();
    void SaveLocalAdCounts();
    engine::Routine BannerCheck();
    engine::Routine WaitNet(std::function<void()> callback);

    // Set when the client is a scene object: its liveness.
    std::optional<engine::ObjectHandle> clientAlive_;
    std::function<bool()> online_;
    std::function<bool()> landscape_;
    engine::RoutineHandle cheackCo;
};

}  // namespace tripeaks
