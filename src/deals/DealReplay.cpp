#include "deals/DealReplay.h"

#include <array>
#include <vector>

#include "rules/HeapLayout.h"

namespace tripeaks {
namespace {

bool Continues(int a, int b) {
    const int d = a % 13 - b % 13;
    return d == 1 || d == -1 || d == 12 || d == -12;
}

}  // namespace

std::optional<std::string> DealReplay::Check(int layoutIndex, const Deal& deal, std::span<const int> actions) {
    const auto layout = HeapLayout::Create(layoutIndex);
    if (!layout) return "no such layout";
    if (!IsCompleteDeal(deal)) return "not a complete deal";
    const int count = layout->Count();

    std::array<int, kDealSize> positionOf;
    positionOf.fill(-1);
    for (int i = 0; i < count; ++i) positionOf[deal[i]] = i;
    std::vector<bool> played(count, false);
    int stockTop = 50;  // deal index of the next stock card
    int waste = deal[51];
    int left = count;

    for (std::size_t m = 0; m < actions.size(); ++m) {
        const int id = actions[m];
        const std::string where = "move " + std::to_string(m + 1) + ": ";
        if (left == 0) return where + "the tableau is already clear";
        if (id == -1) {
            if (stockTop < count) return where + "draw from an empty stock";
            waste = deal[stockTop--];
            continue;
        }
        if (id < 0 || id >= kDealSize) return where + "not a card id";
        const int p = positionOf[id];
        if (p < 0) return where + "card " + std::to_string(id) + " is not on the tableau";
        if (played[p]) return where + "card " + std::to_string(id) + " was already played";
        for (int q : layout->GetParents(p))
            if (!played[q]) return where + "card " + std::to_string(id) + " is covered";
        if (!Continues(id, waste)) return where + "card " + std::to_string(id) + " does not follow the waste card";
        played[p] = true;
        waste = id;
        --left;
    }
    if (left > 0) return std::to_string(left) + " tableau cards left";
    return std::nullopt;
}

}  // namespace tripeaks
