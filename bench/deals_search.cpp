// Speed of the deal searches: the game's search in steps per second (goal: at least
// 20 million on one thread) and the lost-position search in Tripeaks deals decided
// per second (goal: at least 500 on one thread). The deals are the fixed shuffles of
// seeds 1..1000, as in `boardtool bench`.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "deals/Board.h"
#include "deals/TablePosition.h"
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

// Positions of games in progress, as the still-winnable indicator asks them: on each
// layout, every position along one random game (uniform legal moves) of each deal.
const std::vector<TablePosition>& GamePositions(int layout) {
    static std::array<std::vector<TablePosition>, 4> all;
    std::vector<TablePosition>& positions = all[static_cast<std::size_t>(layout)];
    if (!positions.empty()) return positions;
    const auto heap = HeapLayout::Create(layout);
    std::mt19937 random(static_cast<unsigned>(layout) + 1);
    for (std::size_t d = 0; d < 200; ++d) {
        TablePosition p = TablePosition::Opening(Deals()[d], layout);
        for (;;) {
            positions.push_back(p);
            std::vector<int> moves;
            for (int id = 0; id < kDealSize; ++id)
                if (TablePosition q = p; q.Play(id, *heap)) moves.push_back(id);
            if (p.stockCount > 0) moves.push_back(-1);
            if (moves.empty() || p.Cleared()) break;
            p.Apply(moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)], *heap);
        }
    }
    return positions;
}

// Deciding positions of games in progress with the budget the game gives its worker,
// one after the other as a game goes, remembering lost positions of the same deal.
// An iteration decides every position of the list once, so two runs time the same
// positions (a part of the list would depend on how many iterations the library ran).
void BM_DecidePositions(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    const std::vector<TablePosition>& positions = GamePositions(layout);
    LostPositionSearch search;
    std::int64_t decided = 0;
    for (auto _ : state) {
        for (const TablePosition& position : positions)
            decided += search.Decide(position, 2000000, true) != DealVerdict::Undecided;
    }
    state.counters["decided/s"] = benchmark::Counter(static_cast<double>(decided), benchmark::Counter::kIsRate);
    state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_DecidePositions)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
