/*
 * Measures how fast deals are searched and decided, and what share of them can be won, on a fixed
 * set of seeded deals so that runs can be compared. Bench reads the options, builds the deals once
 * and passes the same list to each measurement. The first runs DealSearch on one thread under a
 * step budget; the others go through Decide, which spreads the deals over threads that share only
 * a counter and the tallies. Results go to standard output, and bad options return 2.
 */
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "Commands.h"
#include "deals/Board.h"
#include "deals/tool/DealSearch.h"
#include "deals/tool/LostPositionSearch.h"

namespace boardtool {

using namespace tripeaks;
using namespace tripeaks::Pelorin::Tool;

namespace {

// Indexed by layout number, so the order must match layouts 0 to 3.
constexpr const char* kNames[] = {"Tripeaks", "Airplane", "Pyramid", "Flowers"};

// The steady clock never steps back, so a change of the system time cannot distort a rate.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// seconds is the elapsed time of the whole run, not the sum over its threads.
struct Decisions {
    int winnable = 0, lost = 0, undecided = 0;
    double seconds = 0;
};

// Decides deals 1..n of layout `layout` on `threads` threads.
Decisions Decide(const std::vector<Deal>& deals, int layout, int threads, std::int64_t maxPositions) {
    // Each next++ hands an index to exactly one thread, so slow deals do not hold up the rest.
    // With 3 deals and 2 threads, 0, 1 and 2 are worked on, and 3 and 4 end the loops.
    std::atomic<std::size_t> next{0};
    std::atomic<int> winnable{0}, lost{0}, undecided{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // One search per thread, reused for its deals, so threads share no search object.
            LostPositionSearch search;
            for (std::size_t i = next++; i < deals.size(); i = next++) {
                switch (search.Decide(deals[i], layout, maxPositions)) {
                    case DealVerdict::Winnable: ++winnable; break;
                    case DealVerdict::Lost: ++lost; break;
                    case DealVerdict::Undecided: ++undecided; break;
                }
            }
        });
    }
    // The threads use this function's locals by reference, so all must end before the tallies are
    // read and it returns.
    for (auto& t : pool) t.join();
    return {winnable.load(), lost.load(), undecided.load(), Seconds(start)};
}

}  // namespace

int Bench(const Args& args) {
    // hardware_concurrency may return 0 when the number is unknown; max turns that into one
    // thread.
    long long count = 1000, threads = std::max(1u, std::thread::hardware_concurrency()), budget = 100000,
              maxPositions = 20000000;
    if (!IntOption(args, "--deals", 1000, count) || !IntOption(args, "--threads", threads, threads) ||
        !IntOption(args, "--step-budget", 100000, budget) || !IntOption(args, "--max-positions", 20000000, maxPositions))
        return 2;
    // Zero threads would decide nothing, and zero deals would make the shares below divide by
    // zero.
    if (count < 1 || threads < 1 || budget < 1 || maxPositions < 1) {
        std::fputs("--deals, --threads, --step-budget and --max-positions must be positive\n", stderr);
        return 2;
    }
    // The fixed deal set: the shuffles of seeds 1..N, laid out on each layout.
    std::vector<Deal> deals;
    for (long long i = 1; i <= count; ++i) deals.push_back(Board::GetRandomBoard(static_cast<int>(i)));

    std::printf("deal set: Board::GetRandomBoard(seed) for seeds 1..%lld on each layout\n", count);

    // 1. The game's search, one thread, every deal of every layout up to the budget.
    {
        DealSearch search;
        std::int64_t steps = 0;
        int won = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int layout = 0; layout < 4; ++layout) {
            for (const Deal& deal : deals) {
                search.Init(deal, layout, 0, budget);
                // Steps are added whatever the outcome, so deals that ran out of budget count
                // towards the speed but not towards the lines found.
                if (search.RunToEnd() == SearchResult::Won) ++won;
                steps += search.moves();
            }
        }
        const double s = Seconds(start);
        std::printf("search steps per second (1 thread): %.1f million (%lld steps in %.2f s, budget %lld steps "
                    "per deal, %d of %zu lines found)\n",
                    static_cast<double>(steps) / s / 1e6, static_cast<long long>(steps), s, budget, won, deals.size() * 4);
    }

    // 2. and 3. Deals decided (proven winnable or proven lost), Tripeaks.
    const Decisions one = Decide(deals, 0, 1, maxPositions);
    // Undecided deals are left out of the rate although their time is in it: 990 decided of 1000
    // in 2 s prints 495.
    std::printf("deals decided per second, Tripeaks (1 thread): %.0f (%d of %zu decided in %.2f s)\n",
                (one.winnable + one.lost) / one.seconds, one.winnable + one.lost, deals.size(), one.seconds);
    const Decisions all = Decide(deals, 0, static_cast<int>(threads), maxPositions);
    std::printf("deals decided per second, Tripeaks (%lld threads): %.0f (%d of %zu decided in %.2f s)\n", threads,
                (all.winnable + all.lost) / all.seconds, all.winnable + all.lost, deals.size(), all.seconds);

    // 4. Share of the random deals that can be won, per layout.
    for (int layout = 0; layout < 4; ++layout) {
        // Layout 0 was already decided above with the same threads and limit, so that result is
        // reused.
        const Decisions d = layout == 0 ? all : Decide(deals, layout, static_cast<int>(threads), maxPositions);
        // The share is taken of all deals, undecided ones included, so it is a lower bound: 900
        // winnable and 40 undecided of 1000 print 90.0%, while the true share may reach 94%.
        std::printf("winnable share, %s: %.1f%% (%d winnable, %d lost, %d undecided; %.0f deals decided per second "
                    "on %lld threads)\n",
                    kNames[layout], 100.0 * d.winnable / static_cast<double>(deals.size()), d.winnable, d.lost,
                    d.undecided, (d.winnable + d.lost) / d.seconds, threads);
    }
    return 0;
}

}  // namespace boardtool
