/*
 * Converts deals between text and card ids. ParseDealString splits the text and reads the numbers,
 * IsCompleteDeal checks them as a deck, and ParseCompleteDeal chains the two, so a caller holding
 * its result needs no further check.
 */
#include "deals/DealString.h"

#include <charconv>

namespace tripeaks {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Accepts "+5" as 5, but "+-5" keeps its plus sign and fails.
std::optional<int> ParsePiece(std::string_view piece) {
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end must be reached as well, or "12x" would pass as 12.
    if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<int>> ParseDealString(std::string_view text) {
    std::vector<int> ids;
    ids.reserve(kDealSize);
    for (;;) {
        // Two spaces in a row, a space at either end or an empty text give an empty piece, which
        // fails the whole string.
        const std::size_t space = text.find(' ');
        const auto value = ParsePiece(text.substr(0, space));
        if (!value) return std::nullopt;
        ids.push_back(*value);
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return ids;
}

bool IsCompleteDeal(std::span<const int> ids) {
    if (ids.size() != kDealSize) return false;
    // With exactly 52 ids, all in range and none repeated, every card must be present. The range
    // is tested before the id is used as an index.
    std::array<bool, kDealSize> seen{};
    for (int id : ids) {
        if (id < 0 || id >= kDealSize || seen[id]) return false;
        seen[id] = true;
    }
    return true;
}

std::optional<Deal> ParseCompleteDeal(std::string_view text) {
    const auto ids = ParseDealString(text);
    if (!ids || !IsCompleteDeal(*ids)) return std::nullopt;
    Deal deal;
    for (int i = 0; i < kDealSize; ++i) deal[i] = (*ids)[i];
    return deal;
}

std::string DealToString(std::span<const int> ids) {
    std::string text;
    // Room for two digits and a space per id.
    text.reserve(ids.size() * 3);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(ids[i]);
    }
    return text;
}

int TableauCount(int layoutIndex) {
    constexpr int kCounts[] = {28, 32, 30, 32};
    return layoutIndex >= 0 && layoutIndex < 4 ? kCounts[layoutIndex] : 0;
}

}  // namespace tripeaks
