/*
 * Gates interstitials, runs one rewarded video at a time and raises the bottom bar above a loaded
 * banner. Placement methods check GatePasses and then call TryInterstitial, where a successful
 * show restarts both the spacing and the cool-down that the next check reads. The base class hands
 * client events back through the On... overrides on a later frame, so state set around a show call
 * is in place before they run. Timers carry a serial number and do nothing once a newer show, or
 * for the interstitial flag a dismissal, has raised it.
 */
#include "ads/GameAdManager.h"

#include <chrono>

#include "data/DataManager.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRoot.h"
#include "platform/DelayManager.h"
#include "presentation/AdaptiveController.h"
#include "ui/UIPanel.h"

namespace tripeaks {

GameAdManager::GameAdManager(ConfigUtilityClient& client, DataManager& data, MyAnalytics* analytics,
                             AdaptiveController* adaptive)
    : MyAdManager(client, data.Store()), data_(&data), analytics_(analytics), adaptive_(adaptive) {}

GameAdManager::~GameAdManager() = default;

double GameAdManager::Now() const {
    if (now_) return now_();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A replacement clock must be set before this runs, because lastTime is compared with later
// readings of the same clock.
void GameAdManager::Start() {
    MyAdManager::Start();
    // The first interstitial needs no wait beyond the plays and the cool-down.
    lastTime = Now() - over_30s;
    if (adaptive_)
        layoutToken_ = adaptive_->AddLinser(
            [this](int, float) {
                // Orientation comes first because UpdateBottomPos reads it. The second call is
                // still needed, since a resize that keeps the orientation changes the raise too.
                CheckOrientation();
                UpdateBottomPos();
            },
            LayoutPriority);
    UpdateBottomPos();
}

void GameAdManager::OnDestroy() {
    if (adaptive_ && layoutToken_) adaptive_->RemoveLinser(layoutToken_);
    layoutToken_ = 0;
    MyAdManager::OnDestroy();
}

void GameAdManager::Update() {
    // Unscaled time lets the cool-down run out while game time is slowed or stopped.
    if (itTimer > 0) itTimer -= engine::Engine::Instance().GetTime().UnscaledDeltaTime();
}

bool GameAdManager::CanShowAD() const {
    const int needed = data_->V6Test() == DataManager::ADTest::Ad_Begin_5 ? 5 : 3;
    return data_->RealPlayCount() >= needed;
}

bool GameAdManager::GatePasses() const { return CanShowAD() && itTimer <= 0 && Now() - lastTime > over_30s; }

void GameAdManager::TryInterstitial(InterAdType kind) {
    // A refused show leaves the clock, cool-down and flags untouched, so it costs the player's
    // next placement nothing. After a show at 100 s, the gate still refuses at exactly 130 s and
    // opens just after it.
    if (!configclient->ShowInterstitial(0)) return;
    lastTime = Now();
    from = kind;
    // The panels' animations end at once under the interstitial.
    engine::Tween::CompleteById(UIPanel::PanelAni);
    isShowItAD_ = true;
    const int serial = ++showItADSerial_;
    DelayManager::Instance().DelayCallBack(
        ShowItADSeconds, [this, serial] { if (serial == showItADSerial_) isShowItAD_ = false; }, *this);
    // If the application is paused while the ad is up, the return then counts as the game's own
    // exit and brings no come-back interstitial.
    notOutGame = true;
    itTimer = CoolDownSeconds;
    if (analytics_) analytics_->InterAdShow(kind);
}

void GameAdManager::ShowItAD(InterAdType kind) {
    if (GatePasses()) TryInterstitial(kind);
}

void GameAdManager::ShowItNewGame() {
    if (isWinShow) {
        // The win already had its chance.
        isWinShow = false;
        return;
    }
    ShowItAD(InterAdType::new_game);
}

// isWinShow records that the gate passed, even if the client then had nothing to show. It makes
// ShowItWinClose skip its try and the next ShowItNewGame use up the flag instead of asking again.
void GameAdManager::ShowItWinAni() {
    isWinShow = false;
    if (!GatePasses()) return;
    TryInterstitial(InterAdType::after_win);
    isWinShow = true;
}

// Gives the win a second try when the gate refused during the animation, for example because the
// cool-down was still running.
void GameAdManager::ShowItWinClose() {
    if (!isWinShow) ShowItWinAni();
}

void GameAdManager::ShowItOutGame() { ShowItAD(InterAdType::come_back); }

void GameAdManager::NotOutGame() {
    notOutGame = true;
    itTimer = CoolDownSeconds;
}

void GameAdManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (notOutGame) itTimer = CoolDownSeconds;
        return;
    }
    // The flag is used up by this one return, so a later exit that is not the game's own can lead
    // to a come-back ad.
    const bool ownLink = notOutGame;
    notOutGame = false;
    // A return from the game's own link (mail, gallery, store page) is no come-back.
    if (ownLink || !GatePasses() || !configclient->IsInterstitialLoaded(0)) return;
    // The overlay goes up before the ad is requested, and OnInterstitialShow takes it down. The
    // timer removes it if no show event arrives, and its serial keeps an older timer from closing
    // a newer overlay.
    ShowLoading(true);
    const int serial = ++loadingSerial_;
    DelayManager::Instance().DelayCallBack(
        LoadingSeconds, [this, serial] { if (serial == loadingSerial_) ShowLoading(false); }, true, *this);
    ShowItOutGame();
}

