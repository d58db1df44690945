#pragma once
// Checks a deal library folder: every line of the eight files must be a complete deal
// whose winning line re-plays to a clear tableau under the game's rules. Lines come
// from the folder's BoardInfos.json; a deal without a recorded line is solved again.

#include <filesystem>
#include <string>
#include <vector>

#include "deals/tool/DealSolver.h"

namespace tripeaks::Pelorin::Tool {

struct VerifyReport {
    int verified = 0;
    int failed = 0;  // bad lines, deals without a winning line, missing or empty files
    std::vector<std::string> problems;  // one line per failure
};

class LibraryVerifier {
public:
    static VerifyReport Verify(const std::filesystem::path& dir, const SolveOptions& solveMissing = {});
};

}  // namespace tripeaks::Pelorin::Tool
