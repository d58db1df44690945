/*
 * Checks the four tableau layouts against numbers written down here by hand: how many cards each
 * holds, which cards cover which, and where each card lies. The parameterized tests run once for
 * each row of kLayouts and test rules common to all layouts, while the plain tests pin down single
 * positions and the covering lists peculiar to one layout. Parents are the cards lying on top of a
 * position and childs are the ones beneath it, so a position without parents is open. Calling
 * RestPos places the cards for an origin and a tableau width, and Pos is read only after it.
 */
#include "rules/HeapLayout.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "rules/AirPlaneHeap.h"
#include "rules/FlowerHeap.h"
#include "rules/PyramidHeap.h"
#include "rules/TripeaksHeap.h"

namespace tripeaks {
namespace {

// What one layout must look like, stated apart from the layout classes so that a change in their
// tables shows up as a difference.
struct LayoutCase {
    int index;
    int count;
    int openCount;       // uncovered at the deal: the highest-numbered positions
    float widthDivisor;  // card width = tableau width / this
    float wasteInH;      // waste height below the origin, in card heights ...
    float wasteInW;      // ... plus this many card widths
};
// The case as the test list shows it (by default its bytes).
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << "layout " << c.index; }

constexpr LayoutCase kLayouts[] = {
    {0, 28, 10, 10.55f, 2.75f, 0.0f},
    {1, 32, 7, 10.55f, 3.15f, 0.05f},
    {2, 30, 8, 8.45f, 3.0f, 0.0f},
    {3, 32, 4, 8.45f, 3.0f, 0.0f},
};

// An origin away from zero on both axes exposes a layout that forgets to add it.
constexpr engine::Vec2 kOrigin{12.0f, 340.0f};
// Chosen for easy sums: divided by 10.55 it gives a card width of 100, at least for layouts 0 and
// 1.
constexpr float kWidth = 1055.0f;

class HeapLayoutEach : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HeapLayoutEach, OpensExactlyTheHighestPositionsAtTheDeal) {
    const LayoutCase c = GetParam();
    auto layout = HeapLayout::Create(c.index);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->Count(), c.count);
    std::vector<int> open;
    for (int i = 0; i < layout->Count(); ++i)
        if (layout->GetParents(i).empty()) open.push_back(i);
    std::vector<int> expected;
    // With 28 cards and 10 of them open, the expected positions are 18 to 27. Comparing whole
    // lists also catches an open card lower down.
    for (int i = c.count - c.openCount; i < c.count; ++i) expected.push_back(i);
    EXPECT_EQ(open, expected);
}

TEST_P(HeapLayoutEach, CoveringListsAreMirroredAscendingAndOverlapOnTheTable) {
    const LayoutCase c = GetParam();
    auto layout = HeapLayout::Create(c.index);
    // This call does more than return the card size: it also sets the positions that Pos gives
    // further down.
    const engine::Vec3 size = layout->RestPos(kOrigin, kWidth);
    for (int p = 0; p < layout->Count(); ++p) {
        const auto& childs = layout->GetChilds(p);
        EXPECT_TRUE(std::is_sorted(childs.begin(), childs.end())) << "position " << p;
        for (int child : childs) {
            const auto& parents = layout->GetParents(child);
            // A count of exactly one catches both a link missing on the other side and one entered
            // twice.
            EXPECT_EQ(std::count(parents.begin(), parents.end(), p), 1) << p << " covers " << child;
            // A covering card has the higher number (drawn later, on top) and overlaps
            // the card it covers.
            EXPECT_GT(p, child);
            const engine::Vec3 a = layout->Pos(p), b = layout->Pos(child);
            // Two cards of equal size overlap when their centres are less than one width apart
            // across and less than one height apart down. Both must hold, since either alone would
            // allow cards lying side by side.
            EXPECT_LT(std::fabs(a.x - b.x), size.x) << p << " over " << child;
            EXPECT_LT(std::fabs(a.y - b.y), size.y) << p << " over " << child;
        }
        // The loop above starts from the covering card. This one starts from the covered card, and
        // so finds a parent that does not list it in return.
        for (int parent : layout->GetParents(p)) {
            const auto& back = layout->GetChilds(parent);
            EXPECT_NE(std::find(back.begin(), back.end(), p), back.end()) << parent << " / " << p;
        }
    }
}

TEST_P(HeapLayoutEach, RestPosReturnsCardSizeAndWasteHeight) {
    const LayoutCase c = GetParam();
    auto layout = HeapLayout::Create(c.index);
    const engine::Vec3 r = layout->RestPos(kOrigin, kWidth);
    const float w = kWidth / c.widthDivisor;
    // Cards keep the proportion 140 to 220. In layout 0 the width is 100, the height about 157.14,
    // and the waste pile lies at 340 - 2.75 * 157.14, about -92.14.
    const float h = w / 140.0f * 220.0f;
    EXPECT_FLOAT_EQ(r.x, w);
    EXPECT_FLOAT_EQ(r.y, h);
    EXPECT_NEAR(r.z, kOrigin.y - c.wasteInH * h - c.wasteInW * w, 1e-3f);
    // The z of RestPos's result carries the waste height, but the z of a card position is a plain
    // coordinate and stays 0.
    for (const engine::Vec3& p : layout->AllPos()) EXPECT_EQ(p.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, HeapLayoutEach, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return "Layout" + std::to_string(info.param.index); });

