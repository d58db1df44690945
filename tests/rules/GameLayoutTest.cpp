// Fitting the table to the screen: the portrait heights, the landscape shrink and
// shift per layout, and the game core's refit on a layout change.

#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "rules/GameTableFit.h"
#include "rules/HintCardPool.h"

namespace tripeaks::test {
namespace {

TEST(GameTableFitTest, PortraitPutsNarrowScreensHigherUpFromSevenToTenExactly) {
    struct Case {
        float w, h, k;
    };
    // The first two cases have a width-to-height ratio of exactly 0.7 and still count as narrow,
    // while 0.71 already takes the higher factor. 1080 by 1920 puts the origin at 422.4, and 1536
    // by 2048 at 819.2.
    const Case cases[] = {{700, 1000, 0.22f}, {1260, 1800, 0.22f}, {1080, 1920, 0.22f},
                          {710, 1000, 0.40f}, {1536, 2048, 0.40f}};
    for (const Case& c : cases) {
        const auto fit = GameTableFit::Compute(c.w, c.h, 1080, 1920, 0, false);
        EXPECT_FLOAT_EQ(fit.origin.y, c.h * c.k) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(fit.origin.x, 0.0f);
        EXPECT_FLOAT_EQ(fit.width, c.w);
        EXPECT_FLOAT_EQ(fit.stockShare, 0.46f);
    }
}

TEST(GameTableFitTest, LandscapeShrinksFromSquareToEachLayoutsLimit) {
    // r is the width-to-height ratio left for the table. d is the divisor that sets the table's
    // width from the screen height, and e is the share of that height by which the table is
    // lowered.
    struct Case {
        int layout;
        float r;
        float d, e;
    };
    const Case cases[] = {
        // r <= 1: the square ratio and the full shift.
        {0, 0.9f, 0.85f, 0.15f}, {1, 1.0f, 0.85f, 0.05f}, {2, 0.5f, 0.85f, 0.025f}, {3, 1.0f, 0.85f, 0.1f},
        // r >= 1 + s: the layout's limit, no shift for Tripeaks and Flowers.
        {0, 1.6f, 0.5f, 0.0f}, {1, 1.4f, 0.6f, 0.05f}, {2, 1.2f, 0.7f, 0.025f}, {3, 1.25f, 0.68f, 0.0f},
        {0, 3.0f, 0.5f, 0.0f}, {3, 2.0f, 0.68f, 0.0f},
        // Half way.
        {0, 1.3f, 0.675f, 0.075f}, {3, 1.125f, 0.765f, 0.05f},
        // An unknown layout.
        {7, 1.5f, 0.85f, 0.0f},
    };
    // Between r = 1 and the layout's limit both values move in a straight line. Tripeaks reaches
    // its limit at 1.6, so r = 1.3 is half way: d is (0.85 + 0.5) / 2 = 0.675 and e is 0.15 / 2 =
    // 0.075.
    for (const Case& c : cases) {
        const engine::Vec2 de = GameTableFit::LandscapeRatio(c.layout, c.r);
        EXPECT_NEAR(de.x, c.d, 1e-5f) << "layout " << c.layout << " r " << c.r;
        EXPECT_NEAR(de.y, c.e, 1e-5f) << "layout " << c.layout << " r " << c.r;
    }
}

TEST(GameTableFitTest, LandscapeKeepsASideStripAndMirrorsItForLeftHands) {
    const float W = 2400, H = 1080, uw = 1920, uh = 1080;
    const auto right = GameTableFit::Compute(W, H, uw, uh, 0, false);
    const auto left = GameTableFit::Compute(W, H, uw, uh, 0, true);
    // With these numbers the strip is 250 wide and r is about 1.99, past the Tripeaks limit, so d
    // is 0.5 and e is 0. The origin is then 125 to the left or right and 450 up, the width is 1704
    // - 250 = 1454, and the stock share is 0.359375.
    const float strip = 200.0f / uw * W;
    const float r = (1.0f - 200.0f / uw) * W / H;
    const engine::Vec2 de = GameTableFit::LandscapeRatio(0, r);
    EXPECT_FLOAT_EQ(right.origin.x, -strip / 2);
    EXPECT_FLOAT_EQ(left.origin.x, strip / 2);
    EXPECT_FLOAT_EQ(right.origin.y, (0.5f - 90.0f / uh - de.y) * H);
    EXPECT_FLOAT_EQ(right.width, (1.0f - 228.0f / uh) / de.x * H - strip);
    EXPECT_FLOAT_EQ(right.stockShare, 0.5f - 270.0f / uw);
}

class GameLayoutTest : public GameFixture {
protected:
    // Sets the screen and the panel size but does not refit the table itself; the tests do that
    // afterwards through OnLayoutChange or CurrentLayout(2). The scale is read after the new
    // screen size is set.
    void Landscape(float w, float h) {
        // The canvas is the screen in layer units of the landscape layout.
        adaptive->SetScreenSize(w, h);
        const float scale = adaptive->Scale(2);
        panels.width = w / scale;
        panels.height = h / scale;
    }
};

TEST_F(GameLayoutTest, ResetPosFitsTheTableauWasteAndStockAndResizesTheCards) {
    Start(FakeDeals::Shuffled(2), 0);
    // Portrait 1080 x 1920 (9:16, narrow): the tableau's origin at 0.22 H, full width.
    EXPECT_FLOAT_EQ(game->GH().Position().y, 1920.0f * 0.22f);
    // The full width is shared out as 10.55 card widths, and the height follows from the 140 to
    // 220 card shape: about 102.37 by 160.87 here.
    EXPECT_NEAR(game->CardSize().x, 1080.0f / 10.55f, 1e-3f);
    EXPECT_NEAR(game->CardSize().y, 1080.0f / 10.55f / 140.0f * 220.0f, 1e-3f);
    EXPECT_FLOAT_EQ(game->CH().Pos().x, 0.0f);
    EXPECT_LT(game->SH().Position().x, game->CH().Pos().x) << "right-handed: stock left of the waste pile";
    EXPECT_FLOAT_EQ(At(0)->GetNode().Rect().size.x, game->CardSize().x);

    // The hand setting is followed by an explicit ResetPos, after which the stock must have
    // changed sides of the waste pile.
    data->SetSettingLeftHandMode(true);
    game->ResetPos();
    EXPECT_GT(game->SH().Position().x, game->CH().Pos().x);
}

TEST_F(GameLayoutTest, EveryLayoutFitsOnLandscapeScreensFromSquareToVeryWide) {
    const engine::Vec2 screens[] = {{1920, 1080}, {2400, 1080}, {1440, 1080}, {1280, 1024}, {2960, 1440}};
    for (int layout = 0; layout < 4; ++layout) {
        for (const engine::Vec2 s : screens) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << " at " << s.x << "x" << s.y);
            Landscape(s.x, s.y);
            Start(FakeDeals::Shuffled(3), layout);
            game->OnLayoutChange(2, 1.0f);
            const engine::Vec2 card = game->CardSize();
            for (int i = 0; i < game->GH().Count(); ++i) {
                const engine::Vec3 p = game->GH().Pos(i);
                // Positions are card centres measured from the middle of the screen, so half a
                // card is added before comparing with half the screen.
                EXPECT_LE(std::abs(p.x) + card.x / 2, s.x / 2) << "position " << i;
                EXPECT_LE(p.y + card.y / 2, s.y / 2) << "position " << i;
                EXPECT_GE(p.y - card.y / 2, -s.y / 2) << "position " << i;
            }
            const engine::Vec3 waste = game->CH().Pos();
            EXPECT_GE(waste.y - card.y / 2, -s.y / 2);
            for (int i = 0; i <= game->SH().Index(); ++i)
                EXPECT_LE(std::abs(game->SH().Pos(i).x) + card.x / 2, s.x / 2) << "stock " << i;
        }
    }
}

