// Score, time and moves, combos, stuck detection with its panel, and undo requests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace tripeaks::test {
namespace {

class GameScoreTest : public GameFixture {
protected:
    void SetUp() override { Start(FakeDeals::Shuffled(9), 0); }
};

TEST_F(GameScoreTest, TheScoreNeverGoesBelowZero) {
    game->SetScores(-3);
    EXPECT_EQ(game->Scores(), 0);
    game->SetScores(5);
    // 5 - 10 would be -5, and the setter holds it at 0.
    game->SetScores(game->Scores() - 10);  // an undo penalty
    EXPECT_EQ(game->Scores(), 0);
    game->SetScores(5);
    // Passing ten seconds costs 10 points, more than the 5 left, so this path has to end at the
    // same floor.
    game->SetTimesSet(10.0f);  // a time deduction
    EXPECT_EQ(game->Scores(), 0);
    EXPECT_EQ(hud.scores.back(), 0);
}

TEST_F(GameScoreTest, TenPointsGoEachTimeTheClockPassesTenTwentyThirtySeconds) {
    game->SetScores(100);
    struct Step {
        float time;
        int score;
    };
    // The rows run on one clock and one score, so their order matters. They sit close to the
    // limits: 9.99 still costs nothing, exactly 10.0 already does, and 19.9 must not take the same
    // ten a second time.
    const Step steps[] = {{0.5f, 100}, {9.99f, 100}, {10.0f, 90}, {15.0f, 90}, {19.9f, 90},
                          {20.01f, 80}, {29.0f, 80}, {30.2f, 70}, {35.0f, 70}};
    for (const Step& s : steps) {
        game->SetTimesSet(s.time);
        EXPECT_EQ(game->Scores(), s.score) << "at " << s.time << " s";
    }
    EXPECT_EQ(game->Times(), 35);
    EXPECT_EQ(hud.times.back(), 35);
}

TEST_F(GameScoreTest, AClockThatJumpsTakesOneDeductionAndWaitsForTheNextTen) {
    game->SetScores(100);
    // The jump from 0 to 47 passes 10, 20, 30 and 40, yet it costs 10 points once, and the next
    // limit becomes 50 rather than 20.
    game->SetTimesSet(47.0f);
    EXPECT_EQ(game->Scores(), 90);
    game->SetTimesSet(49.9f);
    EXPECT_EQ(game->Scores(), 90);
    game->SetTimesSet(50.0f);
    EXPECT_EQ(game->Scores(), 80);
}

TEST_F(GameScoreTest, ARebuildAtThirtyFiveSecondsTakesNothingUntilForty) {
    // One real draw gives the record a move, so that the saved move count of 1 and the saved undo
    // text agree.
    Draw();
    data->SaveGame(GameInProgress{1, 35.0f, 70, game->GetUndoInfoStr(), 0, 0});
    game->DataGame();
    // The restoring deal state: moves, then time, then score.
    game->SetMoves(data->GameCurrentMove());
    // The time goes in before the score, so anything the jump to 35 seconds might take off is
    // overwritten by the stored 70. In the opposite order the player could lose points by
    // reopening the game.
    game->SetTimesSet(data->GameCurrentTime());
    game->SetScores(data->GameCurrentScore());
    EXPECT_EQ(game->Scores(), 70);
    // Half-second steps run from 35.0 to 39.5; the bound of 39.95 keeps 40.0 out of the loop for
    // the check after it.
    for (float t = 35.0f; t < 39.95f; t += 0.5f) {
        game->SetTimesSet(t);
        EXPECT_EQ(game->Scores(), 70) << t;
    }
    game->SetTimesSet(40.0f);
    EXPECT_EQ(game->Scores(), 60);
}

TEST_F(GameScoreTest, ComboCountsTheTrailingPlaysAndMaxComboTheLongestRun) {
    struct Case {
        const char* moves;  // P a play, S a draw
        int combo;
        int maxCombo;
    };
    const Case cases[] = {{"", 0, 0}, {"S", 0, 0}, {"PPSP", 1, 2}, {"PPP", 3, 3}, {"PSPPS", 0, 2}, {"SPPPSPP", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        // A replay empties the move record, so no case inherits the run of the one before it.
        game->Replay();
        for (const char* m = c.moves; *m; ++m) {
            // The actions enter the record without any card being moved, which shows that both
            // combos are read from the record alone. In PPSP the draw cuts the run: one play
            // trails it, and the longest run is the two before it.
            if (*m == 'P') game->AddAction(std::make_unique<ActionPlay>(game->Piles(), 0));
            else game->AddAction(std::make_unique<ActionStandby>(game->Piles()));
        }
        EXPECT_EQ(game->Combo(), c.combo);
        EXPECT_EQ(game->MaxCombo(), c.maxCombo);
    }
}

TEST_F(GameScoreTest, MovesAreShownOnTheTopBar) {
    Draw();
    Draw();
    EXPECT_EQ(game->Moves(), 2);
    EXPECT_EQ(hud.moves.back(), 2);
}

// Tripeaks deals on which nothing can be played once the stock is used up: the free
// cards are Fives to Sevens and the last stock card is a Jack.
class GameDeadTest : public GameFixture {
protected:
    // A card's rank is its id modulo 13 plus one, so these ids are four Fives, four Sixes and two
    // Sevens. A bottom card of 10 is a Jack, which neighbours none of them, while 7 is an Eight,
    // which a Seven may follow.
    static Deal Stuck(int bottom) { return TripeaksDeal({4, 17, 30, 43, 5, 18, 31, 44, 6, 19}, bottom, 23); }
    void DrawAll() {
        while (game->SH().Count() > 0) Draw();
        // The hints are refreshed after the last draw so that the list the tests read belongs to
        // the final table.
        game->UpdateHints();
    }
};

TEST_F(GameDeadTest, DeadOnlyWithNoPlayAndTheStockUsedUp) {
    Start(Stuck(10), 0);
    game->UpdateHints();
    ASSERT_TRUE(game->Hints().HintActions().empty());
    EXPECT_FALSE(game->IsDead()) << "the stock still has cards";
    DrawAll();
    ASSERT_TRUE(game->Hints().HintActions().empty()) << "the deal is not stuck as meant";
    EXPECT_TRUE(game->IsDead());
    game->SetPlaying(false);
    EXPECT_FALSE(game->IsDead()) << "a won game is not stuck";

    Start(Stuck(7), 0);  // the last stock card is an Eight: a Seven may follow it
    DrawAll();
    EXPECT_FALSE(game->Hints().HintActions().empty());
    EXPECT_FALSE(game->IsDead()) << "a play is possible";
}

TEST_F(GameDeadTest, TheStuckPanelOpensOnceOneAndAHalfSecondsAfterGettingStuck) {
    Start(Stuck(10), 0);
    DrawAll();
    ASSERT_TRUE(game->IsDead());
    Idle(1.4f);
    EXPECT_EQ(panels.stuckPanels, 0);
    // 1.4 + 0.15 gives 1.55 seconds, just past the delay of one and a half.
    Idle(0.15f);
    EXPECT_EQ(panels.stuckPanels, 1);
    EXPECT_TRUE(data->IsShowDeadPanel());
    // Even with a fresh timer and twice the delay, the panel must stay away once it has been
    // shown.
    game->ResetDeadTimer();
    Idle(3.0f);
    EXPECT_EQ(panels.stuckPanels, 1) << "once per game";
}

TEST_F(GameDeadTest, TheStuckTimerWaitsWhileAPanelIsOpenAndRestartsWithAStop) {
    Start(Stuck(10), 0);
    DrawAll();
    panels.open = true;
    Idle(3.0f);
    EXPECT_EQ(panels.stuckPanels, 0);
    panels.open = false;
    Idle(1.0f);
    game->StopHint();  // a touch
    // Two seconds have now passed since the panel closed, enough to open the stuck panel had the
    // touch not restarted the count. The next 0.6 brings the time since the touch to 1.6.
    Idle(1.0f);
    EXPECT_EQ(panels.stuckPanels, 0);
    Idle(0.6f);
    EXPECT_EQ(panels.stuckPanels, 1);
}

TEST_F(GameScoreTest, UndoAsksTheControllerOnlyWhenThereIsAMoveAndThePlayerMayAct) {
    game->Undo();
    EXPECT_EQ(controller.undos, 0) << "no move yet";
    Draw();
    // With a move now recorded, the refused undo can only come from the player not being allowed
    // to act.
    game->SetCanPlay(false);
    game->Undo();
    EXPECT_EQ(controller.undos, 0) << "not in the player state";
    game->SetCanPlay(true);
    game->Undo();
    EXPECT_EQ(controller.undos, 1);
    EXPECT_EQ(game->UndoCount(), 1);
}

}  // namespace
}  // namespace tripeaks::test
