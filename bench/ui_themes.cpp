// The face-set switch as the theme panel does it: the longest a single frame takes
// while a set is loaded apart from the frame loop (RequestCardFront, then Update once
// a frame until it is there; the frame that installs it also hands the 53 pictures
// over and the atlas is handed to the renderer), against loading it on the main
// thread in one go (LoadCardFront). Full-size
// and half-size sheets. The counter "stall_ms" is the longest frame of one switch.
// The assets folder is <build>/assets beside bench/, or $TRIPEAKS_ASSETS.
//
//   build-release/bench/bench_ui_themes

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/content/BundleLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "ui/ResoucesManager.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::AssetFiles Assets() {
    if (const char* dir = std::getenv("TRIPEAKS_ASSETS")) return engine::AssetFiles(dir);
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "../assets" : "assets";
    SDL_free(base);
    return engine::AssetFiles(root);
}

// What the frame that shows the new set does besides: the cards take their faces and
// the atlas goes to the renderer (a software one here; a GPU upload is of the same size).
void Show(tripeaks::ResoucesManager& res, engine::Renderer& renderer) {
    for (int id = 0; id < 52; ++id) benchmark::DoNotOptimize(res.GetCardFront(id, 2));
    if (auto face = res.GetCardFront(0, 2)) benchmark::DoNotOptimize(face->GetTexture()->Get(renderer));
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// state.range(0): the width cards are drawn at (300 full sheet, 100 half sheet);
// state.range(1): 1 loads apart from the frame loop, 0 on the main thread.
void BM_FaceSetSwitchLongestFrame(benchmark::State& state) {
    const float width = static_cast<float>(state.range(0));
    const bool apart = state.range(1) != 0;
    double worst = 0;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Headless(540, 960);
    for (auto _ : state) {
        engine::BundleLibrary library{Assets()};
        tripeaks::ResoucesManager::LibrarySource source(library);
        tripeaks::ResoucesManager res(source, nullptr, tripeaks::ResoucesManager::Counts{6, 6, 3});
        res.SetCardWidthSource([width] { return width; });
        double longest = 0;
        if (apart) {
            bool ready = false;
            auto start = Clock::now();
            res.RequestCardFront(2, [&](bool) { ready = true; });
            longest = Ms(Clock::now() - start);
            // Frames at 60 Hz: each frame's own work is timed, the rest of the frame waits.
            while (!ready) {
                std::this_thread::sleep_for(std::chrono::microseconds(16600));
                start = Clock::now();
                res.Update();
                // The frame the set arrives on also hands its faces to the cards.
                if (ready) Show(res, *renderer);
                longest = std::max(longest, Ms(Clock::now() - start));
            }
        } else {
            auto start = Clock::now();
            res.LoadCardFront(2);
            Show(res, *renderer);
            longest = Ms(Clock::now() - start);
        }
        if (!res.IsCardFrontLoaded(2)) {
            state.SkipWithError("bundle cardfront2 not found (set TRIPEAKS_ASSETS)");
            return;
        }
        worst = std::max(worst, longest);
        state.SetIterationTime(longest / 1000.0);
    }
    state.counters["stall_ms"] = worst;
}
BENCHMARK(BM_FaceSetSwitchLongestFrame)
    ->ArgNames({"cardWidth", "apart"})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