TEST_F(GameLayoutTest, ALayoutChangeRefitsFinishesCardMovesAndStopsHints) {
    Start(FakeDeals::Shuffled(6), 0);
    // The piles are put in place at once, so that the card drawn next is the one still moving when
    // the layout changes.
    game->GH().ResetCardPos();
    game->SH().ResetCardPos(0.0f, false, {});
    game->CH().ResetCardPos();
    Draw();  // the drawn card is on its way to the waste pile
    game->HintCards().GetHintCard();
    Landscape(1920, 1080);
    // The change goes through the adaptive controller and not straight to the game, which also
    // exercises the link between them. No frame runs before the checks, so the refit, the end of
    // the card's move and the stopping of hints must all happen within this call.
    adaptive->CurrentLayout(2);
    EXPECT_EQ(game->HintCards().RunCount(), 0);
    const Card* drawn = game->CH().Peek();
    EXPECT_FLOAT_EQ(drawn->GetNode().LocalPosition().x, game->CH().Pos().x);
    EXPECT_FLOAT_EQ(drawn->GetNode().LocalPosition().y, game->CH().Pos().y);
    for (int i = 0; i < game->GH().Count(); ++i) {
        const engine::Vec3 p = game->GH()[i]->GetNode().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, game->GH().Pos(i).x) << i;
        EXPECT_FLOAT_EQ(p.y, game->GH().Pos(i).y) << i;
    }
    // The top stock card sits at the pile's own origin, so its x is compared with Position() and
    // not with an offset.
    const Card* top = game->SH().Peek();
    EXPECT_FLOAT_EQ(top->GetNode().LocalPosition().x, game->SH().Position().x);
}

TEST_F(GameLayoutTest, ATableWhoseAdaptiveLayoutIsGoneFitsTheScreenAsItStands) {
    Start(FakeDeals::Shuffled(6), 0);
    const engine::Vec2 before = game->CardSize();
    adaptive->GetNode().Destroy();
    // The fixture's raw pointer would dangle once the node is gone, so it is cleared along with
    // it.
    adaptive = nullptr;
    Frames(1);
    // The layout pinned by Start still applies, so the new game is Tripeaks again and its card
    // size can be compared with the earlier one.
    game->NewWinGame();
    game->ResetPos();
    // These are loose bounds, not an exact size: they rule out a zero, negative, infinite or NaN
    // width and one more than double the earlier width.
    EXPECT_GT(game->CardSize().x, 0.0f);
    EXPECT_LE(game->CardSize().x, before.x * 2.0f);
}

}  // namespace
}  // namespace tripeaks::test
