// Where the table's feedback goes: on every layout, along random playouts, the points of
// each play rise clear of every card that can be played next and of the stock, and the
// run counter stands clear of them beside the waste pile.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "rules/HeapLayout.h"
#include "ui/UIMoveFeedback.h"

namespace tripeaks {
namespace {

engine::Rect Box(engine::Vec2 c, engine::Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}; }

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Free(const HeapLayout& layout, const std::set<int>& gone, int i) {
    const auto& parents = layout.GetParents(i);
    return !gone.count(i) && std::all_of(parents.begin(), parents.end(), [&](int p) { return gone.count(p) != 0; });
}

struct Screen {
    const char* name;
    engine::Vec2 size;     // pixels
    engine::Vec2 origin;   // the tableau's origin
    float width;           // the tableau's width
};

TEST(MoveFeedbackPlace, PointsAndTheRunKeepClearOfEveryPlayableCardOnEveryLayout) {
    const Screen screens[] = {{"portrait", {1080, 1920}, {0, 420}, 1060}, {"landscape", {1920, 1080}, {0, 160}, 1400}};
    std::mt19937 random(150);
    for (const Screen& screen : screens) {
        const engine::Rect bounds{-screen.size.x / 2, -screen.size.y / 2, screen.size.x, screen.size.y};
        for (int k = 0; k < HeapLayout::kLayoutCount; ++k) {
            std::unique_ptr<HeapLayout> layout = HeapLayout::Create(k);
            const engine::Vec3 fit = layout->RestPos(screen.origin, screen.width);
            const engine::Vec2 card{fit.x, fit.y};
            const engine::Vec2 waste{0, fit.z};
            const engine::Vec2 stock{-2.5f * card.x, fit.z};
            const engine::Vec2 points{card.x * 0.8f, card.y * 0.26f};
            const engine::Vec2 combo{card.x * 1.3f, card.y * 0.27f};
            for (int playout = 0; playout < 10; ++playout) {
                std::set<int> gone;
                while (static_cast<int>(gone.size()) < layout->Count()) {
                    std::vector<int> free;
                    for (int i = 0; i < layout->Count(); ++i)
                        if (Free(*layout, gone, i)) free.push_back(i);
                    const int played = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
                    gone.insert(played);
                    // What can be played after it: the free cards now, and the stock.
                    std::vector<engine::Rect> avoid{Box(stock, card)};
                    for (int i = 0; i < layout->Count(); ++i)
                        if (Free(*layout, gone, i)) avoid.push_back(Box({layout->Pos(i).x, layout->Pos(i).y}, card));
                    const float rise = card.y * UIMoveFeedback::kRise;
                    const engine::Vec2 slot{layout->Pos(played).x, layout->Pos(played).y};
                    const engine::Vec2 at = UIMoveFeedback::PointsPlace(slot, card, points, rise, avoid, bounds);
                    engine::Rect sweep = Box(at, points);
                    sweep.height += rise;
                    for (const engine::Rect& r : avoid)
                        ASSERT_FALSE(Meet(sweep, r)) << screen.name << ", layout " << k << ", position " << played;
                    ASSERT_LT(std::abs(at.x - slot.x) + std::abs(at.y - slot.y), 3 * card.y)
                        << "the points rise near the played card";
                    const engine::Vec2 c = UIMoveFeedback::ComboPlace(waste, stock, card, combo, avoid, bounds);
                    for (const engine::Rect& r : avoid)
                        ASSERT_FALSE(Meet(Box(c, combo), r)) << screen.name << ", layout " << k;
                }
            }
        }
    }
}

TEST(MoveFeedbackPlace, ThePointsStepAsideWhenTheWayUpIsTaken) {
    const engine::Vec2 card{100, 150};
    const engine::Vec2 size{80, 40};
    const engine::Rect bounds{-1000, -1000, 2000, 2000};
    // Nothing in the way: from the slot itself.
    const engine::Vec2 open = UIMoveFeedback::PointsPlace({0, 0}, card, size, 60, {}, bounds);
    EXPECT_FLOAT_EQ(open.x, 0);
    EXPECT_FLOAT_EQ(open.y, 0);
    // A playable card over the slot and a column of them above: one card to the left.
    std::vector<engine::Rect> column;
    for (int i = 0; i < 12; ++i) column.push_back(Box({0, 75.0f * static_cast<float>(i)}, card));
    const engine::Vec2 aside = UIMoveFeedback::PointsPlace({0, 0}, card, size, 60, column, bounds);
    EXPECT_FLOAT_EQ(aside.x, -card.x);
    // The counter goes to the side away from the stock, or below the waste pile when
    // that side is taken.
    const engine::Vec2 right = UIMoveFeedback::ComboPlace({0, 0}, {-300, 0}, card, size, {}, bounds);
    EXPECT_GT(right.x, card.x / 2);
    const engine::Vec2 left = UIMoveFeedback::ComboPlace({0, 0}, {300, 0}, card, size, {}, bounds);
    EXPECT_LT(left.x, -card.x / 2);
    const engine::Vec2 below =
        UIMoveFeedback::ComboPlace({0, 0}, {-300, 0}, card, size, {Box({card.x, 0}, card)}, bounds);
    EXPECT_LT(below.y, -card.y / 2);
}

}  // namespace
}  // namespace tripeaks
