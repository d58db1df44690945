/*
 * Estimates how easily a deal is won by playing it many times with random legal plays and counting
 * the cleared boards. Each playout keeps only a mask of removed positions, the stock index and the
 * waste rank.
 */
#include "deals/tool/DealRating.h"

#include <bit>
#include <random>

#include "deals/tool/SearchLayout.h"

namespace tripeaks::Pelorin::Tool {

double DealRating::RandomPlayoutWins(int layoutIndex, const Deal& board, int playouts, std::uint32_t seed) {
    if (playouts <= 0 || !IsCompleteDeal(board) || layoutIndex < 0 || layoutIndex >= 4) return 0.0;
    const SearchLayout layout = SearchLayout::Build(layoutIndex);
    const int ghCount = layout.count;
    std::mt19937 random(seed);
    int wins = 0;
    for (int n = 0; n < playouts; ++n) {
        std::uint32_t removed = 0;
        // The deal holds the tableau first, then the stock up to entry 50, drawn from that end;
        // entry 51 starts the waste pile.
        int shIndex = 50 - ghCount;
        int top = board[51] % 13;
        for (;;) {
            if (removed == layout.allMask) {
                ++wins;
                break;
            }
            int plays[32];
            int count = 0;
            const std::uint32_t adjacent = AdjacentRanks(top);
            // `left &= left - 1` clears the lowest set bit, so each remaining position is visited
            // once.
            for (std::uint32_t left = layout.allMask & ~removed; left != 0; left &= left - 1) {
                const int p = std::countr_zero(left);
                if ((layout.parentsMask[p] & ~removed) == 0 && ((adjacent >> (board[p] % 13)) & 1)) plays[count++] = p;
            }
            if (count > 0) {
                // The mt19937 sequence is fixed by the C++ standard and a plain modulo keeps the
                // picks equal across standard libraries.
                const int p = plays[random() % static_cast<std::uint32_t>(count)];
                removed |= 1u << p;
                top = board[p] % 13;
            } else if (shIndex >= 0) {
                top = board[ghCount + shIndex--] % 13;
            } else {
                break;
            }
        }
    }
    return static_cast<double>(wins) / playouts;
}

}  // namespace tripeaks::Pelorin::Tool
