#pragma once
// The covering relation of one tableau layout in the compact form the deal searches
// use: per position, a bit mask of the positions covering it and the list of the
// positions it covers (ascending). Built from the game's own HeapLayout.

#include <array>
#include <cstdint>

namespace tripeaks::Pelorin::Tool {

struct SearchLayout {
    static constexpr int kMaxChilds = 4;

    int count = 0;                               // tableau positions
    std::array<std::uint32_t, 32> parentsMask{};  // bit q set: position q covers this one
    std::array<std::array<std::int8_t, kMaxChilds>, 32> childs{};
    std::array<std::int8_t, 32> childCount{};
    std::uint32_t allMask = 0;  // every position of the layout

    // The compact relation of layout 0..3 (an empty layout for other indices).
    static SearchLayout Build(int layoutIndex);
    // The four layouts in layout-index order.
    static std::array<SearchLayout, 4> BuildAll();
};

// Bit r set: rank r may follow (or precede) rank `rank` on the waste pile.
constexpr std::uint32_t AdjacentRanks(int rank) {
    return (1u << ((rank + 1) % 13)) | (1u << ((rank + 12) % 13));
}

}  // namespace tripeaks::Pelorin::Tool
