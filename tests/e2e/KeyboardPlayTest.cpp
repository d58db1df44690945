// Play without a pointer, through the real key path of the running scene: the arrow
// keys show and move the table's focus, Enter and Space play the focused card or draw
// exactly as a tap would, Shift passes over cards that cannot be played, and Tab walks
// the buttons in front in reading order with Enter pressing the focused one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "flow/TableFocus.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIKeyFocus.h"
#include "ui/UIManager.h"
#include "ui/UISettingsPanel.h"

namespace tripeaks::test {
namespace {

bool RingShown(const engine::Node& focusNode) {
    const engine::Node* ring = focusNode.FindChild("FocusRing");
    return ring && ring->ActiveInHierarchy();
}

TEST(KeyboardPlay, EnterPlaysTheFocusedCardAndDrawsFromTheFocusedStockAsTapsDo) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    Game& game = run.GetGame();
    TableFocus& focus = run.Scene().KeyFocus();
    EXPECT_FALSE(focus.Shown()) << "no focus before a key";
    EXPECT_FALSE(RingShown(focus.GetNode()));

    // The first arrow shows the focus on a card that can be played; Enter plays it.
    run.Script("key right");
    ASSERT_TRUE(focus.Shown());
    EXPECT_TRUE(RingShown(focus.GetNode()));
    const Card* focused = focus.FocusedCard();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(game.CanPlayCard(*focused));
    run.Script("key enter\nwait 1");
    EXPECT_EQ(game.Moves(), 1);
    EXPECT_EQ(game.CH().Peek(), focused) << "the focused card went onto the waste pile";
    EXPECT_EQ(game.Scores(), 100) << "a first play scores as a tap's does";
    ASSERT_TRUE(focus.Shown()) << "the focus stays on the table";
    EXPECT_NE(focus.FocusedCard(), focused);

    // With Shift the focus rests only on cards that continue the waste card (or the stock).
    for (int i = 0; i < 12; ++i) {
        run.Script(i % 2 ? "key shift+left" : "key shift+right");
        if (const Card* card = focus.FocusedCard()) {
            EXPECT_TRUE(game.CanPlayCard(*card)) << card->GetId();
        }
    }

    // Down leads to the stock; Space there draws its top card.
    for (int i = 0; i < 8 && !focus.OnStock(); ++i) run.Script("key down");
    ASSERT_TRUE(focus.OnStock());
    const int stock = game.SH().Count();
    Card* top = game.SH().Peek();
    run.Script("key space\nwait 1");
    EXPECT_EQ(game.SH().Count(), stock - 1);
    EXPECT_EQ(game.CH().Peek(), top);
    EXPECT_EQ(game.Moves(), 2);
    EXPECT_TRUE(focus.OnStock()) << "the focus stays on the stock for the next draw";

    // A card that does not continue the waste card is refused (wiggled), not played.
    const int moves = game.Moves();
    auto refused = [&] { return focus.FocusedCard() && !game.CanPlayCard(*focus.FocusedCard()); };
    for (const char* key : {"up", "left", "left", "left", "right", "right", "right", "right", "right", "right"}) {
        if (refused()) break;
        run.Script(std::string("key ") + key);
    }
    ASSERT_TRUE(refused()) << "this deal has an uncovered card that cannot be played now";
    run.Script("key enter\nwait 0.05");
    EXPECT_EQ(game.Moves(), moves);
    EXPECT_TRUE(focus.FocusedCard() && focus.FocusedCard()->Rotating()) << "the refused card wiggles";

    // A touch hides the focus; a panel over the table takes the keys.
    run.Script("tap-at 6 640\nwait 0.1");
    EXPECT_FALSE(focus.Shown());
    EXPECT_FALSE(RingShown(focus.GetNode()));
    // Inside the panel the arrows walk its buttons instead of the table.
    run.Script("key f1\nwait 0.5\nkey right");
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"noviceguide"});
    EXPECT_FALSE(focus.Shown());
    ASSERT_NE(run.Scene().ButtonFocus().Focused(), nullptr);
    EXPECT_EQ(run.Scene().ButtonFocus().FrontLayer(), &run.Scene().UI().FindPanel(UIPanelType::noviceguide)->GetNode());
    EXPECT_EQ(game.Moves(), moves);
}

