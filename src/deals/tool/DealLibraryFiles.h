#pragma once
// Reading and writing a deal library folder as the command-line tool keeps it: the
// eight line files "old0".."new3" the game loads, and "BoardInfos.json" with the
// winning line of every deal, which `boardtool verify` re-plays.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "deals/tool/BoardInfos.h"

namespace tripeaks::Pelorin::Tool {

struct LibrarySplit {
    std::vector<BoardInfo> oldSet;  // "old" + layout
    std::vector<BoardInfo> newSet;  // "new" + layout: the friendlier deals
};

class DealLibraryFiles {
public:
    static constexpr const char* kInfosFile = "BoardInfos.json";

    // Splits one layout's proven deals: the better-rated half (ties: fewer draws in the
    // winning line, then generation order) forms the new set, the rest the old set; each
    // set keeps generation order. `ratings[i]` rates `list[i]`.
    static LibrarySplit Split(const std::vector<BoardInfo>& list, const std::vector<double>& ratings);

    // Writes `dir`/old<k>, `dir`/new<k> (deal strings joined by line feeds, no final
    // line feed). Returns false with an error line on a write failure.
    static bool WriteLayout(const std::filesystem::path& dir, int layout, const LibrarySplit& split);
    // Writes `dir`/BoardInfos.json.
    static bool WriteInfos(const std::filesystem::path& dir, const BoardInfos& infos);
    // Reads `dir`/BoardInfos.json; nullopt when it is missing or unreadable.
    static std::optional<BoardInfos> ReadInfos(const std::filesystem::path& dir);
    // The lines of a file, split on line feeds (one final line feed ignored); nullopt
    // when the file cannot be read.
    static std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file);
};

}  // namespace tripeaks::Pelorin::Tool
