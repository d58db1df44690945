// The table's keyboard focus: on every layout, at the deal and along random playouts,
// the arrow keys reach every card that may be played by position and the stock; a row
// is walked in its order; Shift passes over what cannot be played.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "flow/TableFocus.h"
#include "rules/HeapLayout.h"

namespace tripeaks {
namespace {

using Direction = TableFocus::Direction;
constexpr Direction kAll[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

// The uncovered positions of `layout` once the positions in `gone` have been played,
// as focus targets (all playable), then the stock below the tableau's left half.
std::vector<TableFocus::Target> TargetsOf(const HeapLayout& layout, const std::set<int>& gone) {
    std::vector<TableFocus::Target> targets;
    float lowest = 0;
    for (int i = 0; i < layout.Count(); ++i) {
        lowest = std::min(lowest, layout.Pos(i).y);
        if (gone.count(i)) continue;
        const auto& parents = layout.GetParents(i);
        const bool free = std::all_of(parents.begin(), parents.end(), [&](int p) { return gone.count(p) != 0; });
        if (free) targets.push_back({nullptr, {layout.Pos(i).x, layout.Pos(i).y}, true});
    }
    // Tableau targets carry a made-up card identity: only the stock's is null.
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i].card = reinterpret_cast<const Card*>(static_cast<std::uintptr_t>(0x1000 + 16 * i));
    targets.push_back({nullptr, {-300, lowest - 250}, true});
    return targets;
}

// The targets reached from `start` through any sequence of arrow presses.
std::set<int> Reached(const std::vector<TableFocus::Target>& targets, int start) {
    std::set<int> seen{start};
    std::vector<int> open{start};
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        for (Direction d : kAll) {
            const int next = TableFocus::Step(targets, at, d, false);
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    return seen;
}

TEST(TableFocus, ArrowsReachEveryTargetOnEveryLayoutAlongRandomPlayouts) {
    std::mt19937 random(26);
    for (int k = 0; k < HeapLayout::kLayoutCount; ++k) {
        std::unique_ptr<HeapLayout> layout = HeapLayout::Create(k);
        layout->RestPos({0, 300}, 1000);
        for (int playout = 0; playout < 20; ++playout) {
            std::set<int> gone;
            while (static_cast<int>(gone.size()) < layout->Count()) {
                const std::vector<TableFocus::Target> targets = TargetsOf(*layout, gone);
                for (int from = 0; from < static_cast<int>(targets.size()); ++from)
                    ASSERT_EQ(Reached(targets, from).size(), targets.size())
                        << "layout " << k << ", " << gone.size() << " played, from target " << from;
                // Play one of the free positions.
                std::vector<int> free;
                for (int i = 0; i < layout->Count(); ++i) {
                    if (gone.count(i)) continue;
                    const auto& parents = layout->GetParents(i);
                    if (std::all_of(parents.begin(), parents.end(), [&](int p) { return gone.count(p) != 0; }))
                        free.push_back(i);
                }
                gone.insert(free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)]);
            }
        }
    }
}

TEST(TableFocus, RightWalksTheDealtCardsFromTheLeftAndDownReachesTheStock) {
    for (int k = 0; k < HeapLayout::kLayoutCount; ++k) {
        std::unique_ptr<HeapLayout> layout = HeapLayout::Create(k);
        layout->RestPos({0, 300}, 1000);
        const std::vector<TableFocus::Target> targets = TargetsOf(*layout, {});
        // The free cards of the deal from left to right, as the layout places them.
        std::vector<float> columns;
        for (const auto& t : targets)
            if (t.card) columns.push_back(t.position.x);
        std::sort(columns.begin(), columns.end());
        ASSERT_GE(columns.size(), 2u) << "layout " << k;
        int at = 0;
        while (!targets[static_cast<std::size_t>(at)].card || targets[static_cast<std::size_t>(at)].position.x != columns[0])
            ++at;
        for (std::size_t step = 1; step < columns.size(); ++step) {
            at = TableFocus::Step(targets, at, Direction::Right, false);
            ASSERT_NE(targets[static_cast<std::size_t>(at)].card, nullptr) << "layout " << k << " step " << step;
            EXPECT_FLOAT_EQ(targets[static_cast<std::size_t>(at)].position.x, columns[step]) << "layout " << k;
        }
        // Past the rightmost card the focus stays; the stock lies below the cards.
        EXPECT_EQ(TableFocus::Step(targets, at, Direction::Right, false), at) << "layout " << k;
        int down = at;
        for (std::size_t i = 0; i < targets.size() && targets[static_cast<std::size_t>(down)].card; ++i)
            down = TableFocus::Step(targets, down, Direction::Down, false);
        EXPECT_EQ(targets[static_cast<std::size_t>(down)].card, nullptr) << "layout " << k;
    }
}

TEST(TableFocus, ShiftPassesOverWhatCannotBePlayed) {
    const Card* a = reinterpret_cast<const Card*>(0x1000);
    const Card* b = reinterpret_cast<const Card*>(0x2000);
    const Card* c = reinterpret_cast<const Card*>(0x3000);
    // Three cards in a row, the middle one not playable; the stock below, empty-handed.
    std::vector<TableFocus::Target> targets = {
        {a, {0, 0}, true}, {b, {100, 0}, false}, {c, {200, 0}, true}, {nullptr, {0, -200}, false}};
    EXPECT_EQ(TableFocus::Step(targets, 0, Direction::Right, false), 1);
    EXPECT_EQ(TableFocus::Step(targets, 0, Direction::Right, true), 2);
    EXPECT_EQ(TableFocus::Step(targets, 2, Direction::Left, true), 0);
    // Nothing playable ahead: the focus stays.
    EXPECT_EQ(TableFocus::Step(targets, 0, Direction::Down, true), 0);
    EXPECT_EQ(TableFocus::Step(targets, 0, Direction::Down, false), 3);
    // A hidden focus shows on the first playable card from the top left.
    targets[0].playable = false;
    EXPECT_EQ(TableFocus::First(targets), 2);
    for (auto& t : targets) t.playable = false;
    EXPECT_EQ(TableFocus::First(targets), 3) << "no card can be played: the stock";
}

}  // namespace
}  // namespace tripeaks
