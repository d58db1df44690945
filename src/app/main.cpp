// The game binary: players, tests and tools all start here.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Version.h"
#include "engine/runtime/FrameStats.h"
#include "app/DesktopBridge.h"
#include "app/GameOptions.h"
#include "app/GameScene.h"
#include "app/GalleryView.h"
#include "app/LayoutTestView.h"
#include "app/PlayerServices.h"
#include "data/ProgressArchive.h"
#include "deals/DealReplay.h"
#include "deals/tool/BoardToolView.h"
#include "flow/AutoPlayer.h"

// Exit codes: 0 for success, 1 when the application cannot start, 2 for unusable options, a failed
// progress transfer, or a view or script that cannot be loaded. Otherwise the code comes from the
// run or the script.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::ParseLaunchOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Answered before the game's own options are checked, so help is printed even when those are
    // wrong; the version is printed only after that check.
    if (options->help) {
        std::fputs(engine::LaunchOptionsHelp().c_str(), stdout);
        return 0;
    }
    if (const std::string unusable = tripeaks::GameOptionsError(*options); !unusable.empty()) {
        std::fprintf(stderr, "%s\n", unusable.c_str());
        return 2;
    }
    if (options->version) {
        std::printf("tripeaks %s\n", engine::GameVersion());
        return 0;
    }
    // Carrying progress needs no window: the store is read or replaced and the run ends.
    const auto exportFile = options->Extra("--export");
    const auto importFile = options->Extra("--import");
    // Must be set before the Application is built from these options.
    if (exportFile || importFile) options->headless = true;
    engine::Application app(*options);
    if (!app.Ready()) return 1;
    tripeaks::DesktopBridge bridge(app);
    // Its constructor migrates the store, so an export below writes data already brought to the
    // current version.
    tripeaks::PlayerServices player(app);
    // With both options given, the export runs and the import is ignored.
    if (exportFile || importFile) {
        const tripeaks::ProgressArchive::Result result =
            exportFile ? tripeaks::ProgressArchive::Export(app.GetEngine().Prefs(), *exportFile)
                       : tripeaks::ProgressArchive::Import(app.GetEngine().Prefs(), *importFile, app.DataDir(),
                                                           tripeaks::DealReplay::CheckSaved);
        std::fprintf(result.ok ? stdout : stderr, "%s\n", result.message.c_str());
        return result.ok ? 0 : 2;
    }
    auto layoutTest = tripeaks::LayoutTestView::FromOptions(app, player.Data());
    // A null view leaves the screen to the game; a view that exists but is not ready ends the run.
    if (layoutTest && !layoutTest->Ready()) return 2;
    auto gallery = tripeaks::GalleryView::FromOptions(app);
    if (gallery && !gallery->Ready()) return 2;
    auto boardTool = tripeaks::Pelorin::Tool::BoardToolView::FromOptions(app);
    if (boardTool && !boardTool->Ready()) return 2;
    std::string celebrationError;
    // An empty result alone is no error; only one that comes with a message stops the start.
    if (!tripeaks::GameScene::CelebrationOption(*options, &celebrationError) && !celebrationError.empty()) {
        std::fprintf(stderr, "%s\n", celebrationError.c_str());
        return 2;
    }
    // The game itself, unless a developer view took the screen.
    std::unique_ptr<tripeaks::GameScene> scene;
    // The scene keeps using the player services, so it is declared after them and destroyed before
    // them.
    if (!layoutTest && !gallery && !boardTool) scene = std::make_unique<tripeaks::GameScene>(app, player.Data(), player.Random(), player.Analytics());
    tripeaks::AutoPlayer* autoplay = scene ? scene->Autoplay() : nullptr;
    engine::FrameStats& stats = app.GetEngine().Stats();
    stats.SetEnabled(options->HasFlag("--frame-stats"));
    // Prints the frame statistics, if enabled, and passes the exit status through unchanged.
    auto reported = [&stats](int status) {
        if (stats.Enabled()) std::fputs(stats.Report().c_str(), stdout);
        return status;
    };
    if (options->script.empty()) {
        if (!autoplay) return reported(app.Run());
        // The run goes on while this returns true, so it ends with the autoplayed game.
        return reported(app.Run([autoplay] { return !autoplay->Done(); }));
    }
    // The script drives the real input path, one command per frame or more; with
    // --autoplay it starts once the autoplayed game has ended.
    engine::ScriptDriver script(app.GetEngine(), app.Events(), app.GetDisplay());
    if (scene) scene->RegisterCommands(script);
    if (!script.LoadFile(options->script)) return 2;
    // The short circuit holds the script back: Step is not called until autoplay is done, and from
    // then on its result decides whether the run continues.
    int status = app.Run([&script, autoplay] { return (autoplay && !autoplay->Done()) || script.Step(); });
    // A failed script's code replaces the status of the run.
    return reported(script.Failed() ? script.ExitCode() : status);
}
