/*
 * Checks a deal string and its options, then runs one search on it. Misuse or a malformed deal
 * returns 2 before the search starts, while a search that finds no line prints \"?\" and still
 * returns 0.
 */
#include <cstdio>

#include "Commands.h"
#include "deals/DealString.h"
#include "deals/tool/DealSolver.h"

namespace boardtool {

using namespace tripeaks;
using namespace tripeaks::Pelorin::Tool;

int Solve(const Args& args) {
    // Both value options are named here so that the 2 of \"--layout 2\" is not taken for a second
    // deal; --memo is dropped for its dashes.
    const Args deal = Positional(args, {"--layout", "--step-max"});
    long long layout = 0, stepMax = 50000000;
    if (!IntOption(args, "--layout", 0, layout) || !IntOption(args, "--step-max", 50000000, stepMax)) return 2;
    if (deal.size() != 1) {
        std::fputs("solve needs one deal string (52 ids separated by spaces, in quotes)\n", stderr);
        return 2;
    }
    if (layout < 0 || layout > 3) {
        std::fprintf(stderr, "--layout must be 0..3, not %lld\n", layout);
        return 2;
    }
    const auto board = ParseCompleteDeal(deal[0]);
    if (!board) {
        std::fputs("not a deal: it must hold each card id 0..51 once, separated by single spaces\n", stderr);
        return 2;
    }
    SolveOptions options;
    options.stepMax = stepMax;
    options.rememberLost = Flag(args, "--memo");
    DealSolver solver;
    const SolveOutcome outcome = solver.Solve(*board, static_cast<int>(layout), options);
    // Goes to stderr so that stdout holds only the line or \"?\".
    std::fprintf(stderr, "%lld search steps\n", static_cast<long long>(outcome.steps));
    if (outcome.info) {
        std::fputs(outcome.info->ShowStep().c_str(), stdout);
    } else {
        std::puts("?");
    }
    return 0;
}

}  // namespace boardtool
