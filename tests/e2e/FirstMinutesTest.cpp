// A new player's first minutes, through the real input path: the bottom bar answers
// the first tap, and the first frames show neither key texts nor blank pictures.

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameRun.h"
#include "ScreenView.h"
#include "TempDir.h"
#include "engine/app/Display.h"
#include "platform/MyAndroidJava.h"
#include "presentation/LanguageManager.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIManager.h"
#include "engine/ui/Text.h"

namespace tripeaks::test {
namespace {

const std::string kBar = "GameScene/UI/UIManager/LayerBase/hud/BottomPanel/Row/";

TEST(FirstMinutes, TheFirstTapOnNewGameOpensTheNewGamePanel) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable(600, false);
    run.Script("tap " + kBar + "newgame\nwait 0.5\n");
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
}

// Frames 1, 2 and 10 of a first start at the five screen shapes: every label that
// shows is in the player's language (no Chinese key of the tables) and no picture
// shows as a blank white square.
TEST(FirstMinutes, TheFirstFramesShowNoKeysAndNoBlankPictures) {
    const char* shots = std::getenv("TRIPEAKS_SHOTS");
    for (const char* size : {"720x1280", "1080x1920", "1536x2048", "1920x1080", "2048x1536"}) {
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 3);
        std::string script = "resize " + std::string(size) + "\n";
        int frame = 1;  // the resize takes the first frame
        for (int shot : {1, 2, 10}) {
            if (shot > frame) script += "frames " + std::to_string(shot - frame) + "\n";
            frame = shot;
            run.Script(script);
            script.clear();
            ASSERT_EQ(run.failure, "");
            const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
            for (const DrawnGraphic& shown : Visible(run.app.GetEngine().GetScene().Root(), screen)) {
                if (auto* text = dynamic_cast<const engine::Text*>(shown.graphic)) {
                    EXPECT_FALSE(HasHan(text->GetText())) << size << " frame " << shot << ": " << text->GetText();
                }
                if (auto* image = dynamic_cast<const engine::Image*>(shown.graphic)) {
                    const bool blank = !image->ActiveSprite() && image->GetColor() == engine::Color{};
                    EXPECT_FALSE(blank) << size << " frame " << shot << ": a blank picture at " << shown.node->Name();
                }
            }
            FramePixels pixels(run.app.GetDisplay().GetRenderer());
            EXPECT_LT(pixels.LargestWhiteSquare(), 16) << size << " frame " << shot;
            if (shots)
                run.app.GetDisplay().GetRenderer().SavePng(std::string(shots) + "/first_" + size + "_" +
                                                           std::to_string(shot) + ".png");
        }
    }
}

// The device bridge's toasts reach the screen, in the player's language, and fade.
TEST(FirstMinutes, ADeviceToastShowsOnTheScreenTranslated) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3, false, RunSetup{"de", true});
    run.UntilPlayable();
    MyAndroidJava& device = MyAndroidJava::GetInstance();
    device.ShowToastMessage(device.Translate("把图片拖到窗口上"));
    auto shown = [&run] {
        const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
        for (const DrawnGraphic& g : Visible(run.app.GetEngine().GetScene().Root(), screen)) {
            auto* text = dynamic_cast<const engine::Text*>(g.graphic);
            if (text && g.alpha > 0.5f && text->GetText() == "Zieh ein Bild auf das Fenster") return true;
        }
        return false;
    };
    run.Frames(10);
    EXPECT_TRUE(shown());
    run.Frames(150);
    EXPECT_FALSE(shown());
}

// A group-"A" player's first day: layout 0 first, then only the two harder layouts;
// locking the orientation in landscape stores the landscape code.
TEST(FirstMinutes, TheSceneGivesThePlayerDataTheFirstStartAndTheOrientation) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.Data().SetLayout_stategy("A");
    run.UntilPlayable();
    EXPECT_EQ(run.Data().GameDifficult(), 0);
    for (int game = 0; game < 3; ++game) {
        run.Controller().NewRandomGame();
        run.UntilPlayable();
        const int layout = run.Data().GameDifficult();
        EXPECT_TRUE(layout == 2 || layout == 3) << "game " << game << ": layout " << layout;
    }
    run.Script("resize 1920x1080\nframes 2\n");
    run.Data().SetSettingLockOrientation(true);
    EXPECT_EQ(run.Data().SettingOrientation(), 3);
    run.Data().SetSettingLockOrientation(false);
    run.Script("resize 1080x1920\nframes 2\n");
    run.Data().SetSettingLockOrientation(true);
    EXPECT_EQ(run.Data().SettingOrientation(), 1);
}

// Ctrl+N does what the New game button does: the panel, not a deal that discards the
// game in progress.
TEST(FirstMinutes, CtrlNOpensTheNewGamePanelAsTheButtonDoes) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    const int stock = run.GetGame().SH().Peek()->GetId();
    run.Script("tap " + GameRun::CardPath(stock) + "\nwait 0.5\n");
    ASSERT_EQ(run.failure, "");
    const int moves = run.GetGame().Moves();
    ASSERT_GT(moves, 0);
    run.Script("key ctrl+n\nwait 0.5\n");
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.Panels(), std::vector<std::string>{"newgame"});
    EXPECT_EQ(run.GetGame().Moves(), moves);
}

// The back key's quit question follows a language change while it is open, as every
// other text does.
TEST(FirstMinutes, TheQuitQuestionFollowsALanguageChange) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3, false, RunSetup{"en", false});
    run.UntilPlayable();
    run.Script("back\nwait 0.5\n");
    ASSERT_EQ(run.failure, "");
    auto* confirm = run.Scene().UI().GetPanel<UIConfirmPanel>(UIPanelType::confirm);
    ASSERT_TRUE(confirm);
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"confirm"});
    EXPECT_EQ(confirm->text->GetText(), "Are you sure you want to quit?");
    ASSERT_TRUE(LanguageManager::Instance);
    LanguageManager::Instance->UpdateLoadLanguae(MySystemLanguage::German);
    for (int i = 0; i < 120 && confirm->text->GetText() == "Are you sure you want to quit?"; ++i) run.Frames(1);
    EXPECT_EQ(confirm->text->GetText(), "Möchtest du das Spiel wirklich beenden?");
}

}  // namespace
}  // namespace tripeaks::test
