/*
 * Checks the tableau pile against its layout tables for layouts 0 to 3. Tests deal a deck in known
 * order, then play or undo positions directly on the piles, without any rank check, and compare
 * the face-up cards and the canMove list with a set worked out afresh from the covering positions.
 * The tableau gh, waste ch, stock sh and scratch list temp come from the fixture and are shared by
 * the helpers. A played card keeps its tableau index, so "played" is read from the waste pile, and
 * undos must run in reverse order of the plays.
 */
#include "rules/GameHeap.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TableFixture.h"

namespace tripeaks::test {
namespace {

class GameHeapTest : public TableFixture {
protected:
    // The positions whose cards lie face up, and those in canMove, as sets.
    std::set<int> FaceUpPositions() {
        std::set<int> out;
        for (int i = 0; i < gh.Count(); ++i)
            if (!ch.IsComplete(gh[i]) && gh[i]->Front()) out.insert(i);
        return out;
    }
    std::set<int> FreePositions() {
        std::set<int> out;
        for (Card* card : gh.CanMove()) out.insert(gh.GetIndex(card));
        return out;
    }
    // What the rules say: on the tableau and every covering position played.
    std::set<int> UncoveredPositions() {
        // Works from the layout's parents and the waste pile alone, never from Front() or canMove,
        // so it can serve as an independent answer for both. A position with no parents passes,
        // because all_of is true for an empty range.
        std::set<int> out;
        const HeapLayout& l = gh.currentHeap();
        for (int i = 0; i < gh.Count(); ++i) {
            if (ch.IsComplete(gh[i])) continue;
            const auto& ps = l.GetParents(i);
            if (std::all_of(ps.begin(), ps.end(), [&](int q) { return ch.IsComplete(gh[q]); })) out.insert(i);
        }
        return out;
    }
    // Plays position `p` on the piles only (no rank check), keeping the flips.
    std::vector<int> PlayPosition(int p) {
        // The waste pile changes first here and in UndoPosition, so the position already counts as
        // played, or as unplayed again, when the tableau updates its neighbours.
        ch.Push(gh[p]);
        gh.Pop(p, temp);
        std::vector<int> uncovered;
        for (Card* card : temp) uncovered.push_back(gh.GetIndex(card));
        // temp is shared by play and undo, so it is emptied once its cards are turned into
        // positions and nothing carries over into the next call.
        temp.clear();
        return uncovered;
    }
    std::vector<int> UndoPosition(int p) {
        ch.Pop();
        gh.Push(p, temp);
        std::vector<int> covered;
        for (Card* card : temp) covered.push_back(gh.GetIndex(card));
        temp.clear();
        return covered;
    }
};

struct DealCase {
    int layout;
    int faceUp;
    int firstOpen;
};

TEST_F(GameHeapTest, TheDealTurnsUpExactlyTheUncoveredPositionsHighestFirst) {
    const DealCase cases[] = {{0, 10, 18}, {1, 7, 25}, {2, 8, 22}, {3, 4, 28}};
    for (const DealCase& c : cases) {
        Deal(Ordered(), c.layout);
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        ASSERT_EQ(static_cast<int>(gh.CanMove().size()), c.faceUp);
        // The free cards must form an unbroken run down from the last position. For Tripeaks,
        // expected starts at 27, falls once for each of ten cards and ends at 17, one below
        // firstOpen 18.
        int expected = gh.Count() - 1;
        for (Card* card : gh.CanMove()) EXPECT_EQ(gh.GetIndex(card), expected--);
        EXPECT_EQ(expected, c.firstOpen - 1);
        int faceUp = 0;
        for (int i = 0; i < gh.Count(); ++i) faceUp += gh[i]->Front() ? 1 : 0;
        EXPECT_EQ(faceUp, c.faceUp);
        // The stock lies face down, the opening card face up.
        for (int i = 0; i <= sh.Index(); ++i) EXPECT_FALSE(sh[i]->Front());
        EXPECT_TRUE(ch.Peek()->Front());
        // One card of the 52 opens the waste pile, so Tripeaks with 28 on the tableau leaves 23 in
        // stock.
        EXPECT_EQ(sh.Count(), 51 - gh.Count());
    }
}

// plays and uncovers run in parallel and need equal lengths, since the test reads uncovers[k] for
// every play k. An empty inner list means that the play frees nothing, as when Tripeaks 18 goes
// while 19 still covers 9.
struct UncoverCase {
    const char* name;
    int layout;
    std::vector<int> plays;                  // in order
    std::vector<std::vector<int>> uncovers;  // what each play uncovers, in order
};

TEST_F(GameHeapTest, PlaysUncoverTheCardsTheLayoutsName) {
    const UncoverCase cases[] = {
        {"Tripeaks 18 alone leaves 9 covered by 19", 0, {18, 19}, {{}, {9}}},
        {"Tripeaks 27 then 26 frees 17", 0, {27, 26}, {{}, {17}}},
        {"Airplane 25 frees its whole wing", 1, {25}, {{17, 18, 19, 20}}},
        {"Airplane 11 needs 18, 20 and 26", 1, {26, 25, 18, 20}, {{}, {17, 18, 19, 20}, {}, {11}}},
        {"Airplane 16 needs 21, 23 and 30", 1, {30, 31, 21, 23}, {{}, {21, 22, 23, 24}, {}, {16}}},
        {"Airplane 17 and 19 free the wing tip", 1, {25, 17, 19}, {{17, 18, 19, 20}, {}, {0}}},
        {"Flowers 28 frees three petals at once", 3, {28}, {{16, 17, 18}}},
        {"Flowers: the lower petals free 5 and 6 together", 3, {28, 18}, {{16, 17, 18}, {5, 6}}},
        {"Flowers: the centre needs all three petals", 3, {28, 16, 17, 18, 4, 5, 6}, {{16, 17, 18}, {}, {4}, {5, 6}, {}, {}, {0}}},
        {"Pyramid 22 then 23 frees 15", 2, {22, 23}, {{}, {15}}},
    };
    for (const UncoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(Ordered(), c.layout);
        for (std::size_t k = 0; k < c.plays.size(); ++k) {
            // The lists are compared as vectors, so the order in which cards are uncovered matters
            // too, not just which ones.
            EXPECT_EQ(PlayPosition(c.plays[k]), c.uncovers[k]) << "play " << c.plays[k];
            EXPECT_EQ(FaceUpPositions(), UncoveredPositions());
            EXPECT_EQ(FreePositions(), UncoveredPositions());
        }
        // Undoing in reverse order covers exactly what each play uncovered.
        for (std::size_t k = c.plays.size(); k-- > 0;) {
            // The loop condition has already lowered k, so two plays are undone as k = 1, then k =
            // 0, and the unsigned index never wraps inside the body.
            std::vector<int> covered = UndoPosition(c.plays[k]);
            EXPECT_EQ(covered, c.uncovers[k]) << "undo " << c.plays[k];
            // Highest-first order holds for a fresh deal but not after an undo: once Tripeaks 26
            // and 27 are both back, 27 is last in canMove although it was dealt first.
            EXPECT_EQ(gh.CanMove().back(), gh[c.plays[k]]) << "the card returns at the end of canMove";
            EXPECT_EQ(FaceUpPositions(), UncoveredPositions());
            EXPECT_EQ(FreePositions(), UncoveredPositions());
        }
    }
}

TEST_F(GameHeapTest, EveryLayoutClearsInAnyLegalOrderAndUndoesBackToTheDeal) {
    for (int l = 0; l < 4; ++l) {
        for (unsigned seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE("layout " + std::to_string(l) + " seed " + std::to_string(seed));
            Deal(Ordered(), l);
            std::mt19937 random(seed);
            std::vector<int> played;
            while (!gh.CanMove().empty()) {
                const auto& free = gh.CanMove();
                // The loop condition keeps the list non-empty, so the modulo never divides by
                // zero. The generator's sequence is fixed by its seed, which lets the traced
                // layout and seed reproduce a failing order.
                const int p = gh.GetIndex(free[random() % free.size()]);
                PlayPosition(p);
                played.push_back(p);
                ASSERT_EQ(FaceUpPositions(), UncoveredPositions());
                ASSERT_EQ(FreePositions(), UncoveredPositions());
                // FreePositions is a set and would hide a card listed twice, so the raw list size
                // is compared with it.
                ASSERT_EQ(gh.CanMove().size(), FreePositions().size()) << "no card listed twice";
            }
            // The loop also ends if covered cards remain but none is free; comparing with the full
            // count tells a cleared table from a stuck one.
            EXPECT_EQ(static_cast<int>(played.size()), gh.Count());
            while (!played.empty()) {
                UndoPosition(played.back());
                played.pop_back();
                ASSERT_EQ(FaceUpPositions(), UncoveredPositions());
                ASSERT_EQ(FreePositions(), UncoveredPositions());
            }
            const int open[] = {10, 7, 8, 4};
            EXPECT_EQ(static_cast<int>(gh.CanMove().size()), open[l]);
        }
    }
}

TEST_F(GameHeapTest, GetIndexFindsPlayedCardsButNotStockCards) {
    Deal(Ordered(), 0);
    PlayPosition(20);
    EXPECT_EQ(gh.GetIndex(gh[20]), 20);
    EXPECT_EQ(gh.GetIndex(sh.Peek()), -1);
    Card* drawn = sh.Pop();
    // The drawn card now lies on the waste pile just as the card from position 20 does, yet it has
    // no tableau index. The -1 is what tells a drawn card from a played one.
    ch.Push(drawn);
    EXPECT_EQ(gh.GetIndex(drawn), -1);
    EXPECT_EQ(gh.GetIndex(nullptr), -1);
}

TEST_F(GameHeapTest, ResetCardPosPlacesTableauCardsButSkipsWasteCards) {
    // Before any deal nothing moves.
    At(5)->GetNode().SetLocalPosition({1, 2, 3});
    gh.ResetCardPos();
    EXPECT_EQ(At(5)->GetNode().LocalPosition(), (engine::Vec3{1, 2, 3}));

    Deal(Ordered(), 2);
    // 29 is the last of the Pyramid's 30 positions, which is why the loops below stop before it.
    // Its card is placed on the waste pile first, so the later check shows that the tableau's
    // placement left it there.
    PlayPosition(29);
    ch.ResetCardPos();
    gh.ResetPos({0.0f, 500.0f}, 900.0f);
    gh.ResetCardPos();
    for (int i = 0; i < 29; ++i) EXPECT_EQ(gh[i]->GetNode().LocalPosition(), gh.Pos(i)) << i;
    EXPECT_EQ(gh[29]->GetNode().LocalPosition(), ch.Pos());
    EXPECT_EQ(gh.Position(), (engine::Vec3{0.0f, 500.0f, 0.0f}));
    // Ascending placement leaves every covering card drawn above what it covers.
    for (int i = 0; i < 29; ++i)
        for (int child : gh.currentHeap().GetChilds(i))
            EXPECT_GT(gh[i]->GetNode().SiblingIndex(), gh[child]->GetNode().SiblingIndex());
}

TEST_F(GameHeapTest, AStoredLayoutIndexOutOfRangeIsLoggedAndPlaysTripeaks) {
    testsupport::LogCapture log;
    // No deal is needed, since the count comes from the layout; 28 is the Tripeaks count.
    layout = 7;
    EXPECT_EQ(gh.Count(), 28);
    EXPECT_TRUE(log.HasError("The layout index is out of range: 7"));
}

TEST_F(GameHeapTest, PopAndPushOfAnEmptyPositionAreLoggedAndIgnored) {
    testsupport::LogCapture log;
    gh.Pop(3, temp);
    // Nothing has been dealt, so even position 3 is empty, while 40 lies beyond the largest
    // layout's 32 positions. Both calls must leave temp untouched.
    gh.Push(40, temp);
    EXPECT_TRUE(temp.empty());
    EXPECT_EQ(log.CountError("The tableau position is empty: 3"), 1);
    EXPECT_EQ(log.CountError("The tableau position is empty: 40"), 1);
}

}  // namespace
}  // namespace tripeaks::test
