// The stored themes reach the table at start: background, card back and face set as
// the player chose them, the landscape picture after a turn to landscape, and the
// player's own pictures (or a refusal of a file that is not a picture).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "GameRun.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/ResoucesManager.h"
#include "ui/UIBackgroud.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

std::string ShownSprite(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "(none)";
}

const engine::Image* CardImage(const Card& card) {
    const engine::Node* node = card.GetNode().FindChild("image");
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

// One face-up and one face-down card of the dealt table.
void ExpectCards(GameRun& run, const std::string& frontPrefix, const std::string& back) {
    int up = 0, down = 0;
    for (Card* card : run.GetGame().AllCards()) {
        if (card->Front()) {
            EXPECT_EQ(ShownSprite(CardImage(*card)), frontPrefix + std::to_string(card->GetId()));
            ++up;
        } else {
            EXPECT_EQ(ShownSprite(CardImage(*card)), back);
            ++down;
        }
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
}

TEST(ThemeStart, TheStoredBackgroundBackAndFaceSetShowOnTheTableInBothOrientations) {
    testsupport::TempDir dir;
    {
        GameRun first(dir.Path());
        first.UntilPlayable();
        first.Data().SetSettingBG(3);
        first.Data().SetSettingCardBack(4);
        first.Data().SetSettingCardFront(2);
    }
    GameRun run(dir.Path());
    run.UntilPlayable();
    UIBackgroud& background = run.Scene().Background();
    EXPECT_EQ(background.bgIndex, 3);
    EXPECT_EQ(ShownSprite(background.GetNode().GetComponent<engine::Image>()), "bg3");
    ExpectCards(run, "2_", "cardback4");
    // Cards 540 px screens draw are far below half the art's width.
    EXPECT_TRUE(run.Scene().Resources().IsCardFrontHalf(2));

    run.Script("resize 1920x1080\nframes 30\n");
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(ShownSprite(background.GetNode().GetComponent<engine::Image>()), "bg3L");
    // The picture covers the landscape screen.
    const engine::Vec2 size = background.GetNode().Rect().size;
    EXPECT_GE(size.x, 1920.0f);
    EXPECT_GE(size.y, 1080.0f);
    ExpectCards(run, "2_", "cardback4");
}

TEST(ThemeStart, OwnPicturesAreTakenAtStartAndAFileThatIsNoPictureIsRefusedWithOneLine) {
    testsupport::TempDir dir;
    {
        GameRun first(dir.Path());
        first.UntilPlayable(600, false);
        first.Data().SetSettingBG(6);        // the own background's place
        first.Data().SetSettingCardBack(6);  // the own back's place
    }
    const std::filesystem::path files = dir.Path() / "files";
    std::filesystem::create_directories(files);
    // A wide own background and a card back that is only text.
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(wide, nullptr, SDL_MapRGBA(wide->format, 200, 40, 40, 255));
    IMG_SavePNG(wide, (files / ResoucesManager::USER_BG).string().c_str());
    SDL_FreeSurface(wide);
    std::ofstream(files / ResoucesManager::USER_CB) << "<svg>not a picture</svg>";

    testsupport::LogCapture log;
    GameRun run(dir.Path());
    run.UntilPlayable();
    ResoucesManager& res = run.Scene().Resources();
    EXPECT_EQ(log.CountError("LoadImage>>>www.error:Picture import: not a PNG or JPEG file"), 1);
    ASSERT_EQ(res.BgSpritesCount(), 7);
    EXPECT_EQ(res.CardBackCount(), 6);
    // The own background is shown, squeezed into the tall shape.
    UIBackgroud& background = run.Scene().Background();
    EXPECT_EQ(background.bgIndex, 6);
    ASSERT_NE(background.GetNode().GetComponent<engine::Image>()->GetSprite(), nullptr);
    EXPECT_EQ(background.GetNode().GetComponent<engine::Image>()->GetSprite()->Size(), (engine::Vec2{80, 120}));
    // The stored own back has no picture: back 0 instead, said once.
    EXPECT_EQ(log.CountError("The card back is out of range: 6"), 1);
    ExpectCards(run, "0_", "cardback0");
}

}  // namespace
}  // namespace tripeaks::test

namespace tripeaks::test {
namespace {

// A touch going down on the bare table (here below the piles) hides the bottom bar,
// the next one brings it back, and a running hint stops.
TEST(ThemeStart, ATouchOnTheBareTableTogglesTheBottomBarAndStopsTheHint) {
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    UIBottomPanel* bar = run.Scene().UI().uiBottomPanel;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isShow);
    run.GetGame().Hint();
    ASSERT_TRUE(run.GetGame().Hints().Hinting());
    run.Script("tap-at 270 700\nwait 0.5\n");
    ASSERT_EQ(run.failure, "");
    EXPECT_FALSE(bar->isShow);
    EXPECT_FALSE(run.GetGame().Hints().Hinting());
    run.Script("tap-at 270 700\nwait 0.5\n");
    EXPECT_TRUE(bar->isShow);
}

}  // namespace
}  // namespace tripeaks::test