TEST(HeapLayout, CreateKnowsOnlyTheFourLayouts) {
    // -1 and 4 are the nearest numbers outside the valid range of 0 to 3; they give null instead
    // of a default layout.
    EXPECT_EQ(HeapLayout::Create(-1), nullptr);
    EXPECT_EQ(HeapLayout::Create(4), nullptr);
    auto all = HeapLayout::CreateAll();
    // The place in the array is the layout number that is stored and used for the statistics, so
    // the order of the types must not change.
    EXPECT_NE(dynamic_cast<TripeaksHeap*>(all[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AirPlaneHeap*>(all[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<PyramidHeap*>(all[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<FlowerHeap*>(all[3].get()), nullptr);
}

TEST(HeapLayout, SpecialCoveringCases) {
    TripeaksHeap tripeaks;
    // Position 9 starts the second row from the front, under the first two open cards.
    EXPECT_EQ(tripeaks.GetParents(9), (std::vector<int>{18, 19}));
    EXPECT_EQ(tripeaks.GetParents(0), (std::vector<int>{3, 4}));
    EXPECT_EQ(tripeaks.GetChilds(10), (std::vector<int>{3, 4}));
    EXPECT_EQ(tripeaks.GetChilds(18), (std::vector<int>{9}));

    AirPlaneHeap airplane;
    // The nose card lies under three cards; each wing's four cards under one.
    EXPECT_EQ(airplane.GetParents(11), (std::vector<int>{18, 20, 26}));
    EXPECT_EQ(airplane.GetParents(16), (std::vector<int>{21, 23, 30}));
    // The link is checked from the covering side here: one card holds down four, which a plain
    // row-by-row rule would not give.
    EXPECT_EQ(airplane.GetChilds(25), (std::vector<int>{17, 18, 19, 20}));
    EXPECT_EQ(airplane.GetChilds(31), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(airplane.GetChilds(26), (std::vector<int>{11, 12}));
    EXPECT_EQ(airplane.GetParents(5), (std::vector<int>{11}));
    EXPECT_EQ(airplane.GetParents(0), (std::vector<int>{17, 19}));

    FlowerHeap flowers;
    EXPECT_EQ(flowers.GetChilds(28), (std::vector<int>{16, 17, 18}));
    EXPECT_EQ(flowers.GetChilds(31), (std::vector<int>{25, 26, 27}));
    EXPECT_EQ(flowers.GetParents(0), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(flowers.GetParents(5), (std::vector<int>{18}));
    // Position 18 covers 5 and 6, yet 5 has 18 as its only parent, so neighbouring cards do not
    // share their covers evenly.
    EXPECT_EQ(flowers.GetChilds(18), (std::vector<int>{5, 6}));

    PyramidHeap pyramid;
    EXPECT_EQ(pyramid.GetParents(3), (std::vector<int>{7, 8}));
    EXPECT_EQ(pyramid.GetParents(21), (std::vector<int>{28, 29}));
}

TEST(HeapLayout, PlacesCardsWhereTheTableExpects) {
    struct Expect {
        int layout, position;
        float xInW, yInH, yInW;  // offset from the origin: x in card widths, y in heights + widths
    };
    // For layout 0, position 9, the width of 100 gives x = 12 - 4.2 * 100 = -408 and y = 340 -
    // 157.14, about 182.86. In layout 3, positions 0 and 28 have equal offsets: the two cards lie
    // exactly on top of each other, with others between them.
    const Expect cases[] = {
        {0, 0, -3.15f, -0.5f, 0}, {0, 3, -3.675f, -0.75f, 0}, {0, 8, 3.675f, -0.75f, 0},
        {0, 9, -4.2f, -1.0f, 0},  {0, 27, 4.725f, -1.25f, 0}, {0, 18, -4.725f, -1.25f, 0},
        {1, 0, -4.725f, -1.0f, -0.025f}, {1, 1, -2.1f, -1.65f, -0.05f}, {1, 17, -4.2f, -0.5f, 0},
        {1, 24, 4.2f, -1.5f, -0.05f},    {1, 31, 3.675f, -1.0f, -0.025f}, {1, 26, -2.1f, -0.5f, 0},
        {2, 0, -1.575f, -0.5f, 0},  {2, 22, -3.675f, -1.5f, 0}, {2, 29, 3.675f, -1.5f, 0},
        {3, 0, -3.15f, -1.0f, -0.025f}, {3, 28, -3.15f, -1.0f, -0.025f}, {3, 16, -3.675f, -0.5f, 0},
        {3, 13, 3.15f, -0.5f, 0},       {3, 27, 3.15f, -1.5f, -0.05f},   {3, 14, 2.625f, -1.5f, -0.05f},
    };
    auto all = HeapLayout::CreateAll();
    for (auto& layout : all) layout->RestPos(kOrigin, kWidth);
    for (const Expect& e : cases) {
        // Asking again with the same origin and width yields the card size needed to turn the
        // offsets into coordinates, and leaves the positions as they were.
        const engine::Vec3 size = all[e.layout]->RestPos(kOrigin, kWidth);
        const engine::Vec3 p = all[e.layout]->Pos(e.position);
        EXPECT_NEAR(p.x, kOrigin.x + e.xInW * size.x, 1e-3f) << e.layout << "/" << e.position;
        EXPECT_NEAR(p.y, kOrigin.y + e.yInH * size.y + e.yInW * size.x, 1e-3f)
            << e.layout << "/" << e.position;
    }
}

}  // namespace
}  // namespace tripeaks
