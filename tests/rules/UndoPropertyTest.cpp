// Whole games played at random and taken back move by move: after every undo the
// table must be exactly as it was before that move.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TableFixture.h"

namespace tripeaks::test {
namespace {

// Everything a player could see or the rules could read.
struct TableSnapshot {
    std::vector<const Card*> waste;
    std::vector<const Card*> stock;  // entries 0..index
    std::set<const Card*> free;      // canMove (its order after an undo may differ)
    std::vector<bool> faceUp;        // by card id
    std::vector<engine::Vec3> place; // by card id, once settled
    std::vector<std::string> picture;

    friend bool operator==(const TableSnapshot&, const TableSnapshot&) = default;
};

// Short animations keep thousands of moves quick; the paths are the same.
class UndoPropertyTest : public TableFixture {
protected:
    UndoPropertyTest() : TableFixture({.flip = 0.05f, .move = 0.05f, .rotate = 0.05f}) {}

    TableSnapshot Take() {
        TableSnapshot s;
        for (const Card* c : ch.Cards()) s.waste.push_back(c);
        for (int i = 0; i <= sh.Index(); ++i) s.stock.push_back(sh[i]);
        for (const Card* c : gh.CanMove()) s.free.insert(c);
        for (Card* c : cards) {
            s.faceUp.push_back(c->Front());
            const engine::Vec3 p = c->GetNode().LocalPosition();
            // Rounded so float noise of the tweens does not count.
            s.place.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10, std::round(p.z * 10) / 10});
            s.picture.push_back(c->GetImage()->GetSprite() ? c->GetImage()->GetSprite()->Name() : "");
        }
        return s;
    }

    // Draws when no play is possible, else plays a random playable card (and draws
    // now and then anyway). Returns false when the game is over.
    bool RandomMove(std::mt19937& random) {
        const std::vector<Card*> playable = Playable();
        const bool canDraw = sh.Index() >= 0;
        if (playable.empty() && !canDraw) return false;
        if (!playable.empty() && (!canDraw || random() % 4 != 0)) {
            Play(playable[random() % playable.size()]);
        } else {
            Draw();
        }
        return true;
    }
};

// One case per layout, so the layouts run side by side.
class UndoPropertyOnLayout : public UndoPropertyTest, public ::testing::WithParamInterface<int> {};

TEST_P(UndoPropertyOnLayout, EveryUndoRestoresThePositionBeforeItsMove) {
    const int l = GetParam();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("layout " + std::to_string(l) + " seed " + std::to_string(seed));
        testsupport::LogCapture log;
        Deal(ShuffledDeal(seed * 7919u + static_cast<unsigned>(l)), l);
        std::mt19937 random(seed);
        std::vector<TableSnapshot> before;
        before.push_back(Take());
        while (RandomMove(random)) {
            Settle();
            before.push_back(Take());
        }
        ASSERT_EQ(actions.Actions().size() + 1, before.size());
        // Played out: the stock is exhausted or the tableau cleared.
        EXPECT_TRUE(sh.IsExhausted(ch) || gh.CanMove().empty());

        before.pop_back();
        while (!actions.Actions().empty()) {
            ASSERT_TRUE(UndoLast()) << "the returning card never arrived";
            Settle();
            ASSERT_EQ(Take(), before.back()) << "after undoing move " << before.size();
            before.pop_back();
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, UndoPropertyOnLayout, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "Layout" + std::to_string(info.param); });

TEST_F(UndoPropertyTest, ASavedMoveListRebuildsTheSamePosition) {
    for (int l = 0; l < 4; ++l) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("layout " + std::to_string(l) + " seed " + std::to_string(seed));
            const std::vector<int> deal = ShuffledDeal(seed + 100u * static_cast<unsigned>(l));
            Deal(deal, l);
            std::mt19937 random(seed);
            for (int k = 0; k < 30 && RandomMove(random); ++k) {
            }
            Settle();
            const std::string text = actions.GetUndoInfoStr();
            const TableSnapshot played = Take();

            testsupport::LogCapture log;
            Deal(deal, l);
            actions.ReadUndoInfo(text);
            EXPECT_EQ(actions.RedoAll(), static_cast<int>(std::count(text.begin(), text.end(), '\n') + 1));
            gh.ResetCardPos();
            sh.ResetCardPos(0.0f, false, {});
            ch.ResetCardPos();
            Settle();
            EXPECT_EQ(Take(), played);
            EXPECT_EQ(actions.GetUndoInfoStr(), text);
            EXPECT_TRUE(log.Errors().empty());
        }
    }
}

}  // namespace
}  // namespace tripeaks::test
