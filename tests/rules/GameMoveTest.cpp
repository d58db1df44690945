// The game core's one judgement and execution of a play or a draw: what it accepts,
// what it refuses and why, and what an accepted move changes (piles, uncovered cards,
// score with its combo, moves, the move record).

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace tripeaks::test {
namespace {

class GameMoveTest : public GameFixture {
protected:
    // Tripeaks: position 18 a Six (id 5), 19 a Seven (id 6), 20 a King (id 12), the
    // other free cards Kings and Queens; the opening card a Five (id 4). Position 9,
    // under 18 and 19, holds id 15; the stock's top card is id 49 (a Jack).
    void SetUp() override { Start(TripeaksDeal({5, 6, 12, 25, 38, 51, 11, 24, 37, 50}, 10, 4), 0); }

    struct Table {
        int score, moves, actions, waste, stock;
        bool operator==(const Table&) const = default;
    };
    Table Now() const {
        return {game->Scores(), game->Moves(), static_cast<int>(game->Actions().size()), game->CH().Count(),
                game->SH().Count()};
    }
};

TEST_F(GameMoveTest, RefusedPlaysChangeNothingAndSayWhy) {
    const struct {
        const char* what;
        int id;
        MoveResult::Outcome outcome;
    } cases[] = {
        {"an uncovered King on a Five", 12, MoveResult::Outcome::NotContinuous},
        {"a covered card", 15, MoveResult::Outcome::NotPlayable},
        {"the top stock card", 49, MoveResult::Outcome::NotPlayable},
        {"the opening card on the waste pile", 4, MoveResult::Outcome::NotPlayable},
    };
    const Table before = Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(game->CanPlayCard(*At(c.id)));
        const MoveResult move = game->PlayCard(*At(c.id));
        EXPECT_EQ(move.outcome, c.outcome);
        EXPECT_FALSE(move.Accepted());
        EXPECT_EQ(move.card, At(c.id));
        EXPECT_EQ(move.points, 0);
        EXPECT_TRUE(Now() == before);
        EXPECT_EQ(game->CH().Peek(), At(4));
    }
}

TEST_F(GameMoveTest, PlaysScoreTheirRunUncoverAndAreRecordedADrawBreaksTheRun) {
    const MoveResult six = game->PlayCard(*At(5));
    EXPECT_EQ(six.outcome, MoveResult::Outcome::Played);
    EXPECT_EQ(six.index, 18);
    EXPECT_EQ(six.points, 100);
    EXPECT_TRUE(six.uncovered.empty()) << "position 9 is still under 19";
    EXPECT_TRUE((Now() == Table{100, 1, 1, 2, 23}));
    EXPECT_EQ(game->CH().Peek(), At(5));

    const MoveResult seven = game->PlayCard(*At(6));
    EXPECT_EQ(seven.points, 150);
    EXPECT_EQ(seven.uncovered, std::vector<Card*>{At(15)});
    EXPECT_TRUE(At(15)->Front());
    EXPECT_TRUE((Now() == Table{250, 2, 2, 3, 23}));
    EXPECT_EQ(game->Combo(), 2);

    ASSERT_TRUE(game->CanDraw());
    const MoveResult draw = game->DrawCard();
    EXPECT_EQ(draw.outcome, MoveResult::Outcome::Drawn);
    EXPECT_EQ(draw.card, At(49));
    EXPECT_EQ(draw.points, 0);
    EXPECT_TRUE(At(49)->Front());
    EXPECT_TRUE((Now() == Table{250, 3, 3, 4, 22}));
    EXPECT_EQ(game->Combo(), 0);

    // A Queen on the drawn Jack starts a new run at 100.
    EXPECT_EQ(game->PlayCard(*At(11)).points, 100);
    EXPECT_EQ(game->Scores(), 350);
}

TEST_F(GameMoveTest, AnEmptyStockRefusesTheDraw) {
    for (int i = 0; i < 23; ++i) ASSERT_EQ(game->DrawCard().outcome, MoveResult::Outcome::Drawn) << i;
    EXPECT_FALSE(game->CanDraw());
    const Table before = Now();
    const MoveResult move = game->DrawCard();
    EXPECT_EQ(move.outcome, MoveResult::Outcome::NotPlayable);
    EXPECT_EQ(move.card, nullptr);
    EXPECT_TRUE(Now() == before);
    EXPECT_EQ(before.moves, 23);
}

}  // namespace
}  // namespace tripeaks::test
