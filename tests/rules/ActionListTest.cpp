#include "rules/ActionList.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "data/Utility.h"
#include "TableFixture.h"

namespace tripeaks::test {
namespace {

class ActionListTest : public TableFixture {
protected:
    // The kinds and positions of the list, as "0|p" / "1" pieces.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& a : actions.Actions()) out.push_back(a->ToData());
        return out;
    }
};

TEST_F(ActionListTest, TheTextFormIsOneLinePerMoveWithoutATrailingLineFeed) {
    Deal(Ordered(), 0);
    EXPECT_EQ(actions.GetUndoInfoStr(), "");
    actions.AddAction(std::make_unique<ActionStandby>(piles));
    EXPECT_EQ(actions.GetUndoInfoStr(), "1");
    actions.Clear();
    actions.AddAction(std::make_unique<ActionPlay>(piles, 0));
    EXPECT_EQ(actions.GetUndoInfoStr(), "0|0");
    actions.Clear();
    actions.AddAction(std::make_unique<ActionPlay>(piles, 27));
    actions.AddAction(std::make_unique<ActionStandby>(piles));
    actions.AddAction(std::make_unique<ActionPlay>(piles, 26));
    EXPECT_EQ(actions.GetUndoInfoStr(), "0|27\n1\n0|26");
}

TEST_F(ActionListTest, ReadingTheTextBackGivesTheSameMovesInOrder) {
    Deal(Ordered(), 1);
    const std::string text = "0|31\n1\n1\n0|25\n0|0\n1";
    actions.ReadUndoInfo(text);
    ASSERT_EQ(actions.Actions().size(), 6u);
    EXPECT_EQ(actions.Actions()[0]->Type(), ActionType::Play);
    EXPECT_EQ(actions.Actions()[1]->Type(), ActionType::Standby);
    EXPECT_EQ(static_cast<const ActionPlay&>(*actions.Actions()[3]).Index(), 25);
    EXPECT_EQ(actions.GetUndoInfoStr(), text);

    actions.Clear();
    actions.ReadUndoInfo("");
    EXPECT_TRUE(actions.Actions().empty());
}

struct BadLine {
    const char* text;
    int layout;
};

TEST_F(ActionListTest, MalformedLinesAreLoggedAndLeftOutWhileTheRestIsRead) {
    const BadLine cases[] = {
        {"", 0},        {"2", 0},       {"-1", 0},    {"x", 0},         {"1x", 0},    {" 1", 0},
        {"0", 0},       {"0|", 0},      {"0|abc", 0}, {"0|2 7", 0},     {"0|-1", 0},  {"0|28", 0},
        {"0|30", 2},    {"0|32", 1},    {"|1", 0},    {"0|99999999999", 0}, {"1\r", 0},
        // A draw has no position and a play only one.
        {"1|5", 0},     {"1|", 0},      {"0|5|7", 0}, {"0|5|", 0},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(std::string("line '") + c.text + "'");
        Deal(Ordered(), c.layout);
        testsupport::LogCapture log;
        EXPECT_EQ(actions.ReadAction(c.text), nullptr);
        EXPECT_EQ(log.CountError("Read action erro"), 1);

        actions.ReadUndoInfo(std::string("1\n") + c.text + "\n0|5");
        EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "0|5"}));
        EXPECT_EQ(log.CountError("Read action erro"), 2);
    }
    // The same position is fine where the layout has it.
    Deal(Ordered(), 1);
    EXPECT_NE(actions.ReadAction("0|28"), nullptr);
    // A trailing line feed is an empty last line: logged, the moves are kept.
    testsupport::LogCapture log;
    actions.ReadUndoInfo("1\n0|3\n");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "0|3"}));
    EXPECT_EQ(log.CountError("Read action erro"), 1);
}

TEST_F(ActionListTest, TheUndoButtonFollowsWhetherTheListIsEmpty) {
    std::vector<bool> told;
    ActionList list(piles, [&](bool disabled) { told.push_back(disabled); });
    list.AddAction(std::make_unique<ActionStandby>(piles));
    list.AddAction(std::make_unique<ActionStandby>(piles));
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_NE(list.GetLastAction(), nullptr);
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_NE(list.GetLastAction(), nullptr);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    testsupport::LogCapture log;
    EXPECT_EQ(list.GetLastAction(), nullptr);
    EXPECT_TRUE(log.HasError("There is no move to undo"));
}

struct RebuildCase {
    const char* name;
    int layout;
    const char* text;
    int kept;
};

