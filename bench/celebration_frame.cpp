// Frame cost of the win celebrations at 1080x1920: one engine frame (the celebration's
// tweens, routines and per-frame calls) plus building and submitting the draw calls of
// the whole scene (52 table cards and the 52 animation cards) for a 1080x1920 screen
// that fills no pixels (Renderer::FillOnRead), so the pixel filling a GPU would do is
// left out. Building a celebration at the moment of the win (a few hundred tweens) is
// not timed; its first frame, when those tweens join and start, is timed but left out
// of the allocation count.
//
// Run from a release build; the "cardani" bundle comes from <build>/assets beside
// bench/, or $TRIPEAKS_ASSETS:
//   build-release/bench/bench_celebration_frame
// Counters: allocs_per_frame (heap allocations per frame after a celebration's first
// frame; goal 0), frames_with_allocs (how many of those frames allocated at all), plays
// (celebrations played), graphics (the most sprites drawn in one frame).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchAssets.h"
#include "UnfilledRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "celebration/WinAnimtionManage.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "engine/content/BundleLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/TextSystem.h"
#include "platform/DelayManager.h"
#include "presentation/AdaptiveController.h"
#include "engine/ui/Image.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/GameContext.h"
#include "rules/ICardPictures.h"
#include "rules/IGamePanels.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"


namespace {

using namespace tripeaks;

// Every face is the same sprite of one generated sheet, as a face set shares its atlas.
class BenchPictures : public ICardPictures {
public:
    BenchPictures() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 308, 484, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 248, 240, 255));
        face = std::make_shared<engine::Sprite>(engine::Texture::FromSurface(s, "faces"), engine::Rect{0, 0, 308, 484});
    }
    std::shared_ptr<engine::Sprite> GetCardFront(int, int) override { return face; }
    std::shared_ptr<engine::Sprite> GetCardShadow(int) override { return face; }
    std::shared_ptr<engine::Sprite> GetCardBack(int) override { return face; }
    std::shared_ptr<engine::Sprite> GetCardBackShadow() override { return face; }
    std::shared_ptr<engine::Sprite> face;
};

class Canvas : public IGamePanels {
public:
    bool WhetherWindowDisplay() const override { return false; }
    float Width() const override { return 1080; }
    float Height() const override { return 1920; }
    void OpenHintNewGame() override {}
};

struct CelebrationScene {
    engine::Engine engine;
    std::mt19937 random{7};
    DataReportRecorder reports;
    std::unique_ptr<DataManager> data = std::make_unique<DataManager>(engine.Prefs(), engine.GetTime(), random, reports);
    engine::BundleLibrary library{bench::Assets()};
    Canvas canvas;
    BenchPictures pictures;
    std::unique_ptr<engine::Renderer> renderer = bench::UnfilledRenderer(1080, 1920);
    engine::TextSystem text{std::filesystem::path{}};
    std::unique_ptr<engine::SceneDrawer> drawer = std::make_unique<engine::SceneDrawer>(*renderer, &text);
    WinAnimtionManage* manager = nullptr;

    CelebrationScene() {
        engine::Node& root = engine.GetScene().Root();
        root.Rect().size = {1080, 1920};
        DelayManager::Instance();
        AdaptiveController* adaptive = root.AddChild("Adaptive")->AddComponent<AdaptiveController>();
        adaptive->SetScreenSize(1080, 1920);
        GameContext context;
        context.data = data.get();
        context.adaptive = adaptive;
        context.panels = &canvas;
        context.pictures = &pictures;
        // The 52 table cards as the scene makes them (no deal: positions and pictures
        // do not change the cost of a frame).
        Game* game = root.AddChild("Game")->AddComponent<Game>(context);
        for (Card* card : game->AllCards()) {
            std::vector<engine::Image*> images;
            card->GetNode().GetComponentsInChildren(images, true);
            for (engine::Image* image : images) image->SetSprite(pictures.face);
        }
        WinAnimtionManage::Parts parts;
        parts.library = &library;
        parts.layer = root.AddChild("LayerWinAni");
        parts.layer->Rect().anchorMin = {0, 0};
        parts.layer->Rect().anchorMax = {1, 1};
        parts.layer->SetSize({0, 0});
        parts.panels = &canvas;
        parts.game = game;
        parts.data = data.get();
        parts.adaptive = adaptive;
        parts.random = &random;
        parts.pictures = &pictures;
        manager = WinAnimtionManage::Create(parts);
        for (int i = 0; i < 60; ++i) engine.RunFrame(1.0f / 60);
    }
    ~CelebrationScene() {
        manager = nullptr;
        engine.GetScene().Root().Destroy();
        engine.GetScene().FlushDestroyed();
    }
    void Frame() {
        engine.RunFrame(1.0f / 60);
        renderer->BeginFrame({0.1f, 0.4f, 0.2f, 1});
        drawer->Draw(engine.GetScene().Root());
        renderer->Flush();
    }
};

void BM_CelebrationFrame(benchmark::State& state) {
    CelebrationScene scene;
    if (!scene.manager) {
        state.SkipWithError("bundle cardani not found (set TRIPEAKS_ASSETS)");
        return;
    }
    const int index = static_cast<int>(state.range(0));
    std::size_t counted = 0, countedFrames = 0, framesWithAllocs = 0;
    bool first = true;
    int plays = 0;
    int mostDrawn = 0;
    for (auto _ : state) {
        if (!scene.manager->Playing()) {
            state.PauseTiming();
            scene.manager->PlayAnition({}, {}, index);
            ++plays;
            first = true;
            state.ResumeTiming();
        }
        const std::size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!first) {
            const std::size_t made = bench::Allocations() - before;
            counted += made;
            ++countedFrames;
            if (made) ++framesWithAllocs;
        }
        first = false;
        mostDrawn = std::max(mostDrawn, scene.drawer->GraphicsDrawn());
        scene.renderer->EndFrame();
    }
    state.counters["allocs_per_frame"] =
        countedFrames ? static_cast<double>(counted) / static_cast<double>(countedFrames) : 0.0;
    state.counters["frames_with_allocs"] = static_cast<double>(framesWithAllocs);
    state.counters["plays"] = static_cast<double>(plays);
    state.counters["graphics"] = static_cast<double>(mostDrawn);
}
// The rectangle run (per-frame motion of 52 cards), the circle turn (113 members),
// the fireworks (96 members), the car train (per-frame turning) and a figure.
BENCHMARK(BM_CelebrationFrame)->Arg(8)->Arg(9)->Arg(20)->Arg(22)->Arg(23)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
