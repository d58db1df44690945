// The way of a tap through the scene, at the moments where it went wrong: keys that
// must follow the rules of their buttons, the opening card landing after play began,
// the pictures of a hint, and a running hint stopped by the next key or tap.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "flow/GameState.h"
#include "rules/HintCard.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

std::string PictureOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}

TEST(TapPath, CtrlNIsRefusedWhileTheCardsAreDealtAsTheNewGameButtonIs) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    ASSERT_TRUE(run.Until([&run] { return run.GetGame().Playing(); }, 600));
    ASSERT_FALSE(run.GetGame().CanPlay());
    const std::string deal = run.GetGame().GetInitialBrandStr();
    run.Script("key ctrl+n");
    EXPECT_EQ(run.GetGame().GetInitialBrandStr(), deal);
    EXPECT_EQ(run.Controller().CurrentStateId(), static_cast<int>(GameState::InitSendCardState));
    run.UntilPlayable();
    const GameHeap& gh = run.GetGame().GH();
    for (int i = 0; i < gh.Count(); ++i) {
        const engine::Vec3 at = gh[i]->GetNode().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, gh.Pos(i).x) << i;
        EXPECT_FLOAT_EQ(at.y, gh.Pos(i).y) << i;
    }
    // Once the cards are dealt the key acts as the button does: the new-game panel, whose
    // winnable deal begins a new game.
    run.Script("key ctrl+n\nwait 0.5");
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
    run.Script("tap WinGame\nwait 2");
    EXPECT_NE(run.GetGame().GetInitialBrandStr(), deal);
}

// Play begins a moment before the opening card lands on the waste pile; a card drawn
// in that moment must stay the top the player sees.
TEST(TapPath, ADrawBeforeTheOpeningCardLandsStaysOnTop) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    ASSERT_TRUE(run.Until([&run] { return run.GetGame().CanPlay(); }, 600));
    const CompleteHeap& ch = run.GetGame().CH();
    Card* opening = ch.Cards().front();
    run.Script("key space");
    ASSERT_EQ(ch.Count(), 2) << "the draw was taken";
    Card* drawn = ch.Peek();
    run.Frames(60);
    EXPECT_GT(drawn->GetNode().SiblingIndex(), opening->GetNode().SiblingIndex()) << "the drawn card is drawn last";
    for (const Card* card : {opening, drawn}) {
        EXPECT_FLOAT_EQ(card->GetNode().LocalPosition().x, ch.Pos().x) << card->GetId();
        EXPECT_FLOAT_EQ(card->GetNode().LocalPosition().y, ch.Pos().y) << card->GetId();
        EXPECT_TRUE(card->Front()) << card->GetId();
    }
}

// The hint button's flying card and the automatic hint's glowing card are copies of
// the hinted card (face, or back for the stock) with the glow picture over them.
TEST(TapPath, HintCardsAreCopiesOfTheHintedCardWithTheGlow) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.Data().SetFirstRoundAutoHint(true);
    run.UntilPlayable();
    Game& game = run.GetGame();
    auto shown = [&game]() -> const Card* {
        const auto& hints = game.Hints().HintActions();
        return hints.empty() ? game.SH().Peek() : &hints.front().card();
    };
    const Card* hinted = shown();
    ASSERT_NE(hinted, nullptr);
    // The automatic hint: 5 s without a touch in a new player's first game.
    run.Script("wait 5.5");
    for (const char* kind : {"automatic", "button"}) {
        SCOPED_TRACE(kind);
        const std::vector<HintCard*> running = game.HintCards().Running();
        ASSERT_EQ(running.size(), 1u);
        EXPECT_EQ(PictureOf(running.front()->LightImage()), "cardglow");
        EXPECT_EQ(PictureOf(running.front()->CardImage()), PictureOf(hinted->GetImage()));
        EXPECT_NE(PictureOf(running.front()->CardImage()), "");
        run.Script("key h\nwait 0.1");
    }
}

TEST(TapPath, HCtrlZAndATapOnTheBareTableStopARunningHintFirst) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    Game& game = run.GetGame();
    const HintCardPool& pool = game.HintCards();
    // H twice: the second stops the first chain, so one hint card shows at a time.
    run.Script("key h\nwait 0.1\nkey h");
    int most = pool.RunCount();
    for (int i = 0; i < 120; ++i) {
        run.Frames(1);
        most = std::max(most, pool.RunCount());
    }
    EXPECT_EQ(most, 1);
    UIBottomPanel* bar = run.Scene().UI().uiBottomPanel;
    // Ctrl+Z (with no move to undo) and a tap on the bare table, left of the waste pile.
    for (const char* stop : {"key ctrl+z", "tap-at 6 640"}) {
        SCOPED_TRACE(stop);
        run.Script("key h\nwait 0.1");
        ASSERT_EQ(pool.RunCount(), 1);
        const bool barShown = bar->isShow;
        run.Script(stop);
        EXPECT_EQ(pool.RunCount(), 0);
        EXPECT_FALSE(game.Hints().Hinting());
        if (std::string(stop).rfind("tap", 0) == 0) {
            EXPECT_NE(bar->isShow, barShown) << "the tap reached the table";
        }
    }
}

}  // namespace
}  // namespace tripeaks::test
