// Speed of the deal searches: the game's search in steps per second (goal: at least
// 20 million on one thread) and the lost-position search in Tripeaks deals decided
// per second (goal: at least 500 on one thread). The deals are the fixed shuffles of
// seeds 1..1000, as in `boardtool bench`.

#include <benchmark/benchmark.h>

#include <vector>

#include "deals/Board.h"
#include "deals/tool/DealSearch.h"
#include "deals/tool/LostPositionSearch.h"

namespace {

using namespace tripeaks;
using namespace tripeaks::Pelorin::Tool;

const std::vector<Deal>& Deals() {
    static const std::vector<Deal> deals = [] {
        std::vector<Deal> d;
        for (int seed = 1; seed <= 1000; ++seed) d.push_back(Board::GetRandomBoard(seed));
        return d;
    }();
    return deals;
}

// The game's search on one deal after another, each up to 100000 steps.
void BM_SearchSteps(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    DealSearch search;
    std::size_t next = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        search.Init(Deals()[next++ % Deals().size()], layout, 0, 100000);
        benchmark::DoNotOptimize(search.RunToEnd());
        steps += search.moves();
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchSteps)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Deciding whole deals (proven winnable or proven lost).
void BM_DecideDeals(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    LostPositionSearch search;
    std::size_t next = 0;
    std::int64_t decided = 0;
    for (auto _ : state) {
        const auto verdict = search.Decide(Deals()[next++ % Deals().size()], layout, 20000000);
        decided += verdict != DealVerdict::Undecided;
    }
    state.counters["decided/s"] = benchmark::Counter(static_cast<double>(decided), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecideDeals)->Arg(0)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
