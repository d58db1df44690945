// The heads-up display as the player sees it: the mode tag hides wholly off the screen
// and comes back on it in either handedness, and in landscape the buttons in the side
// menu hide with the bar (auto-hide and the win state's hiding).

#include <gtest/gtest.h>

#include "GameRun.h"
#include "ScreenView.h"
#include "TempDir.h"
#include "engine/app/Display.h"
#include "engine/ui/RectLayout.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

const std::string kHud = "GameScene/UI/UIManager/LayerBase/hud/";

bool Under(const engine::Node* node, const engine::Node& ancestor) {
    for (; node; node = node->Parent())
        if (node == &ancestor) return true;
    return false;
}

// The drawn graphics at least half opaque inside `part`.
int ShownIn(GameRun& run, const engine::Node& part) {
    int shown = 0;
    for (const DrawnGraphic& g : Drawn(run.app.GetEngine().GetScene().Root()))
        if (g.alpha > 0.5f && Under(g.node, part)) ++shown;
    return shown;
}

TEST(Hud, TheModeTagHidesWhollyOffTheScreenInEitherHandedness) {
    for (bool left : {false, true}) {
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 3);
        run.Data().SetSettingLeftHandMode(left);
        run.Script("resize 1080x1920\n");
        run.UntilPlayable();
        const engine::Node* tag = run.app.GetEngine().GetScene().Root().Find(kHud + "ModeTip");
        ASSERT_TRUE(tag);
        const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
        auto inside = [&] {
            const engine::Rect r = engine::RectLayout::ScreenBounds(*tag);
            return r.x >= 0 && r.x + r.width <= screen.x;
        };
        auto outside = [&] {
            const engine::Rect r = engine::RectLayout::ScreenBounds(*tag);
            return r.x + r.width <= 0 || r.x >= screen.x;
        };
        EXPECT_TRUE(inside()) << (left ? "left-handed" : "right-handed");
        // Left-handed play mirrors the tag to the right edge.
        EXPECT_EQ(engine::RectLayout::ScreenBounds(*tag).x > screen.x / 2, left);
        run.Scene().UI().uiBottomPanel->Show(false);
        run.Frames(30);
        EXPECT_TRUE(outside()) << (left ? "left-handed" : "right-handed");
        run.Scene().UI().uiBottomPanel->Show(true);
        run.Frames(30);
        EXPECT_TRUE(inside()) << (left ? "left-handed" : "right-handed");
    }
}

TEST(Hud, InLandscapeTheSideMenuButtonsHideWithTheBar) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.Data().SetSettingAutoHideMenu(true);
    run.Script("resize 1920x1080\n");
    run.UntilPlayable(600, false);
    const engine::Node* rowNode = run.app.GetEngine().GetScene().Root().FindDeep("Row");
    ASSERT_TRUE(rowNode);
    const engine::Node& row = *rowNode;
    ASSERT_EQ(row.Parent()->Name(), "LanMenu");
    EXPECT_GT(ShownIn(run, row), 0);
    // Five seconds of play without a click: the bar, and so the menu's buttons, hide.
    run.Script("wait 6\n");
    ASSERT_EQ(run.failure, "");
    EXPECT_FALSE(run.Scene().UI().uiBottomPanel->isShow);
    EXPECT_EQ(ShownIn(run, row), 0);
    run.Scene().UI().uiBottomPanel->Show(true);
    run.Frames(1);
    EXPECT_GT(ShownIn(run, row), 0);
    // The win state hides the bar the same way.
    run.Scene().UI().uiBottomPanel->Show(false);
    run.Frames(1);
    EXPECT_EQ(ShownIn(run, row), 0);
}

}  // namespace
}  // namespace tripeaks::test
