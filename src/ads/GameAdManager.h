#pragma once
// The game's ad placements on top of the ad facade: when an interstitial may appear
// (after the win animation, at a new game, when the win panel closes, on a return
// from outside the game), how the banner makes room at the bottom of the screen, and
// how rewarded videos report back.
//
// The interstitial gate: the player has played enough real games (5 in the
// "Ad_Begin_5" group, else 3), the 1-second cool-down after any ad, click or exit
// through the game's own links has run out, and more than 30 seconds have passed since
// the last interstitial shown, on a monotonic clock. Asking the gate changes nothing;
// only a show records its time.

#include <functional>

#include "ads/MyAdManager.h"
#include "ads/MyAnalytics.h"
#include "ui/IAdPlacements.h"

namespace engine {
class Node;
}

namespace tripeaks {

class AdaptiveController;
class DataManager;

class GameAdManager : public MyAdManager, public IAdPlacements {
public:
    using InterAdType = MyAnalytics::InterAdType;
    static constexpr double over_30s = 30.0;
    static constexpr float CoolDownSeconds = 1.0f;
    static constexpr float ShowItADSeconds = 3.0f;
    static constexpr float LoadingSeconds = 3.0f;
    static constexpr float BannerRefreshSeconds = 4.0f;
    static constexpr int LayoutPriority = 100;

    // Everything given must outlive the component; `analytics` and `adaptive` may be null.
    GameAdManager(ConfigUtilityClient& client, DataManager& data, MyAnalytics* analytics,
                  AdaptiveController* adaptive);
    ~GameAdManager() override;

    // The monotonic seconds the 30-second spacing is measured in (default: the
    // system's steady clock).
    void SetMonotonicClock(std::function<double()> now) { now_ = std::move(now); }
    // The bottom bar raised to make room for the banner, and the overlay shown while a
    // come-back interstitial loads. Both optional.
    // The bar is asked for at each placement (the panels build it during start-up).
    void SetBottomSource(std::function<engine::Node*()> bottom) { bottomSource_ = std::move(bottom); }
    void SetLoadingOverlay(std::function<void(bool)> show) { loading = std::move(show); }
    // Called when a rewarded video starts (the coin counter hides its video badge).
    void SetRewardShownListener(std::function<void()> listener) { rewardShown_ = std::move(listener); }

    // Eligibility by real plays and the test group.
    bool CanShowAD() const;
    // The gate, without side effects.
    bool GatePasses() const;
    void ShowItAD(InterAdType kind);
    void ShowItNewGame();
    void ShowItOutGame();
    void NotOutGame();
    void UpdateBannerNotLogic();
    void UpdateBottomPos();
    bool IsShowItAD() const { return isShowItAD_; }

    // IAdPlacements.
    bool IsRewardLoaded() const override { return MyAdManager::IsRewardLoaded(); }
    void ShowRewardVideo(std::function<void()> finish, std::function<void()> dismiss) override;
    void ShowItWinAni() override;
    void ShowItWinClose() override;
    bool isShowItAD() const override { return isShowItAD_; }
    void UpdateBannerNotLogic(bool tableCovered) override;
    float GetBannerHeight() const override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    float itTimer = CoolDownSeconds;
    bool isWinShow = false;
    bool notOutGame = false;
    InterAdType from = InterAdType::after_win;

protected:
    void OnOrientationChanged() override;
    void OnBannerSuccess(int orientation) override;
    void OnBannerClick() override;
    void OnInterstitialShow() override;
    void OnInterstitialClick() override;
    void OnInterstitialDismiss() override;
    void OnRewardShow() override;
    void OnRewardClick() override;
    void OnRewardDismiss() override;
    void OnRewardFinish() override;

private:
    double Now() const;
    void TryInterstitial(InterAdType kind);
    void ShowLoading(bool show);

    DataManager* data_;
    MyAnalytics* analytics_;
    AdaptiveController* adaptive_;
    int layoutToken_ = 0;
    std::function<double()> now_;
    double lastTime = 0;
    bool isShowItAD_ = false;
    int showItADSerial_ = 0;
    bool rewardRunning_ = false;
    bool loopStarted_ = false;
    std::function<void()> FinishCallBack, DismissVCallBack, rewardShown_;
    std::function<void(bool)> loading;
    int loadingSerial_ = 0;
    std::function<engine::Node*()> bottomSource_;
    engine::Node* Bottom = nullptr;
    float bottomBaseY_ = 0;
};

}  // namespace tripeaks
