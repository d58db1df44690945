#pragma once
// The deal and its text form, shared by the deal library, the generator and its tools.
//
// A deal is an ordering of the 52 card ids: with n the layout's tableau count, ids
// 0..n-1 lie on tableau positions 0..n-1, ids n..50 form the stock from the bottom card
// to the top card (drawn first), and id 51 opens the waste pile. As text the ids are
// written in decimal and separated by single spaces.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tripeaks {

inline constexpr int kDealSize = 52;
using Deal = std::array<int, kDealSize>;

// Parses a deal string: split on the space character with empty pieces kept, each piece
// an optionally signed decimal that may carry white space around it. Empty, non-numeric
// or out-of-range pieces make the whole string fail (nullopt). The count and the values
// of the ids are not checked here (see IsCompleteDeal).
std::optional<std::vector<int>> ParseDealString(std::string_view text);

// True when `ids` holds each card id 0..51 exactly once.
bool IsCompleteDeal(std::span<const int> ids);

// Parses and checks in one go: the deal, or nullopt when the text is not a complete deal.
std::optional<Deal> ParseCompleteDeal(std::string_view text);

// The text form of a deal.
std::string DealToString(std::span<const int> ids);

// Tableau cards of layout 0..3 (28, 32, 30, 32); 0 for any other index.
int TableauCount(int layoutIndex);

}  // namespace tripeaks
