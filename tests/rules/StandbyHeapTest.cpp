/*
 * Checks the stock pile: drawing it down, putting a card back, laying out its fan and turning its
 * faces up. Deal() fills the tableau and the stock and puts the opening card on the waste pile.
 * Index() marks the stock's top: Pop() lowers it and Push() raises it again, while drawn entries
 * stay in their slots. The tests push popped cards onto the waste pile as a real draw does, and
 * IsExhausted() is given that pile too.
 */
#include "rules/StandbyHeap.h"

#include <cmath>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TableFixture.h"

namespace tripeaks::test {
namespace {

using StandbyHeapTest = TableFixture;

TEST_F(StandbyHeapTest, DrawingTheWholeStockExhaustsIt) {
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE("layout " + std::to_string(l));
        Deal(ShuffledDeal(7), l);
        // One of the 52 cards opens the waste pile and the tableau takes its share: layout 0
        // leaves 51 - 28 = 23 for the stock, whose top index is then 22.
        const int stock = 51 - kTableauCount[l];
        ASSERT_EQ(sh.MaxCount(), stock);
        ASSERT_EQ(sh.Index(), stock - 1);
        EXPECT_EQ(ch.Count(), 1);
        // Entry 0 is the bottom, so this card must be the last one drawn.
        Card* bottom = sh[0];
        for (int k = 0; k < stock; ++k) {
            EXPECT_FALSE(sh.IsExhausted(ch));
            Card* top = sh.Peek();
            Card* drawn = sh.Pop();
            EXPECT_EQ(drawn, top);
            EXPECT_TRUE(drawn->Front());
            ch.Push(drawn);
        }
        EXPECT_EQ(sh.Index(), -1);
        EXPECT_EQ(sh.Count(), 0);
        EXPECT_EQ(ch.Peek(), bottom);
        EXPECT_TRUE(sh.IsExhausted(ch));
        // Drawn entries are kept for the undo.
        EXPECT_EQ(sh[0], bottom);
    }
}

TEST_F(StandbyHeapTest, AnEmptyStockRefusesToDrawAndLogsIt) {
    testsupport::LogCapture log;
    Deal(Ordered(), 1);
    while (sh.Index() >= 0) ch.Push(sh.Pop());
    EXPECT_EQ(sh.Pop(), nullptr);
    EXPECT_EQ(sh.Peek(), nullptr);
    // One error from Pop() and one from Peek(). The loop above tests the index and so stops before
    // it could log one itself.
    EXPECT_EQ(log.CountError("The stock is empty"), 2);
}

TEST_F(StandbyHeapTest, PushTakesBackTheLastDrawnCardFaceDown) {
    Deal(ShuffledDeal(3), 0);
    Card* drawn = sh.Pop();
    ch.Push(drawn);
    // The card has to leave the waste pile before the stock takes it back, or it would lie in
    // both.
    ch.Pop();
    sh.Push();
    EXPECT_EQ(sh.Index(), 22);
    EXPECT_EQ(sh.Peek(), drawn);
    EXPECT_FALSE(drawn->Front());
    EXPECT_FALSE(ch.IsComplete(drawn));

    // Capturing starts only now, so the error can come only from the second Push().
    testsupport::LogCapture log;
    sh.Push();  // nothing above the top was drawn
    EXPECT_EQ(sh.Index(), 22);
    EXPECT_TRUE(log.HasError("No drawn card to put back on the stock"));
}

struct FanCase {
    const char* name;
    float screenWidth;
    bool leftHanded;
};

TEST_F(StandbyHeapTest, TheFanStepIsTheRoomSharedOutButAtMostHalfACard) {
    const float cw = 100.0f;
    const FanCase cases[] = {
        {"narrow, right-handed", 1080.0f, false},
        {"narrow, left-handed", 1080.0f, true},
        {"wide, right-handed", 3000.0f, false},
        {"wide, left-handed", 3000.0f, true},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(Ordered(), 0);
        // The waste pile is off the origin, so a fan placed without regard to it would fail the
        // checks.
        const engine::Vec3 waste{10.0f, -400.0f, 0.0f};
        sh.ResetPos(c.screenWidth, waste, 0.46f, cw, c.leftHanded);
        // The 23 cards have 22 gaps. At width 1080 the room is 496.8 - 200 = 296.8, a step of
        // about 13.5. At 3000 it is 1180, and the step of about 53.6 is cut to 50.
        const float room = c.screenWidth * 0.46f - 2.0f * cw;
        const float step = std::min(room / 22.0f, 0.5f * cw);
        EXPECT_FLOAT_EQ(std::fabs(sh.OffetX()), step);
        EXPECT_LE(std::fabs(sh.OffetX()), 0.5f * cw);
        // The stock lies right of the waste pile for left-handed play and left of it otherwise:
        // the top card is at x = 160 or -140 here.
        const float side = c.leftHanded ? 1.0f : -1.0f;
        // The top card lies one and a half cards beside the waste pile, the cards
        // beneath step away from it.
        EXPECT_FLOAT_EQ(sh.Pos(sh.Index()).x, waste.x + side * 1.5f * cw);
        EXPECT_FLOAT_EQ(sh.Pos(sh.Index()).y, waste.y);
        for (int i = 0; i < sh.Index(); ++i) EXPECT_NEAR(sh.Pos(i).x - sh.Pos(i + 1).x, side * step, 1e-3f);
        // One step past the top is towards the waste pile.
        EXPECT_NEAR(sh.Pos(sh.Index() + 1).x, sh.Pos(sh.Index()).x - side * step, 1e-3f);
    }
}

TEST_F(StandbyHeapTest, ResetCardPosMovesTheFanBottomToTopAndOnlyTheTopCallsBack) {
    Deal(ShuffledDeal(11), 2);
    int arrived = 0;
    // With a duration of zero the cards arrive within the call, so the count can be checked at
    // once.
    sh.ResetCardPos(0.0f, false, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    for (int i = 0; i <= sh.Index(); ++i) {
        EXPECT_EQ(sh[i]->GetNode().LocalPosition(), sh.Pos(i));
        if (i > 0) {
            // Later siblings are drawn over earlier ones, so the order must rise towards the top
            // of the stock.
            EXPECT_GT(sh[i]->GetNode().SiblingIndex(), sh[i - 1]->GetNode().SiblingIndex());
        }
    }
    // An empty stock moves nothing and never calls back.
    while (sh.Index() >= 0) ch.Push(sh.Pop());
    sh.ResetCardPos(0.0f, false, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    // Neither before a deal.
    sh.Clear();
    // Sets a size while the slots hold no cards, so the call below must cope with empty entries.
    sh.Init(3);
    sh.ResetCardPos(0.0f, false, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
}

TEST_F(StandbyHeapTest, ToFrontShowsTheFacesOfTheRemainingStock) {
    Deal(ShuffledDeal(5), 3);
    ch.Push(sh.Pop());
    sh.ToFront();
    for (int i = 0; i <= sh.Index(); ++i) {
        EXPECT_TRUE(sh[i]->Front());
        EXPECT_EQ(sh[i]->GetImage()->GetSprite()->Name(), "front 0 " + std::to_string(sh[i]->GetId()));
    }
}

TEST_F(StandbyHeapTest, InitClampsAStockSizeBeyondTheLargestStock) {
    testsupport::LogCapture log;
    // The largest stock dealt in these tests is 23 cards, from the layout with a tableau of 28.
    sh.Init(30);
    EXPECT_EQ(sh.MaxCount(), StandbyHeap::kCapacity);
    EXPECT_TRUE(log.HasError("The stock size is out of range: 30"));
}

}  // namespace
}  // namespace tripeaks::test
