/*
 * Gives each panel test a fresh UIManager, wired through UIManager::Parts to plain pointers at the
 * fixture's own members. What the panels ask of the game ends up as strings in host.calls and
 * host.urls, while coins pass through to the same DataManager that the manager uses. A rewarded
 * video does nothing by itself: its two callbacks are kept until the test runs one. A test sets
 * the public flags, drives the panels, lets time pass and then reads the records.
 */
#pragma once
// A panel manager over the built content bundles, with the player data in the test
// engine's in-memory store, a recording scene-controller side and a stand-in ad layer
// whose rewarded video the test answers.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/BundleLibrary.h"
#include "engine/scene/Node.h"
#include "ui/IAdPlacements.h"
#include "ui/IUIGameHost.h"
#include "ui/ResoucesManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanel.h"

namespace tripeaks::test {

// The commands share one list, so a test can compare their order and number at once: two replays
// give {"Replay", "Replay"}, and an unexpected extra command fails the comparison.
class RecordingHost : public IUIGameHost {
public:
    explicit RecordingHost(DataManager& data) : data(data) {}
    void NewWinGame() override { calls.push_back("NewWinGame"); }
    void NewRandomGame() override { calls.push_back("NewRandomGame"); }
    void Replay() override { calls.push_back("Replay"); }
    void Hint() override { calls.push_back("Hint"); }
    void Undo() override { calls.push_back("Undo"); }
    void StopHint() override { calls.push_back("StopHint"); }
    bool NewGameAllowed() const override { return newGameAllowed; }
    bool ProgressWouldBeLost() const override { return progress; }
    int CoinsCount() const override { return data.CoinCount(); }
    void SetCoinsCount(int value) override { data.SetCoinCount(value); }
    bool InFirstDeal() const override { return firstDeal; }
    bool OverSpaceOfTime_1h_FB() const override { return hourPassed; }
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    void ChangeLayout() override { calls.push_back("ChangeLayout"); }

    DataManager& data;
    std::vector<std::string> calls, urls;
    bool firstDeal = false;
    bool hourPassed = false;
    bool newGameAllowed = true;
    bool progress = false;
};

class ScriptedAds : public IAdPlacements {
public:
    bool IsRewardLoaded() const override { return loaded; }
    // The callbacks are only stored here. Before the first video they are empty, and calling an
    // empty std::function throws, so a test should check videos before it runs finish or dismiss.
    // A second video replaces the callbacks of the first.
    void ShowRewardVideo(std::function<void()> f, std::function<void()> d) override {
        finish = std::move(f);
        dismiss = std::move(d);
        ++videos;
    }
    void ShowItWinAni() override { ++winAni; }
    void ShowItWinClose() override { ++winClose; }
    bool isShowItAD() const override { return showing; }
    void UpdateBannerNotLogic(bool covered) override { bannerHidden = covered; }
    float GetBannerHeight() const override { return 0; }

    bool loaded = false, showing = false, bannerHidden = false;
    int videos = 0, winAni = 0, winClose = 0;
    std::function<void()> finish, dismiss;
};

class PanelFixture : public testsupport::EngineFixture {
protected:
    // Members are initialised in the order of their declaration, not of this list: random and
    // reports must stand before data, and data before host, which binds a reference to it.
    PanelFixture()
        : random(7),
          data(std::make_unique<DataManager>(engine.Prefs(), engine.GetTime(), random, reports)),
          host(*data),
          library(engine::AssetFiles(std::string(TRIPEAKS_BINARY_DIR) + "/assets")) {
        UIManager::Parts parts;
        parts.library = &library;
        parts.data = data.get();
        parts.host = &host;
        parts.ads = &ads;
        // The built-in themes of the built bundles; bundles are unloaded at once.
        resources = std::make_unique<ResoucesManager>(themeSource, nullptr, ResoucesManager::Counts{6, 6, 3});
        parts.resources = resources.get();
        // A build with all its outgoing links (tests of a build without call SetLinks).
        parts.storePage = "https://store.tripeaks.test/rate";
        parts.supportAddress = "help@tripeaks.test";
        parts.privacyPolicy = "https://tripeaks.test/privacy";
        ui = Root().AddChild("UI")->AddComponent<UIManager>(parts);
    }
    // The base runs first, while the data and the resources that the manager points to still
    // exist. After data.reset() the reference inside host dangles, so host must not be asked for
    // coins any more.
    void TearDown() override {
        EngineFixture::TearDown();
        data.reset();
        resources.reset();
    }

    // The fixed seed repeats the same random sequence in every run.
    std::mt19937 random;
    DataReportRecorder reports;
    std::unique_ptr<DataManager> data;
    RecordingHost host;
    ScriptedAds ads;
    engine::BundleLibrary library;
    ResoucesManager::LibrarySource themeSource{library};
    std::unique_ptr<ResoucesManager> resources;
    UIManager* ui = nullptr;
};

}  // namespace tripeaks::test
