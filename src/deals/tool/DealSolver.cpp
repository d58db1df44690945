#include "deals/tool/DealSolver.h"

namespace tripeaks::Pelorin::Tool {

SolveOutcome DealSolver::Solve(const Deal& board, int layoutIndex, const SolveOptions& options) {
    SolveOutcome outcome;
    if (options.rememberLost) {
        outcome.verdict = lost_.Decide(board, layoutIndex, options.maxPositions);
        outcome.positions = lost_.Positions();
        // No line wins a lost deal, so the game's search would find none either.
        if (outcome.verdict == DealVerdict::Lost) return outcome;
    }
    search_.Init(board, layoutIndex, options.stepSpeed, options.stepMax);
    if (search_.RunToEnd() == SearchResult::Won) {
        outcome.info = search_.Result();
        outcome.verdict = DealVerdict::Winnable;
    }
    outcome.steps = search_.moves();
    return outcome;
}

}  // namespace tripeaks::Pelorin::Tool
