// boardtool: generates, solves, verifies and measures the deal library with the same
// search the game's developer tools run.

#include <cstdio>
#include <string>

#include "Commands.h"

namespace {

// Printed to stderr with exit code 2 after misuse, but to stdout with 0 when help is asked for.
constexpr const char* kUsage =
    "usage:\n"
    "  boardtool generate [--layout all|K] [--count N] [--threads T] [--seed S] [--out DIR]\n"
    "                     [--step-max M] [--playouts P] [--plain]\n"
    "      fill N proven deals per layout, remove duplicates, write BoardInfos.json and\n"
    "      the line files old/new K (the friendlier half by random playouts is \"new\")\n"
    "  boardtool solve \"DEAL STRING\" [--layout K] [--memo] [--step-max M]\n"
    "      print the game's search's winning line, or \"?\"\n"
    "  boardtool verify DIR\n"
    "      re-play the winning line of every deal of DIR; exit 1 on any failure\n"
    "  boardtool bench [--deals N] [--threads T] [--step-budget M]\n"
    "      search speed and deal decisions on N seeded random deals per layout\n";

}  // namespace

// Picks the sub-command by exact name and passes its return value on as the exit code. Each
// sub-command reads its own options, so nothing after the command name is checked here.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // Skips the program name and the command. The check above guarantees argc is at least 2, so
    // the range is valid and is empty when the command stands alone.
    const boardtool::Args args(argv + 2, argv + argc);
    if (command == "generate") return boardtool::Generate(args);
    if (command == "solve") return boardtool::Solve(args);
    if (command == "verify") return boardtool::Verify(args);
    if (command == "bench") return boardtool::Bench(args);
    if (command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "unknown command: %s\n%s", command.c_str(), kUsage);
    return 2;
}
