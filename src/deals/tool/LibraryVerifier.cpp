/*
 * Walks the deal files named by Board::kFileNames and proves each line by replaying a winning line
 * for it. The line is looked up among the recorded ones first, and a DealSolver is the fallback;
 * both kinds pass through DealReplay::Check. One solver serves the whole run, and a failure is
 * counted and noted without stopping the walk.
 */
#include "deals/tool/LibraryVerifier.h"

#include <map>

#include "deals/Board.h"
#include "deals/DealReplay.h"
#include "deals/tool/DealLibraryFiles.h"

namespace tripeaks::Pelorin::Tool {

VerifyReport LibraryVerifier::Verify(const std::filesystem::path& dir, const SolveOptions& solveMissing) {
    VerifyReport report;
    auto fail = [&](std::string problem) {
        ++report.failed;
        report.problems.push_back(std::move(problem));
    };

    // One map per layout, keyed by the deal. When a deal is recorded twice, emplace keeps the
    // first line. If the infos cannot be read, the maps stay empty and every complete deal is
    // solved.
    std::array<std::map<Deal, std::vector<int>>, 4> recorded;
    if (const auto infos = DealLibraryFiles::ReadInfos(dir)) {
        for (int k = 0; k < 4; ++k)
            for (const BoardInfo& info : *infos->List(k))
                if (info.layout == k) recorded[k].emplace(info.board, info.actions);
    }

    DealSolver solver;
    SolveOptions options = solveMissing;
    // Overrides the caller's choice: a deal proven lost then fails at once instead of using up the
    // step budget of the game's search.
    options.rememberLost = true;
    for (std::string_view name : Board::kFileNames) {
        // The fourth character of the file name is the layout digit, so '2' gives 2. It indexes
        // `recorded` and must stay within 0 to 3.
        const int k = name[3] - '0';
        const auto lines = DealLibraryFiles::ReadLines(dir / name);
        if (!lines) {
            fail(std::string(name) + ": missing");
            continue;
        }
        if (lines->empty()) {
            fail(std::string(name) + ": holds no deals");
            continue;
        }
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const std::string where = std::string(name) + " line " + std::to_string(i + 1) + ": ";
            const auto deal = ParseCompleteDeal((*lines)[i]);
            if (!deal) {
                fail(where + "not a complete deal");
                continue;
            }
            std::vector<int> line;
            if (auto found = recorded[k].find(*deal); found != recorded[k].end()) {
                line = found->second;
            } else if (auto outcome = solver.Solve(*deal, k, options); outcome.info) {
                line = outcome.info->actions;
            } else {
                fail(where + "no winning line");
                continue;
            }
            // A recorded line that fails here counts as a failure; the deal is not solved again.
            if (auto problem = DealReplay::Check(k, *deal, line)) {
                fail(where + *problem);
                continue;
            }
            ++report.verified;
        }
    }
    return report;
}

}  // namespace tripeaks::Pelorin::Tool
