/*
 * Replays a list of moves on a deal and reports the first one that breaks the rules as text. Check
 * keeps its own small table state: where each tableau card lies, which have been played, the next
 * stock card and the waste card. CheckSaved turns the game's stored text into the card ids that
 * Check expects, then runs it without asking for a cleared tableau, as a saved game may be
 * unfinished.
 */
#include "deals/DealReplay.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/HeapLayout.h"

namespace tripeaks {
namespace {

// The rank is the id modulo 13. Ids 12 and 13 have ranks 12 and 0, so their difference of 12 joins
// the two ends of the rank circle.
bool Continues(int a, int b) {
    const int d = a % 13 - b % 13;
    return d == 1 || d == -1 || d == 12 || d == -12;
}

}  // namespace

std::optional<std::string> DealReplay::Check(int layoutIndex, const Deal& deal, std::span<const int> actions,
                                             bool mustClear) {
    const auto layout = HeapLayout::Create(layoutIndex);
    if (!layout) return "no such layout";
    if (!IsCompleteDeal(deal)) return "not a complete deal";
    const int count = layout->Count();

    // Cards of the stock and the waste keep -1, which is how a play of a card that never lay on
    // the tableau is caught.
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
            // The stock occupies deal indices count to 50 and is drawn downwards. With 28 tableau
            // cards that allows 23 draws, after which stockTop is 27.
            if (stockTop < count) return where + "draw from an empty stock";
            waste = deal[stockTop--];
            continue;
        }
        if (id < 0 || id >= kDealSize) return where + "not a card id";
        const int p = positionOf[id];
        if (p < 0) return where + "card " + std::to_string(id) + " is not on the tableau";
        if (played[p]) return where + "card " + std::to_string(id) + " was already played";
        // The parents of a position are the cards covering it, and all of them must have been
        // played first.
        for (int q : layout->GetParents(p))
            if (!played[q]) return where + "card " + std::to_string(id) + " is covered";
        if (!Continues(id, waste)) return where + "card " + std::to_string(id) + " does not follow the waste card";
        played[p] = true;
        waste = id;
        --left;
    }
    if (mustClear && left > 0) return std::to_string(left) + " tableau cards left";
    return std::nullopt;
}

std::optional<std::string> DealReplay::CheckSaved(int layoutIndex, std::string_view dealText, std::string_view moves) {
    // The game stores its deal one id per line; the deal text separates them by spaces.
    std::string spaced(dealText);
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    const std::optional<Deal> deal = ParseCompleteDeal(spaced);
    if (!deal) return "the deal is not a full deck";
    const int count = TableauCount(layoutIndex);
    if (count == 0) return "no such layout";
    std::vector<int> actions;
    std::size_t start = 0;
    while (start < moves.size()) {
        std::size_t end = moves.find('\n', start);
        if (end == std::string_view::npos) end = moves.size();
        const std::string_view line = moves.substr(start, end - start);
        const std::string where = "move " + std::to_string(actions.size() + 1) + ": ";
        if (line == "1") {
            actions.push_back(-1);
        } else if (line.starts_with("0|") && line.size() > 2 && line.size() <= 4) {
            // The length test above leaves one or two digits, so k is at most 99 and cannot
            // overflow.
            int k = 0;
            for (char c : line.substr(2)) {
                if (c < '0' || c > '9') return where + "not a move";
                k = k * 10 + (c - '0');
            }
            // Without this bound, a position such as 40 would silently name a stock card, and a
            // larger one would read past the deal.
            if (k >= count) return where + "no such tableau position";
            actions.push_back((*deal)[static_cast<std::size_t>(k)]);
        } else {
            return where + "not a move";
        }
        // A newline after the last move ends the loop here, whereas a blank line between moves is
        // refused as not a move.
        start = end + 1;
    }
    return Check(layoutIndex, *deal, actions, false);
}

}  // namespace tripeaks
