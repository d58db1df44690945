/*
 * Runs LibraryVerifier on one folder, with problems on stderr and totals on stdout.
 */
#include <cstdio>

#include "Commands.h"
#include "deals/tool/LibraryVerifier.h"

namespace boardtool {

int Verify(const Args& args) {
    // No option here takes a value, so arguments starting with \"--\" are dropped and the rest
    // count as folders.
    const Args dirs = Positional(args, {});
    if (dirs.size() != 1) {
        std::fputs("verify needs one folder\n", stderr);
        return 2;
    }
    const auto report = tripeaks::Pelorin::Tool::LibraryVerifier::Verify(dirs[0]);
    for (const auto& problem : report.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    std::printf("%d deals verified, %d failed\n", report.verified, report.failed);
    return report.failed == 0 ? 0 : 1;
}

}  // namespace boardtool
