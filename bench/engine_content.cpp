// Content loading costs on the main thread: decoding a card-face sheet (the game does
// it when a face set is chosen), parsing a panel-sized template and making a copy.
// The assets folder is <build>/assets beside bench/, or $TRIPEAKS_ASSETS.

#include <benchmark/benchmark.h>

#include "BenchAssets.h"

#include <string>

#include "engine/content/Bundle.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/scene/Node.h"

namespace {

// Times three steps of content loading separately. LoadSheet is the shared body of the two sheet
// benchmarks, which differ only in the sheet name they pass. GridTemplate writes JSON text for the
// other two: one parses that text on every iteration, the other parses it once before its loop and
// then times only the instantiation. The registrations at the end set the number of cells through
// Arg.
void LoadSheet(benchmark::State& state, const char* sheet) {
    engine::AssetFiles assets = bench::Assets();
    for (auto _ : state) {
        // Loaded anew on each iteration, so the reported time covers opening the bundle as well as
        // loading the sheet.
        auto bundle = engine::Bundle::Load(assets, "cardfront0");
        if (!bundle) {
            // SkipWithError only marks the run as failed; the return is what keeps the null bundle
            // from being used below.
            state.SkipWithError("bundle cardfront0 not found (set TRIPEAKS_ASSETS)");
            return;
        }
        benchmark::DoNotOptimize(bundle->LoadSheet(sheet));
    }
}
void BM_LoadCardFaceSheet(benchmark::State& state) { LoadSheet(state, "card0"); }
void BM_LoadCardFaceHalfSheet(benchmark::State& state) { LoadSheet(state, "card0@half"); }

// A theme-panel-sized template: a grid of `cells` toggles, each with a picture, a
// check mark and a label.
std::string GridTemplate(int cells) {
    std::string children;
    for (int i = 0; i < cells; ++i) {
        std::string n = "cell" + std::to_string(i);
        // JSON allows no trailing comma, so the separator goes before each cell except the first.
        if (i) children += ",";
        // The toggle's graphic is a path that must match the node names: cell 3 gives
        // "Grid/cell3/Check", the Check child declared in the same cell.
        children += R"({"name": ")" + n + R"(", "components": [{"type": "Image", "color": "#808080"},
            {"type": "Toggle", "group": "Grid", "graphic": "Grid/)" + n + R"(/Check"}],
            "children": [{"name": "Check", "components": [{"type": "Image"}]},
                         {"name": "Label", "components": [{"type": "Text", "text": "Theme", "fontSize": 24}]}]})";
    }
    return R"({"format": 1, "root": {"name": "theme", "components": [{"type": "ViewGroup"}], "children": [
        {"name": "Grid", "components": [{"type": "ToggleGroup"}, {"type": "GridLayout", "columns": 3}],
         "children": [)" + children + "]}]}}";
}

void BM_ParseTemplate(benchmark::State& state) {
    std::string text = GridTemplate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(engine::Template::Parse(text, "theme", error));
    }
    // Bytes are the JSON length times the iterations, which lets the library report parsing
    // throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_InstantiateTemplate(benchmark::State& state) {
    std::string error;
    auto parsed = engine::Template::Parse(GridTemplate(static_cast<int>(state.range(0))), "theme", error);
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    engine::TemplateInstantiator instantiator(registry, {});
    for (auto _ : state) {
        // A fresh parent per iteration keeps copies from piling up under one node; creating and
        // destroying it is part of the measured time.
        engine::Node parent("LayerPanel");
        benchmark::DoNotOptimize(instantiator.Instantiate(*parsed, parent));
    }
    // For 60 cells the template describes 182 nodes: the root, Grid, and 60 cells of three nodes
    // each.
    state.counters["nodes"] = static_cast<double>(parsed->NodeCount());
}

}  // namespace

BENCHMARK(BM_LoadCardFaceSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCardFaceHalfSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseTemplate)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateTemplate)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