TEST(KeyboardPlay, TabWalksTheButtonsInReadingOrderAndEnterPressesThem) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 3);
    run.UntilPlayable();
    UIKeyFocus& focus = run.Scene().ButtonFocus();

    // On the table, Tab walks the bars (bringing an auto-hidden bottom bar back); Enter
    // on the settings button opens the settings.
    run.Scene().UI().uiBottomPanel->Show(false);
    for (int i = 0; i < 12; ++i) {
        run.Script("key tab");
        ASSERT_NE(focus.Focused(), nullptr);
        if (focus.Focused()->GetNode().Name() == UIBottomPanel::settingButton) break;
    }
    ASSERT_EQ(focus.Focused()->GetNode().Name(), UIBottomPanel::settingButton);
    run.Script("key enter\nwait 0.6");
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"settings"});
    EXPECT_FALSE(focus.Shown()) << "a new panel in front starts without a focus";

    // Every control of the panel once, then round to the first. The portrait arrangement
    // holds the switches in one column and the entries two by two, so within the scrolled
    // rows each next control lies lower in the content or right of the one before; the
    // view scrolls so that the focused one is wholly inside it.
    engine::Node* panel = focus.FrontLayer();
    ASSERT_NE(panel, nullptr);
    const std::size_t count = UIKeyFocus::Controls(*panel, false).size();
    ASSERT_GE(count, 8u) << "six switches and the entries";
    std::vector<engine::Selectable*> visited;
    const engine::Node* lastInScroll = nullptr;
    float lastDepth = -1e9f, lastLeft = 0;
    for (std::size_t i = 0; i < count; ++i) {
        run.Script("key tab\nwait 0.1");
        engine::Selectable* control = focus.Focused();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(RingShown(focus.GetNode()));
        visited.push_back(control);
        const auto* scroll = control->GetNode().GetComponentInParent<engine::ScrollRect>();
        if (!scroll || !scroll->Content()) continue;
        const engine::Rect view = engine::RectLayout::ScreenBounds(*scroll->Viewport());
        const engine::Rect box = engine::RectLayout::ScreenBounds(control->GetNode());
        EXPECT_GE(box.y, view.y - 1) << control->GetNode().Path();
        EXPECT_LE(box.y + box.height, view.y + view.height + 1) << control->GetNode().Path();
        const float depth = box.y - engine::RectLayout::ScreenBounds(*scroll->Content()).y;
        // Within a row (the entries stand two by two) from the left.
        const float left = box.x;
        if (lastInScroll && std::fabs(depth - lastDepth) < 1) {
            EXPECT_GT(left, lastLeft) << control->GetNode().Path() << " after " << lastInScroll->Path();
        } else if (lastInScroll) {
            EXPECT_GT(depth, lastDepth) << control->GetNode().Path() << " after " << lastInScroll->Path();
        }
        lastInScroll = &control->GetNode();
        lastDepth = depth;
        lastLeft = left;
    }
    EXPECT_EQ(std::set<engine::Selectable*>(visited.begin(), visited.end()).size(), count);
    run.Script("key tab");
    EXPECT_EQ(focus.Focused(), visited.front()) << "past the last, Tab comes round to the first";
    run.Script("key shift+tab");
    EXPECT_EQ(focus.Focused(), visited.back()) << "Shift+Tab goes back";

    // Enter flips the focused switch as a click does.
    auto* panelView = dynamic_cast<UISettingsPanel*>(run.Scene().UI().FindPanel(UIPanelType::settings));
    ASSERT_NE(panelView, nullptr);
    engine::Toggle* sound = panelView->toggleDic.at(UISettingsPanel::sound);
    const bool before = run.Data().SettingSoundControl();
    for (std::size_t i = 0; i < count && focus.Focused() != sound; ++i) run.Script("key tab");
    ASSERT_EQ(focus.Focused(), sound);
    run.Script("key enter\nwait 0.1");
    EXPECT_EQ(run.Data().SettingSoundControl(), !before);
    EXPECT_EQ(sound->IsOn(), !before);

    // The back key closes the panel; the focus goes with it.
    run.Script("back\nwait 0.6");
    EXPECT_TRUE(run.Panels().empty());
    EXPECT_FALSE(focus.Shown());
}

}  // namespace
}  // namespace tripeaks::test
