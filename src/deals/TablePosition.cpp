/*
 * Deals a 52-card deck into a position and applies the two kinds of move to it. Opening splits the
 * ids among tableau, stock and waste; Draw and Play then change that same state, where gone is a
 * bit mask over tableau positions and stockCount marks the live part of the stock. Covering is
 * asked of the HeapLayout the caller passes, which has to match the position's layout.
 */
#include "deals/TablePosition.h"

#include "rules/HeapLayout.h"

namespace tripeaks {
namespace {

// Card ids a and b are one rank apart (King and Ace adjoin).
bool RanksAdjoin(int a, int b) {
    // Ids 12 and 13 give 12 - 0 = 12, so the join of King and Ace works across suits too.
    const int d = a % 13 - b % 13;
    return d == 1 || d == -1 || d == 12 || d == -12;
}

}  // namespace

TablePosition TablePosition::Opening(const Deal& deal, int layoutIndex) {
    TablePosition position;
    position.layout = layoutIndex;
    const int count = TableauCount(layoutIndex);
    for (int i = 0; i < count; ++i) position.tableau[i] = deal[i];
    position.stockCount = 51 - count;
    // Without tableau cards the line above gives 51, more than the stock array holds.
    if (count == 0) position.stockCount = 0;
    for (int i = 0; i < position.stockCount && i < kMaxStock; ++i) position.stock[i] = deal[count + i];
    position.wasteTop = deal[51];
    return position;
}

bool TablePosition::IsValid(const HeapLayout& heap) const {
    const int count = TableauCount(layout);
    if (count == 0 || heap.Count() != count) return false;
    if (stockCount < 0 || stockCount > 51 - count) return false;
    // Shifting a 32-bit value by 32 is undefined, hence the guard; set bits from count upwards
    // would name positions that do not exist.
    if (count < 32 && (gone >> count) != 0) return false;
    std::array<bool, kDealSize> seen{};
    const auto take = [&seen](int id) {
        if (id < 0 || id >= kDealSize || seen[id]) return false;
        seen[id] = true;
        return true;
    };
    for (int p = 0; p < count; ++p)
        if (!take(tableau[p])) return false;
    for (int i = 0; i < stockCount; ++i)
        if (!take(stock[i])) return false;
    // The waste card does not go through take, because it may repeat the id of a tableau card
    // already played.
    if (wasteTop < 0 || wasteTop >= kDealSize) return false;
    for (int p = 0; p < count; ++p) {
        if (tableau[p] == wasteTop && !(gone >> p & 1)) return false;  // the waste card is still in play
        if (!(gone >> p & 1)) continue;
        for (int q : heap.GetParents(p))
            if (!(gone >> q & 1)) return false;  // played while covered
    }
    for (int i = 0; i < stockCount; ++i)
        if (stock[i] == wasteTop) return false;
    return true;
}

bool TablePosition::Cleared() const {
    const int count = TableauCount(layout);
    const std::uint32_t all = count >= 32 ? ~0u : (1u << count) - 1;
    // With a count of 0 the mask is 0 and would always match, so the count is tested as well.
    return count > 0 && (gone & all) == all;
}

bool TablePosition::Draw() {
    if (stockCount <= 0) return false;
    wasteTop = stock[--stockCount];
    return true;
}

// Every check comes before the first write, so a refused play leaves the position as it was.
bool TablePosition::Play(int cardId, const HeapLayout& heap) {
    const int count = TableauCount(layout);
    if (heap.Count() != count) return false;
    for (int p = 0; p < count; ++p) {
        if (tableau[p] != cardId) continue;
        if (gone >> p & 1) return false;
        for (int q : heap.GetParents(p))
            if (!(gone >> q & 1)) return false;
        if (!RanksAdjoin(cardId, wasteTop)) return false;
        gone |= 1u << p;
        wasteTop = cardId;
        return true;
    }
    return false;
}

}  // namespace tripeaks
