#pragma once
// The command-line face of the search for one deal: the game's own search run through
// without pauses, optionally preceded by the lost-position search that decides lost
// deals at once. Either way the winning line, when there is one, is the game's own
// search's line. One object per thread.

#include <cstdint>
#include <optional>

#include "deals/DealString.h"
#include "deals/tool/BoardInfo.h"
#include "deals/tool/DealSearch.h"
#include "deals/tool/LostPositionSearch.h"

namespace tripeaks::Pelorin::Tool {

struct SolveOptions {
    std::int64_t stepMax = 50000000;  // budget of the game's search (`stepMax`)
    int stepSpeed = 5000;             // burst length, counted as the in-frame host would
    bool rememberLost = false;        // decide lost deals with LostPositionSearch first
    std::int64_t maxPositions = 20000000;  // budget of that decision
};

struct SolveOutcome {
    std::optional<BoardInfo> info;  // the game's search's winning line
    DealVerdict verdict = DealVerdict::Undecided;  // Winnable / Lost when proven
    std::int64_t steps = 0;      // steps taken by the game's search
    std::int64_t positions = 0;  // positions examined by the lost-position search
};

class DealSolver {
public:
    SolveOutcome Solve(const Deal& board, int layoutIndex, const SolveOptions& options);

private:
    DealSearch search_;
    LostPositionSearch lost_;
};

}  // namespace tripeaks::Pelorin::Tool
