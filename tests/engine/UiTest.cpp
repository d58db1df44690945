/*
 * Builds interface nodes on a headless 400x600 display and checks where they land and how they
 * react to the pointer. Sizes and positions are set in the parent's units with y upward, while the
 * bounds compared are screen pixels with y downward. Pointer tests send SDL events through the
 * event pump and run frames between them, so a press, its moves and its release fall in different
 * frames. ToggleGroupTest and ScrollTest add a ready scene in SetUp, and their tests rely on its
 * starting state: toggle 0 on, or the list at its top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/ViewGroup.h"

namespace {

using engine::Node;
using engine::RectLayout;
using engine::Vec2;

class UiTest : public testsupport::UiTestScene {};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(UiTest, AnchorsPivotsAndComposedTransformsPlaceNodesOnScreen) {
    Node* panel = Root().AddChild("Panel");
    panel->SetSize({200, 100});
    panel->SetAnchoredPosition({50, 0});
    Node* corner = panel->AddChild("Corner");  // pinned to the panel's top-right corner
    corner->Rect().anchorMin = corner->Rect().anchorMax = {1, 1};
    corner->Rect().pivot = {1, 1};
    corner->SetSize({20, 10});
    Node* stretch = panel->AddChild("Stretch");  // the panel's width less 10 each side
    stretch->Rect().anchorMin = {0, 0};
    stretch->Rect().anchorMax = {1, 0};
    stretch->Rect().pivot = {0.5f, 0};
    // With the anchors apart, the size is added to the span between them: 200 * (1 - 0) - 20 = 180
    // wide. Vertically the anchors coincide, so 30 is the height itself.
    stretch->SetSize({-20, 30});
    display->PrepareTree();

    ExpectNear(RectLayout::Size(*stretch), {180, 30}, "stretched size");
    // Panel spans x 150..350, y 250..350 on a 400x600 screen (centre 200, 300).
    engine::Rect c = RectLayout::ScreenBounds(*corner);
    ExpectNear({c.x, c.y}, {330, 250}, "corner's top-left");
    engine::Rect s = RectLayout::ScreenBounds(*stretch);
    ExpectNear({s.x, s.y + s.height}, {160, 350}, "stretch's bottom-left");

    // Rotation about y foreshortens: 60 degrees halves the width. Non-uniform scale.
    panel->SetLocalEulerAngles({0, 60, 0});
    // No second PrepareTree runs from here on, so ScreenBounds must pick up the new rotation and
    // scale by itself.
    engine::Rect flipped = RectLayout::ScreenBounds(*panel);
    EXPECT_NEAR(flipped.width, 100, 0.05f);
    EXPECT_NEAR(flipped.height, 100, 0.05f);
    panel->SetLocalEulerAngles({0, 0, 90});
    panel->SetLocalScale({1, 2, 1});
    // The scale has to act along the panel's own axes before the turn: 200 * 1 ends up upright and
    // 100 * 2 lies across. Turning first would give 100 by 400.
    engine::Rect turned = RectLayout::ScreenBounds(*panel);
    EXPECT_NEAR(turned.width, 200, 0.05f) << "height 100 scaled by 2, turned onto x";
    EXPECT_NEAR(turned.height, 200, 0.05f);
    ExpectNear(RectLayout::ScreenCenter(*panel), {250, 300}, "turning keeps the pivot in place");
}

TEST_F(UiTest, InterfaceRootWorksInLayerUnits) {
    Node* ui = Root().AddChild("UI");
    auto* root = ui->AddComponent<engine::UiRoot>();
    root->SetScale(0.5f);
    display->PrepareTree();
    // The canvas is the screen divided by the scale, 400 / 0.5 by 600 / 0.5. Full stretches over
    // those units and is scaled back to 400 by 600 pixels.
    ExpectNear(root->CanvasSize(), {800, 1200}, "canvas in layer units");
    Node* full = ui->AddChild("Full");
    full->Rect().anchorMin = {0, 0};
    full->Rect().anchorMax = {1, 1};
    full->SetSize({0, 0});
    engine::Rect r = RectLayout::ScreenBounds(*full);
    ExpectNear({r.width, r.height}, {400, 600}, "stretched to the screen");

    // A point 100 layer units right of the centre is 50 pixels right on the table.
    Node* button = ui->AddChild("Button");
    button->SetAnchoredPosition({100, 0});
    Node* table = Root().AddChild("Table");
    table->SetAnchoredPosition({0, 20});
    // The button is 50 pixels right of the screen centre and the table 20 above it, so seen from
    // the table the button is at (50 - 0, 0 - 20).
    ExpectNear(RectLayout::TransformPoint(*button, {0, 0}, *table), {50, -20}, "interface to table");
    ExpectNear(RectLayout::TransformPoint(*table, {50, -20}, *button), {0, 0}, "and back");
}

TEST_F(UiTest, ViewGroupOpacityMultipliesDownTheTree) {
    Node* outer = Root().AddChild("Outer");
    Node* inner = outer->AddChild("Inner");
    Node* leaf = inner->AddChild("Leaf");
    outer->AddComponent<engine::ViewGroup>()->SetAlpha(0.5f);
    auto* innerGroup = inner->AddComponent<engine::ViewGroup>();
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(engine::ViewGroup::EffectiveAlpha(*leaf), 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(engine::ViewGroup::EffectiveAlpha(*leaf), 0.5f);
    // Disabling must drop both the group's alpha and its ignore flag, leaving outer's 0.5. Keeping
    // the flag alone would give 1, keeping the alpha alone 0.25.
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::ViewGroup::EffectiveAlpha(*leaf), 0.5f) << "a disabled group counts for nothing";
}

class ToggleGroupTest : public UiTest {
protected:
    engine::ToggleGroup* group = nullptr;
    std::vector<engine::Toggle*> toggles;
    std::vector<int> changes;  // toggle index * 10 + new value, in order

    void SetUp() override {
        group = Root().AddChild("Group")->AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            std::string name = "T";
            name += std::to_string(i);
            Node* node = Box(Root(), name, {static_cast<float>(i * 120 - 120), 0}, {100, 100});
            auto* toggle = node->AddComponent<engine::Toggle>();
            toggle->SetGroup(group);
            // The bool counts as 0 or 1, so 21 is toggle 2 going on and 20 the same toggle going
            // off. The index is captured by value because the callback outlives the loop variable.
            toggle->OnValueChanged().AddListener([this, i](bool on) { changes.push_back(i * 10 + on); });
            toggles.push_back(toggle);
        }
        toggles[0]->SetIsOn(true);
        changes.clear();
    }
    // Repeats the placement formula of SetUp, so the two must change together. Toggle 2 is tapped
    // at pixel (200 + 120, 300).
    void TapToggle(int i) {
        Vec2 p = ScreenOf({static_cast<float>(i * 120 - 120), 0});
        Tap(p.x, p.y);
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (auto* t : toggles) s.push_back(t->IsOn());
        return s;
    }
};

TEST_F(ToggleGroupTest, ExactlyOneIsOn) {
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<int>{0, 21})) << "the old one goes off, then the new one is on";
    changes.clear();
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "the one on cannot be clicked off";
    EXPECT_TRUE(changes.empty());
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    EXPECT_EQ(group->ActiveToggles()[0], toggles[2]);

    // The silence covers the toggle being set, not the one it pushes out: toggle 2 still reports
    // 20, but toggle 1 adds no 11.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false})) << "silent set still keeps the group right";
    EXPECT_EQ(changes, (std::vector<int>{20}));
}

TEST_F(ToggleGroupTest, SwitchingOffWhenAllowedAndLeavingTheGroup) {
    group->SetAllowSwitchOff(true);
    TapToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    toggles[2]->SetGroup(nullptr);
    toggles[1]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true})) << "a toggle outside the group is independent";
    toggles[1]->GetNode().Destroy();
    Frames(1);
    // Toggle 0 is off and toggle 2 has left, so a group still counting the destroyed toggle 1
    // would show here. States() must not be called any more: it would read through the kept
    // pointer to that toggle.
    EXPECT_TRUE(group->ActiveToggles().empty());
}

TEST_F(UiTest, AGroupThatMayNotBeEmptyStartsWithItsFirstToggleOn) {
    auto* group = Root().AddChild("Group")->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        toggles.push_back(Root().AddChild("T")->AddComponent<engine::Toggle>());
        toggles.back()->SetGroup(group);
    }
    Frames(1);
    // The test switches nothing on; one frame is enough for the group to do it. This toggle is
    // first both in joining and among the children, so either order would satisfy the check.
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());
}

// A 200 by 300 view in the middle of the screen, covering x 100..300 and y 150..450. The content
// hangs from the view's top edge, so its anchored y is the distance scrolled: 0 at the top, 900 -
// 300 = 600 at the bottom.
class ScrollTest : public UiTest {
protected:
    engine::ScrollRect* scroll = nullptr;
    Node* content = nullptr;

    void SetUp() override {
        Node* view = Box(Root(), "View", {0, 0}, {200, 300});
        view->AddComponent<engine::RectClip>();
        scroll = view->AddComponent<engine::ScrollRect>();
        content = view->AddChild("Content");
        content->Rect().anchorMin = content->Rect().anchorMax = {0.5f, 1};
        content->Rect().pivot = {0.5f, 1};
        content->SetSize({200, 900});  // 600 units of travel
        scroll->SetContent(content);
    }
    // Runs a frame after each event, so fewer steps over the same distance make a faster drag. A
    // toY smaller than fromY pulls the content up and raises its anchored y. On return, a glide or
    // spring has already had one frame to start.
    void Drag(float fromY, float toY, int steps) {
        Mouse(SDL_MOUSEBUTTONDOWN, 200, fromY);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Mouse(SDL_MOUSEMOTION, 200, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps));
            Frames(1);
        }
        Mouse(SDL_MOUSEBUTTONUP, 200, toY);
        Frames(1);
    }
};

// The value is 1 - y / 600, so 0.5 puts y at 300, and -3 is held at 0. Content shorter than the
// view leaves no travel to divide by, and the answer is then 1.
TEST_F(ScrollTest, NormalisedPositionIsOneAtTheTopAndClamped) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    content->SetSize({200, 100});  // shorter than the view: nothing to scroll
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, DragPastAnEndStretchesThenSpringsBackAndGlidesStop) {
    Drag(300, 400, 5);  // pulling down at the top: past the end
    EXPECT_LT(content->AnchoredPosition().y, 0);
    EXPECT_GT(content->AnchoredPosition().y, -100) << "rubber band gives less than the finger moved";
    Seconds(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "sprung back to the top";

    Drag(400, 200, 4);  // a quick flick up: keeps gliding after release
    float released = content->AnchoredPosition().y;
    Frames(10);
    EXPECT_GT(content->AnchoredPosition().y, released);
    Seconds(5);
    // The glide has to end at a velocity of exactly 0 instead of dwindling on. Where it ends
    // depends on how it slows down, so y is checked against both ends, not one value.
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
    float y = content->AnchoredPosition().y;
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 600);

    for (int i = 0; i < 6; ++i) Drag(500, 100, 2);  // hard flicks toward the bottom
    Seconds(5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600) << "stops at the bottom end";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, AButtonInTheContentClicksOnATapButNotWhenTheListIsDragged) {
    Node* row = Box(*content, "Row", {0, -100}, {200, 100});
    row->Rect().anchorMin = row->Rect().anchorMax = {0.5f, 1};  // 100 below the content's top: screen y 200..300
    int clicks = 0;
    row->AddComponent<engine::Button>()->OnClick().AddListener([&] { ++clicks; });
    Tap(200, 250);
    EXPECT_EQ(clicks, 1);
    // The row moves along with the pointer: 100 up it covers 100..200, so the release at 150 can
    // still fall on it. The click must be dropped because a drag took over, not because the
    // pointer left the button.
    Drag(250, 150, 4);
    EXPECT_EQ(clicks, 1) << "the drag went to the scroll view";
    EXPECT_GT(content->AnchoredPosition().y, 50);
}

// The bar beside the view: a handle a third of the track (the view shows 300 of 900),
// at the top, halfway and at the bottom as the list scrolls; hidden once it all fits.
TEST_F(ScrollTest, TheScrollBarShowsTheShareShownAndWhereTheListIs) {
    Node* track = Root().AddChild("Bar");
    track->SetSize({8, 300});
    track->SetAnchoredPosition({110, 0});
    Node* handle = Box(*track, "Handle", {0, 0}, {8, 10});
    track->AddComponent<engine::ScrollBar>()->SetScroll(scroll);
    struct Case {
        float position;  // normalised, 1 = top
        float handleTop;  // layer units below the track's top
    };
    // The handle is 300 * 300 / 900 = 100 high wherever the list stands, which leaves 200 to move
    // in. Its top is (1 - position) * 200 below the track's, so 0.5 gives 100.
    for (const Case c : {Case{1, 0}, Case{0.5f, 100}, Case{0, 200}}) {
        scroll->SetVerticalNormalizedPosition(c.position);
        Frames(1);
        EXPECT_TRUE(handle->ActiveSelf());
        EXPECT_FLOAT_EQ(RectLayout::Size(*handle).y, 100);
        const engine::Rect r = RectLayout::ScreenBounds(*handle);
        EXPECT_NEAR(r.y - RectLayout::ScreenBounds(*track).y, c.handleTop, 0.5f) << c.position;
    }
    // The plain share would be 300 * 300 / 9000 = 10 units, so the minimum height applies.
    content->SetSize({200, 9000});
    Frames(1);
    EXPECT_FLOAT_EQ(RectLayout::Size(*handle).y, engine::ScrollBar::kMinHandle) << "never thinner than the least";
    content->SetSize({200, 250});
    Frames(1);
    EXPECT_FALSE(handle->ActiveSelf()) << "nothing to scroll";
}

TEST_F(ScrollTest, DisabledScrollViewIgnoresDrags) {
    scroll->SetEnabled(false);
    Drag(400, 200, 4);
    Seconds(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    scroll->SetEnabled(true);
    scroll->SetInertia(false);
    Drag(400, 300, 4);
    Frames(5);
    // The 100 is the pointer's whole path from 400 to 300, so none of it may be lost while the
    // drag is being recognised.
    EXPECT_NEAR(content->AnchoredPosition().y, 100, 0.5f) << "without inertia the content stays where let go";
}

TEST_F(UiTest, RowAndGridPlaceChildrenInOrder) {
    Node* row = Root().AddChild("Row");
    row->SetSize({400, 80});
    auto* layout = row->AddComponent<engine::HorizontalLayout>();
    layout->SetPadding({10, 0, 0, 0});
    layout->SetSpacing(5);
    std::vector<Node*> items;
    for (float w : {50.f, 30.f, 20.f}) {
        Node* item = row->AddChild("Item");
        item->SetSize({w, 40});
        items.push_back(item);
    }
    items[1]->SetActive(false);  // inactive children take no room
    layout->Rebuild();
    display->PrepareTree();
    // Row spans x 0..400 on screen; first at 10..60, third at 65..85.
    EXPECT_NEAR(RectLayout::ScreenBounds(*items[0]).x, 10, 0.01f);
    EXPECT_NEAR(RectLayout::ScreenBounds(*items[2]).x, 65, 0.01f);
    EXPECT_NEAR(RectLayout::ScreenCenter(*items[2]).y, 300, 0.01f);
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 10 + 50 + 5 + 20);
    layout->SetReverseOrder(true);
    layout->Rebuild();
    EXPECT_NEAR(RectLayout::ScreenBounds(*items[2]).x, 10, 0.01f);

    Node* grid = Root().AddChild("Grid");
    grid->Rect().pivot = {0, 1};
    grid->SetAnchoredPosition({-200, 300});  // top-left corner of the screen
    grid->SetSize({400, 10});
    auto* cells = grid->AddComponent<engine::GridLayout>();
    cells->SetCellSize({100, 50});
    cells->SetSpacing({10, 20});
    cells->SetColumnCount(3);
    // The order is left, right, top, bottom, as the expected places and height below show.
    cells->SetPadding({5, 0, 7, 3});
    cells->SetFitHeight(true);
    std::vector<Node*> children;
    for (int i = 0; i < 5; ++i) children.push_back(grid->AddChild("Cell" + std::to_string(i)));
    cells->Rebuild();
    struct Case {
        int index;
        Vec2 topLeft;
    };
    // Cell i stands in column i % 3 and row i / 3, at x 5 + column * 110 and y 7 + row * 70. Cell
    // 4 is column 1, row 1: (115, 77).
    for (Case c : {Case{0, {5, 7}}, Case{2, {225, 7}}, Case{3, {5, 77}}, Case{4, {115, 77}}}) {
        engine::Rect r = RectLayout::ScreenBounds(*children[static_cast<std::size_t>(c.index)]);
        ExpectNear({r.x, r.y}, c.topLeft, ("cell " + std::to_string(c.index)).c_str());
        ExpectNear({r.width, r.height}, {100, 50}, "cell size");
    }
    EXPECT_FLOAT_EQ(grid->Rect().size.y, 7 + 50 + 20 + 50 + 3);
    // Read from the right, each row fills from the right edge (no right padding).
    cells->SetRightToLeft(true);
    cells->Rebuild();
    // Here x is 400 - 100 - column * 110, so cell 2 lands at 80. The short last row starts at the
    // right edge too, with cell 4 at 190.
    for (Case c : {Case{0, {300, 7}}, Case{2, {80, 7}}, Case{3, {300, 77}}, Case{4, {190, 77}}}) {
        engine::Rect r = RectLayout::ScreenBounds(*children[static_cast<std::size_t>(c.index)]);
        ExpectNear({r.x, r.y}, c.topLeft, ("right to left, cell " + std::to_string(c.index)).c_str());
    }
}

}  // namespace
