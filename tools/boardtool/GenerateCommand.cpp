/*
 * Builds deals for the chosen layouts and stores them as a library. BatchGenerator fills one list
 * per layout, then for each layout DeleteRepeat runs, RateAll scores the deals by random playouts,
 * and DealLibraryFiles splits them by those scores and writes the two sets. The combined infos are
 * written once, after the loop. Ratings are tied to deals by index alone, so a list must keep its
 * order and size from rating through reporting. Bad options return 2 before anything is generated,
 * and a failed write returns 1.
 */
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Commands.h"
#include "deals/tool/BatchGenerator.h"
#include "deals/tool/BoardTool.h"
#include "deals/tool/DealLibraryFiles.h"
#include "deals/tool/DealRating.h"

namespace boardtool {

using namespace tripeaks;
using namespace tripeaks::Pelorin::Tool;

namespace {

// Rates every deal of `list` on worker threads.
std::vector<double> RateAll(const std::vector<BoardInfo>& list, int playouts, int threads, std::uint32_t seed) {
    // Full size from the start: each worker writes only the elements whose index it claimed, so
    // the vector never reallocates and needs no lock.
    std::vector<double> ratings(list.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to one thread. With 3 deals and 2 threads, 0,
            // 1 and 2 are shared out and each thread stops at its first index of 3 or more.
            for (std::size_t i = next++; i < list.size(); i = next++) {
                // The seed comes from the run's seed and the deal's index, not from the thread, so
                // it stays the same whichever thread takes the deal.
                ratings[i] = DealRating::RandomPlayoutWins(list[i].layout, list[i].board, playouts,
                                                           static_cast<std::uint32_t>(BatchGenerator::DealSeed(seed, static_cast<std::int64_t>(i))));
            }
        });
    }
    // The workers hold references to locals of this function, so all must end before it returns.
    for (auto& t : pool) t.join();
    return ratings;
}

}  // namespace

int Generate(const Args& args) {
    long long count = 2000, threads = 1, seed = 1, stepMax = 50000000, playouts = 200;
    if (!IntOption(args, "--count", 2000, count) || !IntOption(args, "--threads", 1, threads) ||
        !IntOption(args, "--seed", 1, seed) || !IntOption(args, "--step-max", 50000000, stepMax) ||
        !IntOption(args, "--playouts", 200, playouts))
        return 2;
    const std::string layoutText = Option(args, "--layout", "all");
    const std::filesystem::path out = Option(args, "--out", "Board");
    GenerateOptions options;
    if (layoutText == "all") {
        options.layouts = {0, 1, 2, 3};
    } else if (layoutText.size() == 1 && layoutText[0] >= '0' && layoutText[0] <= '3') {
        options.layouts = {layoutText[0] - '0'};
    } else {
        std::fprintf(stderr, "--layout must be all or 0..3, not %s\n", layoutText.c_str());
        return 2;
    }
    if (count < 1 || threads < 1 || threads > 256 || stepMax < 1 || playouts < 1) {
        std::fputs("--count, --threads, --step-max and --playouts must be positive\n", stderr);
        return 2;
    }
    options.count = static_cast<int>(count);
    options.threads = static_cast<int>(threads);
    options.seed = static_cast<std::uint32_t>(seed);
    options.solve.stepMax = stepMax;
    // Remembering lost positions is on here unless --plain is given; solve has it off unless
    // --memo is given.
    options.solve.rememberLost = !Flag(args, "--plain");

    const bool terminal = isatty(STDERR_FILENO) == 1;
    const auto start = std::chrono::steady_clock::now();
    // Set one second back so that the first progress call already passes the 200 ms limit below.
    auto lastShown = start - std::chrono::seconds(1);
    options.progress = [&](const GenerateProgress& p) {
        const auto now = std::chrono::steady_clock::now();
        if (!terminal || now - lastShown < std::chrono::milliseconds(200)) return;
        lastShown = now;
        std::fprintf(stderr, "\r%lld deals, %.0f s:", static_cast<long long>(p.dealsTried),
                     std::chrono::duration<double>(now - start).count());
        for (int k : options.layouts) std::fprintf(stderr, "  layout %d %d/%d", k, p.kept[k], options.count);
        std::fflush(stderr);
    };

    GenerateProgress summary;
    BoardInfos generated = BatchGenerator::Generate(options, &summary);
    if (terminal) std::fputc('\n', stderr);

    BoardInfos infos;
    // A run for some layouts starts from the infos already in the folder, so with --layout 2 the
    // entries of 0, 1 and 3 are carried into the file written at the end. A run for all four
    // starts empty.
    if (options.layouts.size() < 4) {
        if (auto existing = DealLibraryFiles::ReadInfos(out)) infos = std::move(*existing);
    }
    bool ok = true;
    for (int k : options.layouts) {
        std::vector<BoardInfo>& list = *generated.List(k);
        const std::size_t before = list.size();
        BoardTool::DeleteRepeat(list);
        // Must follow DeleteRepeat, because ratings[i] belongs to list[i] as it stands now.
        const auto ratings = RateAll(list, static_cast<int>(playouts), options.threads, options.seed);
        const LibrarySplit split = DealLibraryFiles::Split(list, ratings);
        // Mean playout win share of each set, for the report.
        auto mean = [&](const std::vector<BoardInfo>& set) {
            // The split sets carry no ratings, so each deal is looked up in list by its board and
            // takes the rating at that index. An empty set gives 0 instead of dividing by zero.
            double sum = 0;
            for (const BoardInfo& info : set) {
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (list[i].board == info.board) {
                        sum += ratings[i];
                        break;
                    }
            }
            return set.empty() ? 0.0 : sum / static_cast<double>(set.size());
        };
        const double newShare = mean(split.newSet);
        const double oldShare = mean(split.oldSet);
        std::printf("layout %d: %zu proven deals (%zu duplicates removed) from %lld tried, %d proven lost, "
                    "%d not won by the search; new %zu (playouts won %.1f%%), old %zu (%.1f%%)\n",
                    k, list.size(), before - list.size(),
                    static_cast<long long>(summary.kept[k] + summary.lost[k] + summary.missed[k]), summary.lost[k],
                    summary.missed[k], split.newSet.size(), newShare * 100, split.oldSet.size(), oldShare * 100);
        // The write stands left of && so that it still runs after an earlier layout failed; ok
        // only remembers the failure.
        ok = DealLibraryFiles::WriteLayout(out, k, split) && ok;
        *infos.List(k) = list;
    }
    ok = DealLibraryFiles::WriteInfos(out, infos) && ok;
    std::printf("written to %s in %.0f s\n", out.string().c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return ok ? 0 : 1;
}

}  // namespace boardtool
