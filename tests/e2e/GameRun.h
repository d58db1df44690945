#pragma once
// One run of the game binary's scene in the test process: a headless application on a
// data folder, the player data brought up as the binary does, the game scene, and
// script-driven frames through the real input path. Several runs on one folder in
// sequence are restarts of the app; Close() quits the way closing the window does.
// Every run starts on the same local date (kRunDate), so a run across midnight plays
// the same day. A script that fails or stops short, and a wait that never comes true,
// fail the test that asked for it.
//
// The frames run far faster than real time (a headless frame fills no pixels), while a
// card-face set chosen or resized is decoded on a worker in real time: each frame
// first waits until such decodes are done, so they always land in the frame after
// their request, however loaded the machine (a decode that never ends fails the test).

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DesktopBridge.h"
#include "app/GameScene.h"
#include "data/DataManager.h"
#include "ads/LocalAnalyticsFile.h"
#include "ads/MyAnalytics.h"
#include "data/VersionController.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/scene/Node.h"
#include "flow/AutoPlayer.h"
#include "flow/FlowStateJson.h"
#include "flow/GameController.h"
#include "flow/IFlowPanels.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "ui/ResoucesManager.h"

namespace tripeaks::test {

// The local date every run begins on, at noon: Wednesday 18 March 2026, the daily game
// 3212 (day 0 is 1 June 2017); 1 March 2026 is a Sunday, so the date is calendar cell 17.
struct RunDate {
    int year, month, day;
};
inline constexpr RunDate kRunDate{2026, 3, 18};
inline constexpr int kRunDailyId = 3212;
inline constexpr int kRunDateCell = 17;

inline std::chrono::system_clock::time_point LocalNoon(RunDate date) {
    std::tm t{};
    t.tm_year = date.year - 1900;
    t.tm_mon = date.month - 1;
    t.tm_mday = date.day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// What a run may set beyond the defaults: the --lang code, and the device bridge the
// game binary installs (its toasts, pictures and links).
struct RunSetup {
    std::string lang;
    bool deviceBridge = false;
};

inline engine::LaunchOptions RunOptions(const std::filesystem::path& dataDir, unsigned seed, bool autoplay,
                                        const RunSetup& setup = {}) {
    engine::LaunchOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.dataDir = dataDir.string();
    options.assetsDir = std::string(TRIPEAKS_BINARY_DIR) + "/assets";
    options.seed = seed;
    options.autoplay = autoplay;
    options.script = autoplay ? "after" : "";  // autoplay hands over to our scripts
    // The usage-statistics question is answered "no", so no dialog comes up in a test
    // that is not about it (those pass their own options).
    options.extra.emplace_back("--consent", "no");
    options.lang = setup.lang;
    return options;
}

class GameRun {
public:
    explicit GameRun(const std::filesystem::path& dataDir, unsigned seed = 7, bool autoplay = false,
                     const RunSetup& setup = {})
        : GameRun(RunOptions(dataDir, seed, autoplay, setup), setup.deviceBridge) {}
    explicit GameRun(const engine::LaunchOptions& options, bool deviceBridge = false)
        : app(options),
          random(options.seed.value_or(7)),
          analyticsFile(options.dataDir),
          analytics(analyticsFile, app.GetEngine().GetTime()) {
        if (deviceBridge) bridge = std::make_unique<DesktopBridge>(app);
        app.GetEngine().GetTime().SetNow(LocalNoon(kRunDate));
        VersionController::Run(app.GetEngine().Prefs(), random, analytics);
        data = std::make_unique<DataManager>(app.GetEngine().Prefs(), app.GetEngine().GetTime(), random, analytics);
        analytics.AttachData(*data);
        scene = std::make_unique<GameScene>(app, *data, random, analytics);
        decodeHook = app.GetEngine().AddHook(engine::FramePhase::Input, [this] { AwaitFaceDecodes(); });
    }
    ~GameRun() { Close(); }

    // Runs `text` as a script to its end, one fixed 1/60 s frame at a time. A failed
    // command, the frame cap or a quit before the last command fails the test (the
    // reason is kept in `failure`); a script that is meant to quit ends with its quit.
    void Script(const std::string& text) {
        failure.clear();
        if (app.GetEngine().QuitRequested()) {
            failure = "script: the run has already quit";
        } else {
            engine::ScriptDriver script(app.GetEngine(), app.Events(), app.GetDisplay());
            scene->RegisterCommands(script);
            script.LoadText(text);
            script.RunToEnd(kScriptFrameCap);
            if (script.Failed()) {
                failure = script.FailureLine();
            } else if (!script.Finished()) {
                failure = "script: the run quit before the script's end";
            }
        }
        if (!failure.empty()) ADD_FAILURE() << failure << "\n  in script:\n" << text;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.GetEngine().RunFrame(1.0f / 60.0f);
    }
    // Frames until start-up is over and the table has settled: the first game is
    // playable and the stock and opening card have landed (they land just after play
    // may begin).
    void UntilPlayable(int limit = 600, bool settle = true) {
        if (!Until([this] { return GetGame().CanPlay() && Panels().empty(); }, limit))
            ADD_FAILURE() << "the game was not playable with no panel open after " << limit << " frames";
        if (settle) Frames(30);
    }
    // Frames until `done()` holds, at most `limit`; false (and nothing else) when it never did.
    template <typename Done>
    bool Until(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Frames until `done`, for what a worker thread decides in real time: a millisecond's
    // pause before each frame, for at most `limit` of wall-clock time (a generous bound,
    // so a loaded machine cannot fail a correct build; frames alone pass too fast).
    template <class Done>
    bool UntilInRealTime(Done done, std::chrono::seconds limit = std::chrono::seconds(120)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return done();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        return true;
    }
    // Frames until the autoplayer has printed its line (a run it never finishes fails).
    std::string Autoplay(int limit = AutoPlayer::kFrameLimit + 10) {
        if (!Until([this] { return scene->Autoplay()->Done(); }, limit))
            ADD_FAILURE() << "the autoplayer had not finished after " << limit << " frames";
        return scene->Autoplay()->Result();
    }
    // Frames until exactly `panels` are open, at most `limit`; a wait that never comes true fails.
    void UntilPanels(const std::vector<std::string>& panels, int limit = 600) {
        if (!Until([&] { return Panels() == panels; }, limit))
            ADD_FAILURE() << "the panels were never " << testing::PrintToString(panels) << " in " << limit
                          << " frames (now " << testing::PrintToString(Panels()) << ")";
    }
    // Quits as closing the window does (saving); later calls do nothing.
    void Close() {
        if (closed) return;
        closed = true;
        app.GetEngine().RemoveHook(decodeHook);
        app.GetEngine().Quit();
        scene.reset();
        data.reset();
        bridge.reset();
    }

    nlohmann::json State() const { return FlowStateJson::Capture(scene->Controller(), scene->UI()); }
    Game& GetGame() const { return scene->GetGame(); }
    GameController& Controller() const { return scene->Controller(); }
    DataManager& Data() const { return *data; }
    GameScene& Scene() const { return *scene; }
    // The open panels, as State()["panels"] lists them (asked directly: waits poll it every frame).
    std::vector<std::string> Panels() const { return scene->Controller().Flow().panels->OpenPanels(); }
    // The script path of card `id`'s picture, which takes the taps.
    static std::string CardPath(int id) { return "GameScene/Game/GameFront/" + std::to_string(id) + "/image"; }

    // Before each frame: waits (in real time, at most a minute) until no card-face set
    // is still being decoded, so this frame's Update takes every decode requested before.
    void AwaitFaceDecodes() {
        if (decodeStuck) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!scene->Resources().CardFrontsDecoded()) {
            if (std::chrono::steady_clock::now() > deadline) {
                decodeStuck = true;
                ADD_FAILURE() << "a card-face set was still being decoded after 60 s";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::Application app;
    std::unique_ptr<DesktopBridge> bridge;
    std::mt19937 random;
    LocalAnalyticsFile analyticsFile;
    MyAnalytics analytics;
    std::unique_ptr<DataManager> data;
    std::unique_ptr<GameScene> scene;
    static constexpr int kScriptFrameCap = 200000;
    std::string failure;
    bool closed = false;
    int decodeHook = 0;
    bool decodeStuck = false;
};

// One move the way a player makes it: a hinted play if there is one, else a draw.
// Returns the script lines that tap it and wait for the card to land (a card in flight
// would take the next tap).
inline std::string GreedyTap(const Game& game) {
    const auto& hints = game.Hints().HintActions();
    if (!hints.empty()) return "tap " + GameRun::CardPath(hints.front().card().GetId()) + "\nwait 0.7\n";
    return "tap " + GameRun::CardPath(game.SH().Peek()->GetId()) + "\nwait 0.3\n";
}

}  // namespace tripeaks::test
