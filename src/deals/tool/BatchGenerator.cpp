/*
 * Solves many deals in parallel without letting thread timing decide which are kept. Workers claim
 * deal numbers from an atomic counter, solve each on the layouts still open and park the outcome
 * in a map under the mutex. The calling thread alone takes outcomes out, strictly in number order,
 * and fills the lists and tallies; the kept counts it publishes tell workers which layouts to
 * skip. Outcomes still in the map when the wanted lists are full are dropped.
 */
#include "deals/tool/BatchGenerator.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "deals/Board.h"

namespace tripeaks::Pelorin::Tool {
namespace {

struct DealResult {
    std::array<std::optional<SolveOutcome>, 4> outcomes;  // per layout, when tried
};

}  // namespace

// The seed fills the high 32 bits and the index is added below: seed 1 with index 5 gives
// 0x100000005 before the constant is added. Unsigned overflow wraps by definition, and the low 32
// bits become the result, which may be negative.
int BatchGenerator::DealSeed(std::uint32_t seed, std::int64_t index) {
    // SplitMix64 of the pair: neighbouring indices give unrelated seeds.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) + static_cast<std::uint64_t>(index) +
                      0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(static_cast<std::uint32_t>(z));
}

BoardInfos BatchGenerator::Generate(const GenerateOptions& options, GenerateProgress* summary) {
    BoardInfos infos;
    GenerateProgress progress;
    std::array<bool, 4> wanted{};
    for (int k : options.layouts)
        if (k >= 0 && k < 4) wanted[k] = true;

    std::mutex mutex;
    std::condition_variable ready;
    std::map<std::int64_t, DealResult> finished;  // done, not yet committed
    std::array<std::atomic<int>, 4> keptCount{};
    std::atomic<std::int64_t> nextDeal{0};
    std::atomic<bool> done{false};

    // An unwanted layout counts as full, so this one test serves workers, commits and the end
    // condition.
    auto full = [&](int k) { return !wanted[k] || keptCount[k].load() >= options.count; };
    auto allFull = [&] {
        for (int k = 0; k < 4; ++k)
            if (!full(k)) return false;
        return true;
    };

    auto worker = [&] {
        DealSolver solver;
        while (!done.load()) {
            const std::int64_t index = nextDeal.fetch_add(1);
            const Deal deal = Board::GetRandomBoard(DealSeed(options.seed, index));
            DealResult result;
            for (int k = 0; k < 4; ++k) {
                if (full(k)) continue;
                result.outcomes[k] = solver.Solve(deal, k, options.solve);
            }
            std::lock_guard lock(mutex);
            finished.emplace(index, std::move(result));
            ready.notify_one();
        }
    };

    const int threads = std::max(1, options.threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);

    std::int64_t commit = 0;
    while (!allFull()) {
        std::unique_lock lock(mutex);
        // Numbers are claimed without gaps, so deal `commit` is bound to be claimed; later deals
        // finished sooner wait in the map.
        ready.wait(lock, [&] { return finished.count(commit) > 0; });
        bool changed = false;
        while (!allFull()) {
            auto it = finished.find(commit);
            if (it == finished.end()) break;
            DealResult result = std::move(it->second);
            finished.erase(it);
            for (int k = 0; k < 4; ++k) {
                // A list still open at commit time was open when the deal was taken.
                if (full(k) || !result.outcomes[k]) continue;
                const SolveOutcome& outcome = *result.outcomes[k];
                if (outcome.info) {
                    infos.List(k)->push_back(*outcome.info);
                    keptCount[k].store(static_cast<int>(infos.List(k)->size()));
                    ++progress.kept[k];
                } else if (outcome.verdict == DealVerdict::Lost) {
                    ++progress.lost[k];
                } else {
                    ++progress.missed[k];
                }
            }
            ++commit;
            progress.dealsTried = commit;
            changed = true;
        }
        // The callback runs without the mutex, so slow progress output does not keep workers from
        // storing results.
        lock.unlock();
        if (changed && options.progress) options.progress(progress);
    }
    done.store(true);
    // Workers use these locals by reference, so they must end before the function returns; each
    // first finishes the deal in hand.
    for (auto& t : pool) t.join();
    if (summary) *summary = progress;
    return infos;
}

}  // namespace tripeaks::Pelorin::Tool
