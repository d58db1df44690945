#pragma once
// One run of the game binary's scene in the test process: a headless application on a
// data folder, the player data brought up as the binary does, the game scene, and
// script-driven frames through the real input path. Several runs on one folder in
// sequence are restarts of the app; Close() quits the way closing the window does.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "data/VersionController.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/scene/Node.h"
#include "flow/AutoPlayer.h"
#include "flow/FlowStateJson.h"
#include "flow/GameController.h"
#include "rules/Card.h"
#include "rules/Game.h"

namespace tripeaks::test {

inline engine::LaunchOptions RunOptions(const std::filesystem::path& dataDir, unsigned seed, bool autoplay) {
    engine::LaunchOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.dataDir = dataDir.string();
    options.assetsDir = std::string(TRIPEAKS_BINARY_DIR) + "/assets";
    options.seed = seed;
    options.autoplay = autoplay;
    options.script = autoplay ? "after" : "";  // autoplay hands over to our scripts
    return options;
}

class GameRun {
public:
    explicit GameRun(const std::filesystem::path& dataDir, unsigned seed = 7, bool autoplay = false)
        : app(RunOptions(dataDir, seed, autoplay)), random(seed) {
        VersionController::Run(app.GetEngine().Prefs(), random, reports);
        data = std::make_unique<DataManager>(app.GetEngine().Prefs(), app.GetEngine().GetTime(), random, reports);
        scene = std::make_unique<GameScene>(app, *data, random);
    }
    ~GameRun() { Close(); }

    // Runs `text` as a script to its end, one fixed 1/60 s frame at a time.
    void Script(const std::string& text) {
        engine::ScriptDriver script(app.GetEngine(), app.Events(), app.GetDisplay());
        scene->RegisterCommands(script);
        script.LoadText(text);
        script.RunToEnd(200000);
        failure = script.FailureLine();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.GetEngine().RunFrame(1.0f / 60.0f);
    }
    // Frames until start-up is over and the table has settled: the first game is
    // playable and the stock and opening card have landed (they land just after play
    // may begin).
    void UntilPlayable(int limit = 600, bool settle = true) {
        for (int i = 0; i < limit && !(GetGame().CanPlay() && Panels().empty()); ++i) Frames(1);
        if (settle) Frames(30);
    }
    // Frames until the autoplayer has printed its line.
    std::string Autoplay(int limit = AutoPlayer::kFrameLimit + 10) {
        for (int i = 0; i < limit && !scene->Autoplay()->Done(); ++i) Frames(1);
        return scene->Autoplay()->Result();
    }
    // Quits as closing the window does (saving); later calls do nothing.
    void Close() {
        if (closed) return;
        closed = true;
        app.GetEngine().Quit();
        scene.reset();
        data.reset();
    }

    nlohmann::json State() const { return FlowStateJson::Capture(scene->Controller(), scene->UI()); }
    Game& GetGame() const { return scene->GetGame(); }
    GameController& Controller() const { return scene->Controller(); }
    DataManager& Data() const { return *data; }
    GameScene& Scene() const { return *scene; }
    std::vector<std::string> Panels() const { return State()["panels"].get<std::vector<std::string>>(); }
    // The script path of card `id`'s picture, which takes the taps.
    static std::string CardPath(int id) { return "GameScene/Game/GameFront/" + std::to_string(id) + "/image"; }

    engine::Application app;
    std::mt19937 random;
    DataReportRecorder reports;
    std::unique_ptr<DataManager> data;
    std::unique_ptr<GameScene> scene;
    std::string failure;
    bool closed = false;
};

}  // namespace tripeaks::test
