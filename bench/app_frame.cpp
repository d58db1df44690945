// The game's own CPU per frame at 1080x1920, with drawing submitted but not rasterised:
// the real scene (table, bars, panels, flow, store) runs frame by frame at the fixed
// 1/60 s step while the autoplayer plays a whole game, or while one win celebration
// plays on a dealt table. The headless display at 1080x1920 fills no pixels
// (Renderer::FillOnRead), so building and submitting every draw call is timed and the
// pixel filling a GPU does is left out. (A 1x1 software target is no substitute: SDL's
// software renderer then scales every upright sprite whole into a temporary surface
// before it clips, about 5 ms a frame.) A frame's cost is the sum of all its phases (FrameStats: input,
// update, routines, delayed calls, tweens, late update, draw building, drawing, store
// commit).
//
// Run from a release build (assets from <build>/assets, or $TRIPEAKS_ASSETS):
//   build-release/bench/bench_app_frame
// Counters (milliseconds per frame): median, p95, max of the whole frame; the same for
// its drawing part (draw_*) and for the rest, the game's logic (logic_*); frames timed;
// allocs_per_frame (heap allocations per frame). Goals: an autoplayed
// game at most 0.5 ms per frame, the heaviest celebration at most 2 ms.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchAssets.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/PlayerServices.h"
#include "celebration/WinAnimtionManage.h"
#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/app/LaunchOptions.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"
#include "flow/AutoPlayer.h"
#include "flow/GameController.h"
#include "flow/GameState.h"

namespace {

using namespace tripeaks;
using Phase = engine::FrameStats::Phase;


class GameFrames {
public:
    explicit GameFrames(unsigned seed)
        : folder(std::filesystem::temp_directory_path() / ("tripeaks-bench-" + std::to_string(seed) + "-" +
                                                          std::to_string(std::chrono::steady_clock::now()
                                                                             .time_since_epoch()
                                                                             .count()))),
          app(Options(folder, seed)),
          player(app),
          scene(std::make_unique<GameScene>(app, player.Data(), player.Random(), player.Analytics())) {
        app.GetEngine().Stats().SetEnabled(true);
    }
    ~GameFrames() {
        scene.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // One frame; returns its cost in seconds and keeps the drawing's part of it.
    double Frame() {
        engine::Engine& engine = app.GetEngine();
        const std::size_t before = bench::Allocations();
        engine.RunFrame(1.0f / 60.0f);
        double seconds = 0, drawing = 0;
        for (int phase = 0; phase < engine::FrameStats::PhaseCount; ++phase) {
            const Phase p = static_cast<Phase>(phase);
            const double ms = engine.Stats().Times(p).back();
            seconds += ms / 1000.0;
            if (p == Phase::DrawBuilding || p == Phase::Drawing) drawing += ms;
        }
        drawFrames.push_back(static_cast<float>(drawing));
        allocations += bench::Allocations() - before;
        return seconds;
    }
    bool Playable() const { return scene->Controller().CurrentStateId() == static_cast<int>(GameState::Player); }

    std::filesystem::path folder;
    engine::Application app;
    PlayerServices player;
    std::unique_ptr<GameScene> scene;
    std::size_t allocations = 0;
    std::vector<float> drawFrames;  // ms of each frame spent building and submitting the drawing

private:
    static engine::LaunchOptions Options(const std::filesystem::path& folder, unsigned seed) {
        engine::LaunchOptions options;
        options.headless = true;
        options.width = 1080;
        options.height = 1920;
        options.dataDir = folder.string();
        options.assetsDir = bench::AssetsDir();
        options.seed = seed;
        options.autoplay = true;
        options.script = "benchmark";  // the autoplayer hands over instead of quitting
        options.extra.emplace_back("--consent", "no");
        return options;
    }
};

// The whole frame's median, p95 and max; the same of the drawing's part alone (the
// draw calls built and handed to SDL's software renderer) and of the rest (the game's
// logic: input, updates, routines, delayed calls, tweens, store commit).
void Report(benchmark::State& state, std::vector<float> frames, std::vector<float> drawing,
            std::size_t allocations) {
    std::vector<float> logic(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) logic[i] = frames[i] - drawing[drawing.size() - frames.size() + i];
    const engine::FrameStats::Summary summary = engine::FrameStats::Summarize(frames);
    const engine::FrameStats::Summary draw =
        engine::FrameStats::Summarize({drawing.end() - static_cast<std::ptrdiff_t>(frames.size()), drawing.end()});
    const engine::FrameStats::Summary rest = engine::FrameStats::Summarize(logic);
    state.counters["median_ms"] = summary.median;
    state.counters["p95_ms"] = summary.p95;
    state.counters["max_ms"] = summary.max;
    state.counters["draw_median_ms"] = draw.median;
    state.counters["draw_p95_ms"] = draw.p95;
    state.counters["logic_median_ms"] = rest.median;
    state.counters["logic_p95_ms"] = rest.p95;
    state.counters["logic_max_ms"] = rest.max;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["allocs_per_frame"] =
        frames.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames.size());
}

// A whole autoplayed game from the start-up's first frame to the autoplayer's result.
void BM_AutoplayedGame(benchmark::State& state) {
    for (auto _ : state) {
        GameFrames game(static_cast<unsigned>(state.range(0)));
        std::vector<float> frames;
        double total = 0;
        while (!game.scene->Autoplay()->Done() && frames.size() < AutoPlayer::kFrameLimit + 600u) {
            const double seconds = game.Frame();
            total += seconds;
            frames.push_back(static_cast<float>(seconds * 1000.0));
        }
        state.SetIterationTime(total);
        if (!game.scene->Autoplay()->Done()) state.SkipWithError("the autoplayer did not finish");
        Report(state, std::move(frames), game.drawFrames, game.allocations);
    }
}
BENCHMARK(BM_AutoplayedGame)->Arg(7)->Arg(26)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Celebration N on a dealt table, from its first frame to its end.
void BM_CelebrationInGame(benchmark::State& state) {
    for (auto _ : state) {
        GameFrames game(7);
        for (int i = 0; i < 1200 && !game.Playable(); ++i) game.Frame();
        for (int i = 0; i < 60; ++i) game.Frame();
        if (!game.Playable()) {
            state.SkipWithError("the table never became playable");
            return;
        }
        game.scene->PlayCelebration(static_cast<int>(state.range(0)));
        game.allocations = 0;
        std::vector<float> frames;
        double total = 0;
        do {
            const double seconds = game.Frame();
            total += seconds;
            frames.push_back(static_cast<float>(seconds * 1000.0));
        } while (game.scene->CelebrationPlaying() && frames.size() < 60u * 60u);
        state.SetIterationTime(total);
        Report(state, std::move(frames), game.drawFrames, game.allocations);
    }
}
BENCHMARK(BM_CelebrationInGame)
    ->DenseRange(0, WinAnimtionManage::kCatalogueSize - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
