// The table's feedback in a running game: each play's points rise from the played card
// as the game core scored them, the run counter shows from the second play in a row and
// fades at the draw, and on every frame of it nothing covers a card that can be played.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/ui/RectLayout.h"
#include "flow/TableFocus.h"
#include "ui/UIMoveFeedback.h"

namespace tripeaks::test {
namespace {

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every shown label and the counter against every uncovered tableau card and the stock's
// top card, on screen; the first overlap found, or empty.
std::string Covering(const Game& game, const UIMoveFeedback& feedback) {
    std::vector<const engine::Node*> shown = feedback.PointsNodes();
    if (!feedback.ComboShown().empty()) shown.push_back(feedback.ComboNode());
    std::vector<const Card*> playable(game.GH().CanMove().begin(), game.GH().CanMove().end());
    if (game.SH().Count() > 0) playable.push_back(game.SH().Peek());
    for (const engine::Node* node : shown) {
        const engine::Rect box = engine::RectLayout::ScreenBounds(*node);
        for (const Card* card : playable)
            if (Meet(box, engine::RectLayout::ScreenBounds(card->GetNode()))) {
                const engine::Rect c = engine::RectLayout::ScreenBounds(card->GetNode());
                return node->Name() + " at " + std::to_string(box.x) + "," + std::to_string(box.y) + " " +
                       std::to_string(box.width) + "x" + std::to_string(box.height) + " over card " +
                       std::to_string(card->GetId()) + " at " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                       std::to_string(c.width) + "x" + std::to_string(c.height);
            }
    }
    return {};
}

// Runs `frames` frames and fails on the first frame where the feedback covers a card.
void WatchFrames(GameRun& run, int frames) {
    for (int i = 0; i < frames; ++i) {
        run.Frames(1);
        const std::string covering = Covering(run.GetGame(), run.Scene().MoveFeedback());
        ASSERT_EQ(covering, "") << "frame " << i;
    }
}

// Moves the keyboard's focus with Shift until it rests on a card that can be played.
bool FocusPlayableCard(GameRun& run) {
    const TableFocus& focus = run.Scene().KeyFocus();
    for (const char* key : {"shift+right", "shift+right", "shift+left", "shift+left", "shift+left", "shift+up",
                            "shift+up", "shift+right", "shift+right", "shift+right", "shift+right"}) {
        if (focus.FocusedCard() && run.GetGame().CanPlayCard(*focus.FocusedCard())) return true;
        run.Script(std::string("key ") + key);
    }
    return focus.FocusedCard() && run.GetGame().CanPlayCard(*focus.FocusedCard());
}

TEST(MoveFeedback, ShowsEachPlaysPointsAndTheRunAndCoversNoPlayableCard) {
    for (const char* size : {"720x1280", "1920x1080"}) {
        SCOPED_TRACE(size);
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 3);
        run.Script(std::string("resize ") + size);
        run.UntilPlayable();
        Game& game = run.GetGame();
        UIMoveFeedback& feedback = run.Scene().MoveFeedback();
        // A run of plays: each shows its own points, the counter from the second one.
        int played = 0;
        for (; played < 3 && FocusPlayableCard(run); ++played) {
            const int before = game.Scores();
            run.Script("key enter");
            ASSERT_EQ(game.Moves(), played + 1);
            ASSERT_FALSE(feedback.PointsShown().empty());
            EXPECT_EQ(feedback.PointsShown().back(), "+" + std::to_string(game.Scores() - before));
            EXPECT_EQ(feedback.PointsShown().back(), "+" + std::to_string(100 + 50 * played))
                << "100 points and 50 more for each play before it in the run";
            EXPECT_EQ(feedback.ComboShown(), played == 0 ? "" : "Combo ×" + std::to_string(played + 1));
            WatchFrames(run, 20);
        }
        ASSERT_GE(played, 2) << "this deal opens with a run of at least two plays";
        // The draw ends the run: the counter fades; the points already shown rise on.
        run.Script("key d");
        EXPECT_EQ(feedback.ComboShown(), "");
        WatchFrames(run, 60);
        EXPECT_TRUE(feedback.PointsShown().empty()) << "the points are gone after their rise";
        EXPECT_FALSE(feedback.ComboNode()->ActiveInHierarchy()) << "the counter has faded away";
    }
}

TEST(MoveFeedback, AnUndoBringsBackTheRunItLeft) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    UIMoveFeedback& feedback = run.Scene().MoveFeedback();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FocusPlayableCard(run));
        run.Script("key enter\nwait 0.8");
    }
    ASSERT_EQ(feedback.ComboValue(), 2);
    run.Script("key d\nwait 0.8");
    EXPECT_EQ(feedback.ComboValue(), 0);
    // Taking the draw back restores the run of two; taking a play back ends it.
    run.Script("key u\nwait 0.8");
    EXPECT_EQ(feedback.ComboShown(), "Combo ×2");
    run.Script("key u\nwait 0.8");
    EXPECT_EQ(feedback.ComboShown(), "");
    EXPECT_EQ(run.GetGame().Combo(), 1);
}

}  // namespace
}  // namespace tripeaks::test
