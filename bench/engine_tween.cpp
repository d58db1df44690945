// Cost of one tween phase with 1,000 running tweens (moves, scales and fades inside 52
// looping sequences, as a win celebration runs them), and the heap allocations made
// per frame once they run (goal: at most 100 us and none). Allocations are counted by
// the shared counter (support/AllocationCounter). A third case measures building
// a 52-card celebration in one call.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"


namespace {

class Swatch : public engine::Graphic {
public:
    void Draw(engine::DrawContext&) override {}
};

constexpr int Cards = 52;
constexpr int Tweens = 1000;

// 52 endless yoyo sequences whose members overlap, so every member keeps running.
void Build(engine::Engine& engine) {
    using engine::Tween;
    engine::Node& root = engine.GetScene().Root();
    int made = 0;
    for (int c = 0; c < Cards; ++c) {
        engine::Node& card = *root.AddChild("card");
        Swatch& image = *card.AddComponent<Swatch>();
        engine::SequenceHandle seq = Tween::Sequence().SetLoops(-1, engine::LoopType::Yoyo);
        int members = Tweens / Cards + (c < Tweens % Cards ? 1 : 0);
        for (int k = 0; k < members; ++k, ++made) {
            float at = 0.01f * static_cast<float>(k);
            float d = 1.0f + 0.05f * static_cast<float>(k);
            switch (k % 3) {
                case 0:
                    seq.Insert(at, Tween::Move(card, {static_cast<float>(k), static_cast<float>(c), 0}, d)
                                       .SetEase(engine::Ease::InOutQuad));
                    break;
                case 1: seq.Insert(at, Tween::Scale(card, 1.0f + 0.01f * static_cast<float>(k), d)); break;
                default: seq.Insert(at, Tween::Fade(image, 0.5f, d).SetEase(engine::Ease::Linear)); break;
            }
        }
    }
    benchmark::DoNotOptimize(made);
}

void BM_TweenPhase1000(benchmark::State& state) {
    engine::Engine engine;
    Build(engine);
    engine::TweenManager& manager = engine::TweenManager::Instance();
    // Warm up: the tweens join the walk, start and read their start values.
    for (int i = 0; i < 120; ++i) manager.Step(1.0f / 60, 1.0f / 60);
    std::size_t before = bench::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        manager.Step(1.0f / 60, 1.0f / 60);
        ++frames;
    }
    std::size_t during = bench::Allocations() - before;
    state.counters["tweens"] = Tweens;
    state.counters["sequences"] = static_cast<double>(manager.Count());
    state.counters["allocs_per_frame"] = static_cast<double>(during) / static_cast<double>(frames);
    state.counters["allocs_total"] = static_cast<double>(during);
}
BENCHMARK(BM_TweenPhase1000)->Unit(benchmark::kMicrosecond);

// The same, through whole engine frames (the scene walk of the 52 nodes included).
void BM_EngineFrameWithTweens1000(benchmark::State& state) {
    engine::Engine engine;
    Build(engine);
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60);
    std::size_t before = bench::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60);
        ++frames;
    }
    std::size_t during = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(during) / static_cast<double>(frames);
}
BENCHMARK(BM_EngineFrameWithTweens1000)->Unit(benchmark::kMicrosecond);

// Building a celebration at the moment of a win: the staggered rise of 52 cards (a snap
// sequence and a move per card, about 160 tweens) in one call, then its removal.
void BM_BuildStaggeredRise52(benchmark::State& state) {
    using engine::Tween;
    engine::Engine engine;
    engine::Node& root = engine.GetScene().Root();
    std::vector<engine::Node*> cards;
    for (int c = 0; c < Cards; ++c) cards.push_back(root.AddChild("card"));
    engine::TweenManager& manager = engine::TweenManager::Instance();
    const float d = 0.6f / (0.1f * (Cards - 1) + 1);
    std::size_t before = bench::Allocations();
    for (auto _ : state) {
        engine::SequenceHandle rise = Tween::Sequence();
        for (int j = 0; j < Cards; ++j) {
            engine::Node& card = *cards[j];
            engine::SequenceHandle snap = Tween::Sequence();
            snap.Append(Tween::Move(card, {0, -1000, 0}, 0.001f));
            rise.Insert(0, snap);
            rise.Insert(0.1f * d * static_cast<float>(j) + 0.001f,
                        Tween::Move(card, {static_cast<float>(j), 0, 0}, d).SetEase(engine::Ease::OutQuad));
        }
        rise.Kill();
        manager.Step(0, 0);  // removes it
    }
    state.counters["allocs_per_build"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildStaggeredRise52)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
