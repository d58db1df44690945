// Hints: the possible plays in their order, the hint button's flights, the stock and
// stuck fallbacks, the automatic hint's thresholds and cycle, the shake after a draw,
// stopping, and the reuse of hint cards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/tween/Tween.h"
#include "rules/HintCardPool.h"

namespace tripeaks::test {
namespace {

class HintTest : public GameFixture {
protected:
    // Both automatic hint switches start off, so idle time brings up a hint only in tests that
    // turn one of them on.
    void SetUp() override {
        data->SetFirstRoundAutoHint(false);
        data->SetSettingAutoHint(false);
    }

    // A Tripeaks deal whose free cards at positions 27 and 19 are Sixes and whose
    // opening card is a Five: exactly those two may be played; the others are Kings
    // and Queens. The stock's last card is a Jack.
    static Deal TwoPlays() {
        // Positions 18..27; Sixes are ids 5 and 18.
        return TripeaksDeal({11, 18, 12, 24, 25, 37, 38, 50, 51, 5}, 10, 4);
    }
    // Nothing to play: the free cards are Fives to Sevens on a Jack.
    static Deal NoPlay() { return TripeaksDeal({4, 17, 30, 43, 5, 18, 31, 44, 6, 19}, 10, 23); }

    // Turns the running hint cards into picture names, in the pool's order, so a test can compare
    // the whole list at once. "front 0 5" is the face of card 5, "back 0" a card back.
    std::vector<std::string> RunningShows() const {
        std::vector<std::string> out;
        for (HintCard* card : game->HintCards().Running()) out.push_back(Shows(*card));
        return out;
    }
};

// Position 27 comes before 19: the plays keep the order of the free cards and are not sorted by
// position. The hint tests below rely on this when they expect card 5 before card 18.
TEST_F(HintTest, PossiblePlaysFollowTheFreeCardsOrder) {
    Start(TwoPlays(), 0);
    ASSERT_EQ(game->Hints().HintActions().size(), 2u);
    EXPECT_EQ(game->GH().GetIndex(&game->Hints().HintActions()[0].card()), 27);
    EXPECT_EQ(game->GH().GetIndex(&game->Hints().HintActions()[1].card()), 19);
}

TEST_F(HintTest, TheHintButtonFliesEachPlayOnceInTurnWithTheCaption) {
    Start(TwoPlays(), 0);
    game->Hint();
    EXPECT_TRUE(game->Hints().Hinting());
    EXPECT_FLOAT_EQ(textCg->Alpha(), 1.0f);
    EXPECT_FALSE(hintText->GetText().empty());
    EXPECT_EQ(RunningShows(), (std::vector<std::string>{"front 0 5"}));
    const HintCard* first = game->HintCards().Running().front();
    EXPECT_FLOAT_EQ(first->GetNode().LocalPosition().x, At(5)->GetNode().LocalPosition().x);

    // Just longer than one flight: the first card has landed and the second play is in the air.
    // The same wait again ends the chain, which does not start over.
    Seconds(0.52f);
    EXPECT_EQ(RunningShows(), (std::vector<std::string>{"front 0 18"}));
    Seconds(0.52f);
    EXPECT_TRUE(RunningShows().empty());
    EXPECT_FALSE(game->Hints().Hinting());
    EXPECT_FLOAT_EQ(textCg->Alpha(), 0.0f);
    EXPECT_EQ(hintText->GetText(), "");
    // The count goes up once per press, not once per flight: two cards flew here.
    EXPECT_EQ(game->HintCount(), 1);
    EXPECT_EQ(game->HintCards().IdleCount(), 1) << "the one hint card was reused";
}

TEST_F(HintTest, WithNoPlayTheStocksTopCardFliesBackUp) {
    Start(NoPlay(), 0);
    game->Hint();
    // The flight from the stock runs without the hinting state that accompanies a flight of
    // playable cards.
    EXPECT_FALSE(game->Hints().Hinting());
    ASSERT_EQ(RunningShows(), (std::vector<std::string>{"back 0"}));
    // The pointer is taken while the card is running. After landing its node is inactive but keeps
    // its last position, so the end of the flight can still be checked against the waste pile.
    HintCard* card = game->HintCards().Running().front();
    EXPECT_FLOAT_EQ(card->GetNode().LocalPosition().x, game->SH().Peek()->GetNode().LocalPosition().x);
    Seconds(0.52f);
    EXPECT_FLOAT_EQ(card->GetNode().LocalPosition().x, game->CH().Pos().x);
    EXPECT_FALSE(card->GetNode().ActiveSelf());
    EXPECT_EQ(panels.stuckPanels, 0);
}

TEST_F(HintTest, WithNoPlayAndNoStockTheStuckPanelOpens) {
    Start(NoPlay(), 0);
    while (game->SH().Count() > 0) Draw();
    game->Hint();
    EXPECT_EQ(panels.stuckPanels, 1);
    EXPECT_TRUE(data->IsShowDeadPanel());
    // The press counts as a hint even though it opened the panel and no card flew.
    EXPECT_EQ(game->HintCount(), 1);
    EXPECT_TRUE(RunningShows().empty());
}

TEST_F(HintTest, TheHintButtonDoesNothingUnlessThePlayerMayAct) {
    Start(TwoPlays(), 0);
    // The two conditions are tested one at a time: CanPlay is turned on again before playing is
    // turned off, so each refused press has a single cause. Refused presses do not raise the
    // count.
    game->SetCanPlay(false);
    game->Hint();
    game->SetCanPlay(true);
    game->SetPlaying(false);
    game->Hint();
    EXPECT_EQ(game->HintCount(), 0);
    EXPECT_TRUE(RunningShows().empty());
}

// One row of the threshold test: the two switches, the expected delay, and whether Hinting() is
// expected to be true once the glow is running.
struct AutoCase {
    const char* name;
    bool firstRound;
    bool setting;
    float start;  // seconds of idling before the hint fires; 0 = never
    bool caption;
};

TEST_F(HintTest, TheAutomaticHintFiresAfterItsThreshold) {
    const AutoCase cases[] = {
        {"first round, setting off", true, false, 5.0f, false},
        {"first round, setting on", true, true, 5.0f, false},
        {"later, setting on", false, true, 15.0f, true},
        {"later, setting off", false, false, 0.0f, false},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(TwoPlays(), 0);
        data->SetFirstRoundAutoHint(c.firstRound);
        data->SetSettingAutoHint(c.setting);
        // Starts a new idle period, so the time is measured from here with the switches just set.
        game->StopHint();
        // A row that never fires is watched for about 20 seconds, well past the longest threshold
        // of 15. For the others the two waits straddle the threshold: nothing at 4.9, a hint by
        // 5.1.
        const float start = c.start > 0 ? c.start : 20.0f;
        Idle(start - 0.1f);
        EXPECT_TRUE(RunningShows().empty());
        Idle(0.2f);
        if (c.start > 0) {
            EXPECT_EQ(RunningShows(), (std::vector<std::string>{"front 0 5"}));
            EXPECT_EQ(game->Hints().Hinting(), c.caption);
            // Once fired, the timer is parked at 99, outside both firing windows (5..6 and
            // 15..16), so further idling does not fire the hint anew.
            EXPECT_FLOAT_EQ(game->Hints().AutoHintTimer(), 99.0f);
        } else {
            EXPECT_TRUE(RunningShows().empty());
        }
        game->StopHint();
    }
}

// The hint fires only while the idle time lies in a window one second wide. From 4.9 a frame of
// 1.2 lands on 6.1 and misses it; a frame of 0.5 lands on 5.4 and hits it.
TEST_F(HintTest, AFrameThatJumpsPastTheWindowSkipsTheHintUntilTheNextStop) {
    struct Case {
        bool firstRound;
        float before;  // idle seconds in small frames
        float jump;    // one long frame
        bool fires;    // whether the hint comes before the next stop
    };
    const Case cases[] = {
        {true, 4.9f, 1.2f, false},    // 6.1: past 5..6
        {true, 4.9f, 0.5f, true},     // 5.4: inside the window, fires on the next frame
        {false, 14.9f, 1.2f, false},  // 16.1: past 15..16
        {false, 14.9f, 0.6f, true},   // 15.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.jump);
        Start(TwoPlays(), 0);
        data->SetFirstRoundAutoHint(c.firstRound);
        // Exactly one switch is on in each row, so only one of the two windows is in play.
        data->SetSettingAutoHint(!c.firstRound);
        game->StopHint();
        Idle(c.before);
        Tick(c.jump);
        // Gives the hint time to fire after the jump, yet is shorter than the three seconds of one
        // glow, so a row that fires still shows a single card.
        Idle(1.0f);
        EXPECT_EQ(RunningShows().size(), c.fires ? 1u : 0u);
        game->StopHint();
        Idle((c.firstRound ? 5.0f : 15.0f) + 0.1f);
        EXPECT_EQ(RunningShows().size(), 1u) << "a stop starts a new idle period";
        game->StopHint();
    }
}

TEST_F(HintTest, TheAutomaticHintCyclesThroughThePlaysThreeSecondsEach) {
    Start(TwoPlays(), 0);
    data->SetSettingAutoHint(true);
    game->StopHint();
    // The first glow starts at about 15 seconds, so the changes fall near 18 and 21. The waits
    // below reach 17.95 (still card 5), 18.15 (card 18) and 21.15 (card 5 again).
    Idle(15.05f);
    ASSERT_EQ(RunningShows(), (std::vector<std::string>{"front 0 5"}));
    Idle(2.9f);
    EXPECT_EQ(RunningShows(), (std::vector<std::string>{"front 0 5"}));
    Idle(0.2f);
    EXPECT_EQ(RunningShows(), (std::vector<std::string>{"front 0 18"}));
    Idle(3.0f);
    EXPECT_EQ(RunningShows(), (std::vector<std::string>{"front 0 5"})) << "round again";
}

TEST_F(HintTest, WithNoPlayTheStockGlowsUntilStoppedAndWithNoStockNothingGlows) {
    Start(NoPlay(), 0);
    data->SetFirstRoundAutoHint(true);
    game->StopHint();
    Idle(5.1f);
    ASSERT_EQ(RunningShows(), (std::vector<std::string>{"back 0"}));
    // Far longer than one three-second glow: the same card back is still showing, so only the stop
    // below ends it.
    Idle(10.0f);
    EXPECT_EQ(RunningShows(), (std::vector<std::string>{"back 0"}));
    game->StopHint();
    EXPECT_TRUE(RunningShows().empty());

    while (game->SH().Count() > 0) Draw();
    data->SetIsShowDeadPanel(true);  // keep the stuck panel out of the way
    game->StopHint();
    // Passes the five-second threshold of the first round, so a glow would have shown by now if
    // there were anything to point at.
    Idle(6.0f);
    EXPECT_TRUE(RunningShows().empty());
}

TEST_F(HintTest, StoppingKillsGlowsAndFlightsWithoutTheirCompletions) {
    Start(TwoPlays(), 0);
    data->SetSettingAutoHint(true);
    game->StopHint();
    // One second into the first glow, with the caption up.
    Idle(16.0f);
    ASSERT_TRUE(game->Hints().Hinting());
    game->StopHint();
    EXPECT_FALSE(game->Hints().Hinting());
    EXPECT_FLOAT_EQ(textCg->Alpha(), 0.0f);
    EXPECT_EQ(game->HintCards().RunCount(), 0);
    EXPECT_EQ(engine::Tween::Complete("Hint"), 0) << "no hint tween is left running";
    // Longer than a glow, so a surviving chain would have moved on to the next play, but short of
    // the 15 seconds after which a new automatic hint would be due.
    Idle(8.0f);
    EXPECT_TRUE(RunningShows().empty()) << "the glow chain did not go on";

    game->Hint();
    game->StopHint();
    // Long enough for both flights of the button's chain, had the stop left it running.
    Seconds(2.0f);
    EXPECT_TRUE(RunningShows().empty()) << "the flight chain did not go on";
    // The hint cards share their parent with other nodes, so children without a HintCard are
    // passed over. The light must be back at full alpha, or a reused card would start out partly
    // faded.
    for (int i = 0; i < static_cast<int>(game->GameFront()->ChildCount()); ++i) {
        if (auto* card = game->GameFront()->Child(static_cast<std::size_t>(i))->GetComponent<HintCard>()) {
            EXPECT_FALSE(card->GetNode().ActiveSelf());
            EXPECT_FLOAT_EQ(card->LightImage()->Alpha(), 1.0f);
        }
    }
}

TEST_F(HintTest, ATouchOnACardStopsTheHints) {
    Start(TwoPlays(), 0);
    game->Hint();
    engine::PointerEvent event;
    // Card 30 is neither of the two plays, so it is the touch itself that ends the hint and not a
    // move.
    At(30)->OnPointerDown(event);
    EXPECT_FALSE(game->Hints().Hinting());
    EXPECT_TRUE(RunningShows().empty());
}

TEST_F(HintTest, ADrawAfterMissedPlaysShakesExactlyThoseCards) {
    Start(TwoPlays(), 0);
    // Puts the cards on their slots first, so that any offset measured below comes from the shake.
    game->GH().ResetCardPos();
    const engine::Vec3 slot27 = game->GH().Pos(27);
    const engine::Vec3 slot20 = game->GH().Pos(20);
    game->HintSH2GH();
    // A few frames in, the shaking cards are off their slots. Position 20 holds a King, which does
    // not go on the Five, so it must stay put.
    Frames(3);
    EXPECT_NE(game->GH()[27]->GetNode().LocalPosition().x, slot27.x);
    EXPECT_NE(game->GH()[19]->GetNode().LocalPosition().x, game->GH().Pos(19).x);
    EXPECT_FLOAT_EQ(game->GH()[20]->GetNode().LocalPosition().x, slot20.x);
    Seconds(2.0f * game->Timings().rotate + 0.1f);
    EXPECT_FLOAT_EQ(game->GH()[27]->GetNode().LocalPosition().x, slot27.x);
}

TEST_F(HintTest, HintCardsAreReusedAndCoverTheCardTheyCopy) {
    Start(TwoPlays(), 0);
    HintCardPool& pool = game->HintCards();
    HintCard& a = pool.GetHintCard();
    HintCard& b = pool.GetHintCard();
    EXPECT_NE(&a, &b);
    a.Clone(*At(5), false);
    // The scale is the table's card width over the hint card's own width, which makes the copy as
    // wide as the card beneath it.
    EXPECT_FLOAT_EQ(a.GetNode().LocalScale().x, game->CardSize().x / HintCard::kWidth);
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    pool.Recycle();
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.RunCount(), 0);
    HintCard& again = pool.GetHintCard();
    // Either card will do: the test does not fix the order in which idle cards are handed out.
    EXPECT_TRUE(&again == &a || &again == &b);
    EXPECT_EQ(pool.IdleCount(), 1);
}

}  // namespace
}  // namespace tripeaks::test