void GameAdManager::ShowLoading(bool show) {
    if (loading) loading(show);
}

// The finish callback of a refused second request is dropped, so it can never pay out for the
// video already running.
void GameAdManager::ShowRewardVideo(std::function<void()> finish, std::function<void()> dismiss) {
    if (rewardRunning_) {
        // One video at a time: the second request only gets its dismissal.
        engine::Log::Info("Ads: a rewarded video is already running");
        NextFrame([dismiss] { if (dismiss) dismiss(); });
        return;
    }
    FinishCallBack = std::move(finish);
    DismissVCallBack = std::move(dismiss);
    notOutGame = true;
    itTimer = CoolDownSeconds;
    // Stays set until OnRewardDismiss, which is reached from the client's dismiss event or, when
    // nothing was shown, from the callback below.
    rewardRunning_ = true;
    configclient->ShowRewardAdCo([this](bool shown) {
        engine::Log::Info("show reward result " + std::string(shown ? "True" : "False"));
        if (!shown) NextFrame([this] { OnRewardDismiss(); });
    });
}

void GameAdManager::OnRewardShow() {
    if (analytics_) analytics_->RewardAdShow();
    if (rewardShown_) rewardShown_();
}

void GameAdManager::OnRewardFinish() {
    if (analytics_) analytics_->RewardAdComplete();
    // Moved out before the call so that a repeated finish event cannot pay the reward twice.
    std::function<void()> finish = std::move(FinishCallBack);
    FinishCallBack = nullptr;
    if (finish) finish();
}

// Clears the running flag and both callbacks before calling dismiss, so that callback may start
// another video. A finish event must come before this one, as the pending reward is discarded
// here.
void GameAdManager::OnRewardDismiss() {
    rewardRunning_ = false;
    FinishCallBack = nullptr;
    std::function<void()> dismiss = std::move(DismissVCallBack);
    DismissVCallBack = nullptr;
    if (dismiss) dismiss();
}

void GameAdManager::OnRewardClick() {
    if (analytics_) analytics_->RewardAdClick();
}

void GameAdManager::OnBannerClick() {
    notOutGame = true;
    itTimer = CoolDownSeconds;
    if (analytics_) analytics_->BannerAdClick();
}

void GameAdManager::OnInterstitialShow() { ShowLoading(false); }

void GameAdManager::OnInterstitialClick() {
    if (analytics_) analytics_->InterAdClick();
}

// Ends the showing state early and raises the serial, so the pending timer of this show cannot
// clear the flag of a later one.
void GameAdManager::OnInterstitialDismiss() {
    isShowItAD_ = false;
    ++showItADSerial_;
}

void GameAdManager::OnOrientationChanged() { UpdateBottomPos(); }

void GameAdManager::OnBannerSuccess(int) {
    // Success can arrive once for each orientation, but the refresh is scheduled only once.
    if (!loopStarted_) {
        loopStarted_ = true;
        DelayManager::Instance().DelayCallBack(
            BannerRefreshSeconds,
            [this] { configclient->ForceUpdateBannerPosition(ConfigUtilityClient::BannerPosition::Bottom); }, 0,
            *this);
    }
    UpdateBottomPos();
}

// Covering the table is kept apart from eligibility: the first step changes only the cover state,
// and the last sets the wish for both orientations from the play count.
void GameAdManager::UpdateBannerNotLogic(bool tableCovered) {
    if (tableCovered)
        SetBannerHideNotLogic();
    else
        SetBannerShowNotLogic();
    SetBannerVisibility(CanShowAD());
}

void GameAdManager::UpdateBannerNotLogic() { UpdateBannerNotLogic(!notLogicShow); }

float GameAdManager::GetBannerHeight() const {
    // Room is made only for a banner that can be on screen.
    const bool loaded = orientation == 2 ? banner_Landscape_Loaded : banner_Portrait_Loaded;
    return loaded && CanShowAD() ? configclient->SuggestBannerAdHeight() : 0;
}

void GameAdManager::UpdateBottomPos() {
    // The resting height is read only when the node changes. Each raise is added to that height,
    // so repeated calls do not push the bar up further.
    if (engine::Node* bottom = bottomSource_ ? bottomSource_() : nullptr; bottom != Bottom) {
        Bottom = bottom;
        if (Bottom) bottomBaseY_ = Bottom->AnchoredPosition().y;
    }
    if (Bottom) {
        float raise = 0;
        const engine::Screen* screen = engine::Screen::Instance();
        const auto* root = Bottom->GetComponentInParent<engine::UiRoot>();
        // Portrait only; otherwise the bar returns to its resting height. The banner's share of
        // the screen is scaled to the canvas: 100 on a screen 2000 high, with a canvas of 1000,
        // raises the bar by 50.
        if (orientation == 1 && screen && root && screen->Size().y > 0)
            raise = GetBannerHeight() / screen->Size().y * root->CanvasSize().y;
        engine::Vec2 at = Bottom->AnchoredPosition();
        Bottom->SetAnchoredPosition({at.x, bottomBaseY_ + raise});
    }
    SetBannerVisibility(CanShowAD());
}

}  // namespace tripeaks