TEST_F(ActionListTest, ARebuildStopsAtTheFirstMoveThatDoesNotFitTheDeal) {
    // Ordered deal on Tripeaks: position i holds card i (rank i mod 13); the opening
    // card is id 51 (rank 12, King). Position 25 (rank 12) does not continue a King;
    // 26 (rank 0, Ace) and 24 (rank 11, Queen) do.
    const RebuildCase cases[] = {
        {"a legal game", 0, "0|26\n0|27\n1\n1", 4},
        {"a covered card", 0, "0|26\n0|5", 1},
        {"a card played twice", 0, "0|26\n1\n0|26", 2},
        {"a card that does not continue the waste card", 0, "0|25", 0},
        {"a draw from an empty stock", 1, "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n0|31", 19},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(Ordered(), c.layout);
        actions.ReadUndoInfo(c.text);
        const std::size_t read = actions.Actions().size();
        testsupport::LogCapture log;
        EXPECT_EQ(actions.RedoAll(), c.kept);
        EXPECT_EQ(static_cast<int>(actions.Actions().size()), c.kept);
        if (static_cast<std::size_t>(c.kept) < read) {
            EXPECT_TRUE(log.HasError("The saved moves do not fit the deal: kept " + std::to_string(c.kept) + " of " +
                                     std::to_string(read)));
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
        // Whatever was kept is a real position: the waste pile holds the opening card
        // and one card per kept move, the free cards are exactly the uncovered ones.
        EXPECT_EQ(ch.Count(), 1 + c.kept);
        for (Card* card : gh.CanMove()) EXPECT_FALSE(ch.IsComplete(card));
    }
}

TEST_F(ActionListTest, UndoingADrawIntoAnEmptyStockLeavesExactlyThatCard) {
    Deal(ShuffledDeal(21), 3);
    while (sh.Index() >= 0) Draw();
    Settle();
    Card* last = ch.Peek();
    ASSERT_TRUE(UndoLast());
    EXPECT_EQ(sh.Count(), 1);
    EXPECT_EQ(sh.Peek(), last);
    EXPECT_EQ(sh[0], last);
    EXPECT_FALSE(last->Front());
    EXPECT_FALSE(ch.IsComplete(last));
    Settle();
    EXPECT_EQ(last->GetNode().LocalPosition(), sh.Pos(0));
    EXPECT_EQ(last->GetImage()->GetSprite()->Name(), "back 0");
}

TEST_F(ActionListTest, UndoingAPlayTurnsDownExactlyWhatItUncoveredWithAFlip) {
    // Flowers, ordered deal: the opening card is a King (51); position 28 is card 28,
    // rank 2 — so make the waste card continue it by playing onto a Two: put rank 1
    // on the waste pile first through the deal itself.
    std::vector<int> deal = Ordered();
    std::swap(deal[51], deal[27]);  // opening card id 27: rank 1 (Two); 28 is rank 2
    Deal(deal, 3);
    Card* played = gh[28];
    ASSERT_TRUE(played->IsContinuous(*ch.Peek()));
    Play(played);
    Settle();
    for (int p : {16, 17, 18}) ASSERT_TRUE(gh[p]->Front());

    auto action = actions.GetLastAction();
    bool arrived = false;
    action->Undo([&] { arrived = true; });
    for (int p : {16, 17, 18}) {
        EXPECT_FALSE(gh[p]->Front()) << p;
        EXPECT_TRUE(gh[p]->Flipping()) << p;
    }
    EXPECT_FALSE(gh[19]->Flipping());
    EXPECT_EQ(gh.CanMove().back(), played);
    EXPECT_EQ(gh.CanMove().size(), 4u);
    Settle();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(played->GetNode().LocalPosition(), gh.Pos(28));
    for (int p : {16, 17, 18}) EXPECT_EQ(gh[p]->GetImage()->GetSprite()->Name(), "back 0");
}

TEST_F(ActionListTest, AnUndoRightAfterTheMoveBringsTheCardBackStraight) {
    std::vector<int> deal = Ordered();
    Deal(deal, 0);
    Card* played = gh[26];  // an Ace on the opening King
    const engine::Vec3 slot = gh.Pos(26);
    Play(played);
    Frames(3);
    ASSERT_TRUE(played->Flying());
    ASSERT_TRUE(UndoLast());
    EXPECT_FALSE(played->Flying());
    EXPECT_EQ(played->GetNode().LocalEulerAngles(), engine::Vec3{});
    EXPECT_EQ(played->GetNode().LocalScale(), engine::Vec3::One());
    Settle();
    EXPECT_EQ(played->GetNode().LocalPosition(), slot);

    Card* drawn = sh.Peek();
    const engine::Vec3 top = sh.Pos(sh.Index());
    Draw();
    Frames(3);
    ASSERT_TRUE(UndoLast());
    Settle();
    EXPECT_EQ(drawn->GetNode().LocalPosition(), top);
    EXPECT_FALSE(drawn->Front());
    EXPECT_EQ(drawn->GetImage()->GetSprite()->Name(), "back 0");
}

TEST_F(ActionListTest, RandomStoredTextNeverYieldsABadRecordOrAnImpossibleTable) {
    const char alphabet[] = "0011|||\n\n\n 2x9-";
    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        const int l = round % 4;
        Deal(ShuffledDeal(static_cast<unsigned>(round)), l);
        std::string text;
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i) text += alphabet[random() % (sizeof(alphabet) - 1)];
        const int lines = static_cast<int>(Utility::Split(text, '\n').size());
        testsupport::LogCapture log;
        actions.ReadUndoInfo(text);
        SCOPED_TRACE("text '" + text + "'");
        // Every line gives a record or one error line.
        const int read = static_cast<int>(actions.Actions().size());
        EXPECT_EQ(read + log.CountError("Read action erro"), text.empty() ? 0 : lines);
        // Whatever was read is a move of this layout and writes back in the stored form.
        for (const auto& a : actions.Actions()) {
            if (a->Type() == ActionType::Play) {
                const int index = static_cast<const ActionPlay&>(*a).Index();
                EXPECT_TRUE(index >= 0 && index < kTableauCount[l]) << index;
            }
            auto again = actions.ReadAction(a->ToData());
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->ToData(), a->ToData());
        }
        const int kept = actions.RedoAll();
        EXPECT_EQ(ch.Count(), 1 + kept);
        for (Card* card : gh.CanMove()) EXPECT_FALSE(ch.IsComplete(card));
        for (int i = 1; i < ch.Count(); ++i) {
            // Every play on the rebuilt waste pile continued the card below it.
            const Card* card = ch.Cards()[static_cast<std::size_t>(i)];
            if (gh.GetIndex(card) >= 0) {
                EXPECT_TRUE(card->IsContinuous(*ch.Cards()[static_cast<std::size_t>(i - 1)]));
            }
        }
    }
}

}  // namespace
}  // namespace tripeaks::test
