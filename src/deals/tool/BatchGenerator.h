#pragma once
// Batch generation of proven deals on worker threads, for the command-line tool.
//
// Deal number i is the shuffle Board::GetRandomBoard of a seed derived from the run's
// seed and i. As in the in-game BoardTool, each deal is tried on every requested layout
// whose list is not yet full, in layout order, and kept for each layout on which the
// game's search wins it. Results are committed in deal order, so a run gives the same
// collection with any number of threads.

#include <cstdint>
#include <functional>
#include <vector>

#include "deals/tool/BoardInfos.h"
#include "deals/tool/DealSolver.h"

namespace tripeaks::Pelorin::Tool {

struct GenerateProgress {
    std::int64_t dealsTried = 0;      // deals committed so far
    std::array<int, 4> kept{};        // deals kept per layout
    std::array<int, 4> lost{};        // proven lost per layout
    std::array<int, 4> missed{};      // neither kept nor proven lost per layout
};

struct GenerateOptions {
    std::vector<int> layouts{0, 1, 2, 3};  // layouts to fill
    int count = 2000;                       // deals per layout (`targetCount`)
    int threads = 1;
    std::uint32_t seed = 1;
    SolveOptions solve;
    // Called on the calling thread whenever deals were committed (may be empty).
    std::function<void(const GenerateProgress&)> progress;
};

class BatchGenerator {
public:
    // Fills the requested lists of a new collection (the others stay empty).
    static BoardInfos Generate(const GenerateOptions& options, GenerateProgress* summary = nullptr);
    // The seed of deal number `index` of a run seeded with `seed`.
    static int DealSeed(std::uint32_t seed, std::int64_t index);
};

}  // namespace tripeaks::Pelorin::Tool
