/*
 * Connects the ad client's events to overridable handlers and keeps the banner state for each
 * orientation. Start installs the event handlers and initializes the client; Ready then sets the
 * orientation and starts loading. Banner changes meet in ApplyBanner, which combines the wish, the
 * loaded state and the cover flag. House ads are handled separately, with their remaining shows
 * kept in the store.
 */
#include "ads/MyAdManager.h"

#include <charconv>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Engine.h"
#include "platform/DelayManager.h"
#include "platform/MyAndroidJava.h"

namespace tripeaks {

MyAdManager::MyAdManager(ConfigUtilityClient& client, engine::PrefStore& store)
    : configclient(&client), store_(&store) {
    // Only a client that is an engine object has a handle. OnDestroy uses it to skip a client
    // destroyed earlier; without a handle, CleanUp is always called.
    if (auto* object = dynamic_cast<engine::Object*>(&client)) clientAlive_ = object->Handle();
}

MyAdManager::~MyAdManager() = default;

void MyAdManager::NextFrame(std::function<void()> call) {
    DelayManager::Instance().DelayCallBack(0, std::move(call), *this);
}

int MyAdManager::CurrentOrientation() const {
    if (landscape_) return landscape_() ? 2 : 1;
    const engine::Screen* screen = engine::Screen::Instance();
    // A square or absent screen counts as portrait, 1; landscape is 2.
    return screen && screen->Size().x > screen->Size().y ? 2 : 1;
}

// The events are connected before initialize so that none is missed. Each is passed on through
// NextFrame, so no handler runs inside the client's own call.
void MyAdManager::Start() {
    ConfigUtilityClient& client = *configclient;
    client.banner.OnSuccess = [this] {
        // The success belongs to the orientation current when it arrives.
        const int o = CurrentOrientation();
        NextFrame([this, o] {
            // Checked when the deferred call runs, so repeated successes for one orientation are
            // reported once.
            if (!BannerLoaded(o)) BannerLoadedFor(o);
        });
    };
    client.banner.OnClick = [this] { NextFrame([this] { OnBannerClick(); }); };
    client.interstitial.OnShow = [this] { NextFrame([this] { OnInterstitialShow(); }); };
    client.interstitial.OnClick = [this] { NextFrame([this] { OnInterstitialClick(); }); };
    client.interstitial.OnDismiss = [this] { NextFrame([this] { OnInterstitialDismiss(); }); };
    client.reward.OnShow = [this] { NextFrame([this] { OnRewardShow(); }); };
    client.reward.OnClick = [this] { NextFrame([this] { OnRewardClick(); }); };
    client.reward.OnDismiss = [this] { NextFrame([this] { OnRewardDismiss(); }); };
    client.reward.OnFinishWithReward = [this] { NextFrame([this] { OnRewardFinish(); }); };
    // Load failures need nothing: the client and the banner check retry on their own.
    client.initialize([this] { NextFrame([this] { Ready(); }); });
}

void MyAdManager::Ready() {
    orientation = CurrentOrientation();
    configclient->UpdateOrientation(orientation);
    OnOrientationChanged();
    if (UseBanner) configclient->ShowBanner(0, ConfigUtilityClient::BannerPosition::Bottom);
    if (UseInterstitial) configclient->LoadInterstitial();
    if (UseRewardVideo) configclient->LoadRewardVideo();
    if (!locaalADAry.empty()) ReadLocalAdCounts();
    // Clears the wish for both orientations, including one set by OnOrientationChanged above. The
    // banner stays hidden until visibility is requested again, as GameAdManager does on a banner
    // success.
    SetBannerVisibility(false);
    OnClientReady();
}

void MyAdManager::OnDestroy() {
    if (!clientAlive_ || clientAlive_->IsAlive()) configclient->CleanUp();
}

void MyAdManager::ApplyBanner() {
    configclient->SetBannerVisibility(WantsBanner(orientation) && BannerLoaded(orientation) && notLogicShow);
}

void MyAdManager::SetBannerVisibility(bool show) {
    isBanner_Portrait_Show = isBanner_Landscape_Show = show;
    ApplyBanner();
}

void MyAdManager::SetBannerVisibility(bool show, int o) {
    (o == 2 ? isBanner_Landscape_Show : isBanner_Portrait_Show) = show;
    // A change for the other orientation is only recorded; it takes effect when CheckOrientation
    // applies the banner after a turn.
    if (o == orientation) ApplyBanner();
}

// Leaves the wishes for both orientations alone, so SetBannerShowNotLogic can bring back the
// earlier state.
void MyAdManager::SetBannerHideNotLogic() {
    notLogicShow = false;
    configclient->SetBannerVisibility(false);
}

void MyAdManager::SetBannerShowNotLogic() {
    notLogicShow = true;
    ApplyBanner();
}

void MyAdManager::BannerLoadedFor(int o) {
    (o == 2 ? banner_Landscape_Loaded : banner_Portrait_Loaded) = true;
    ApplyBanner();
    NextFrame([this, o] { OnBannerSuccess(o); });
}

void MyAdManager::CheckOrientation() {
    const int now = CurrentOrientation();
    if (now == orientation) return;
    // Updated before the handler is called, because overrides read it to lay out the screen.
    orientation = now;
    configclient->UpdateOrientation(orientation);
    OnOrientationChanged();
    // The running test keeps this to one polling routine however often the screen turns.
    if ((!banner_Portrait_Loaded || !banner_Landscape_Loaded) && !cheackCo.IsRunning() && Online())
        cheackCo = engine::Engine::Instance().StartRoutine(BannerCheck(), *this);
    ApplyBanner();
}

// Polls for a banner whose success event did not mark it loaded. Only the current orientation can
// be marked, so the loop goes on until the player has had a loaded banner in both.
engine::Routine MyAdManager::BannerCheck() {
    while (!banner_Portrait_Loaded || !banner_Landscape_Loaded) {
        co_await engine::WaitSecondsRealtime{BannerCheckSeconds};
        if (!BannerLoaded(orientation) && configclient->IsBannerLoaded()) BannerLoadedFor(orientation);
    }
}

// Counts are matched to ads by position, so reordering the list gives a stored count to a
// different ad.
void MyAdManager::SetLocalAds(std::vector<LocalADData> ads) {
    locaalADAry = std::move(ads);
    ReadLocalAdCounts();
}

void MyAdManager::ReadLocalAdCounts() {
    // Stored text, possibly from another version or damaged: every line that reads as
    // a number is taken in order, anything else keeps that entry's count.
    const std::string text = store_->GetString(LOCALADCACHED);
    std::size_t index = 0, start = 0;
    // With three ads, the text "3", "x", "5" on separate lines sets the first to 3, leaves the
    // second and sets the third to 5. Empty text is skipped whole, so a first run logs no errors.
    while (start <= text.size() && index < locaalADAry.size() && !text.empty()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [at, error] = std::from_chars(first, last, value);
        // The whole line must be read, so "3x" is refused, as are negative and overflowing
        // numbers.
        if (error == std::errc() && at == last && value >= 0)
            locaalADAry[index].count = value;
        else
            engine::Log::Error("LOCALADCACHED line " + std::to_string(index) + " is not a count");
        ++index;
        start = end + 1;
    }
}

void MyAdManager::SaveLocalAdCounts() {
    std::string text;
    for (std::size_t i = 0; i < locaalADAry.size(); ++i) {
        if (i) text += '\n';
        text += std::to_string(locaalADAry[i].count);
    }
    store_->SetString(LOCALADCACHED, text);
}

bool MyAdManager::ShowLocalAD() {
    if (isShowLocalAD) return false;
    const int id = GetLocalADID();
    if (id < 0 || id >= static_cast<int>(locaalADAry.size())) return false;
    // Must be set before OnShowLocalAD, which uses it as an index without checking it.
    currentLocaalADId = id;
    isShowLocalAD = true;
    OnShowLocalAD();
    return true;
}

void MyAdManager::OnShowLocalAD() {
    LocalADData& ad = locaalADAry[static_cast<std::size_t>(currentLocaalADId)];
    if (ad.count > 0) --ad.count;
    // Saved at each show, so the remaining count survives a restart.
    SaveLocalAdCounts();
}

void MyAdManager::OnClickLocalAD() {
    if (currentLocaalADId < 0 || currentLocaalADId >= static_cast<int>(locaalADAry.size())) return;
    LocalADData& ad = locaalADAry[static_cast<std::size_t>(currentLocaalADId)];
    OpenLink(ad.link);
    // A click uses up the ad's remaining shows, whatever their number.
    ad.count = 0;
    SaveLocalAdCounts();
}

void MyAdManager::OpenLink(const std::string& link) {
    if (MyAndroidJava::HasInstance()) MyAndroidJava::GetInstance<MyAndroidJava>().LaunchApp(link);
}

void MyAdManager::WaitNetDo(std::function<void()> callback) {
    engine::Engine::Instance().StartRoutine(WaitNet(std::move(callback)), *this);
}

// The callback is taken by value because the coroutine outlives its caller; a reference could
// dangle after the first wait.
engine::Routine MyAdManager::WaitNet(std::function<void()> callback) {
    while (!Online()) co_await engine::NextFrame{};
    if (callback) callback();
}

}  // namespace tripeaks
