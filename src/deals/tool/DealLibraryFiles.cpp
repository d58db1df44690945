/*
 * Stores a deal library folder and reads it back: per layout two line files of deal strings, plus
 * one JSON document with the winning lines. Split decides which deals go to which set, WriteLayout
 * and WriteInfos write the results, and ReadInfos and ReadLines load them again. Files are opened
 * in binary mode, so line feeds are the same on every platform.
 */
#include "deals/tool/DealLibraryFiles.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/core/Log.h"

namespace tripeaks::Pelorin::Tool {
namespace {

// An action of -1 is a draw; other entries are card ids.
int Draws(const BoardInfo& info) { return static_cast<int>(std::count(info.actions.begin(), info.actions.end(), -1)); }

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check below also catches a failure that shows only then,
    // such as a full disk.
    out.close();
    if (!out) {
        engine::Log::Error("Board file write erro: " + file.string());
        return false;
    }
    return true;
}

std::string JoinLines(const std::vector<BoardInfo>& set) {
    std::string text;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i > 0) text += '\n';
        text += DealToString(set[i].board);
    }
    return text;
}

}  // namespace

// `ratings` needs at least as many entries as `list`. With five deals the best two go to newSet
// and three to oldSet, as the half is rounded down.
LibrarySplit DealLibraryFiles::Split(const std::vector<BoardInfo>& list, const std::vector<double>& ratings) {
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (ratings[a] != ratings[b]) return ratings[a] > ratings[b];
        return Draws(list[a]) < Draws(list[b]);
    });
    std::vector<bool> friendly(list.size(), false);
    for (std::size_t i = 0; i < list.size() / 2; ++i) friendly[order[i]] = true;
    LibrarySplit split;
    // Walking the list by index, not by `order`, keeps generation order within each set.
    for (std::size_t i = 0; i < list.size(); ++i) (friendly[i] ? split.newSet : split.oldSet).push_back(list[i]);
    return split;
}

bool DealLibraryFiles::WriteLayout(const std::filesystem::path& dir, int layout, const LibrarySplit& split) {
    std::error_code error;
    // The error code is not looked at: if the folder is missing, opening the file fails and
    // WriteText reports it.
    std::filesystem::create_directories(dir, error);
    const std::string digit = std::to_string(layout);
    return WriteText(dir / ("old" + digit), JoinLines(split.oldSet)) &&
           WriteText(dir / ("new" + digit), JoinLines(split.newSet));
}

bool DealLibraryFiles::WriteInfos(const std::filesystem::path& dir, const BoardInfos& infos) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return WriteText(dir / kInfosFile, infos.ToJson());
}

std::optional<BoardInfos> DealLibraryFiles::ReadInfos(const std::filesystem::path& dir) {
    std::ifstream in(dir / kInfosFile, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return BoardInfos::FromJson(text.str());
}

std::optional<std::vector<std::string>> DealLibraryFiles::ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos and the huge count is cut at the end of the text. "a\n\n"
        // gives "a" and one empty line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace tripeaks::Pelorin::Tool
