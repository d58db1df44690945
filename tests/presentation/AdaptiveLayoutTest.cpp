/*
 * Tests that choose a layout by number and check what follows: the scale worked out from the
 * screen size, the order in which listeners hear of the change, and the size, position and parent
 * given to elements. The fixture puts one controller on a canvas node, and the elements live below
 * that canvas. They are placed either through the controller's CurrentLayout or directly by
 * SetRectTransform, with their records filled in before Init. The last test drives the older
 * manager, which keeps its layouts and its elements in two lists of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/AdaptiveController.h"
#include "presentation/AdaptiveElement.h"
#include "presentation/AdaptiveManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using tripeaks::AdaptiveController;
using tripeaks::AdaptiveData;
using tripeaks::AdaptiveElement;
using tripeaks::ChangeType;
using tripeaks::LayoutInfo;

namespace {

TEST(LayoutInfoTest, ScaleInterpolatesBetweenFittingWidthAndHeight) {
    struct Case {
        float match;
        float scale;
    };
    // Fitting the width gives 1080/1080 = 1, fitting the height 2340/1920 = 1.21875. The mix is
    // linear: 0.5 gives 1 + 0.5 * 0.21875 = 1.109375, where a logarithmic mix would give about
    // 1.104. Matches of -3 and 7 end at the results for 0 and 1, so the match is clamped to that
    // range.
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 1.21875f}, {0.5f, 1.109375f}, {-3.0f, 1.0f}, {7.0f, 1.21875f}};
    for (const Case& c : cases) {
        LayoutInfo info{c.match, 1080, 1920};
        EXPECT_FLOAT_EQ(info.Scale(1080, 2340), c.scale) << "match " << c.match;
    }
}

class AdaptiveTest : public testsupport::EngineFixture {
protected:
    AdaptiveController* controller = nullptr;
    engine::Node* canvas = nullptr;

    void SetUp() override {
        canvas = Root().AddChild("Canvas");
        // The 540 in the expected x positions further down is half of this width, the share of an
        // anchor at 0.5.
        canvas->SetSize({1080, 1920});
        controller = canvas->AddComponent<AdaptiveController>();
        controller->SetScreenSize(1080, 2340);
    }
};

// Registered as 100, 100, 50, 200 and heard as 50, 100, 100, 200: the sort must be stable, or the
// two listeners of priority 100 could swap. The token returned by AddLinser is what RemoveLinser
// takes, so removing one listener leaves the order of the others alone.
TEST_F(AdaptiveTest, ListenersAreCalledInAscendingPriorityAndRegistrationOrder) {
    std::vector<std::string> calls;
    controller->AddLinser([&](int, float) { calls.push_back("first 100"); }, 100);
    controller->AddLinser([&](int, float) { calls.push_back("second 100"); }, 100);
    int token = controller->AddLinser([&](int, float) { calls.push_back("50"); }, 50);
    controller->AddLinser([&](int, float) { calls.push_back("200"); }, 200);
    controller->CurrentLayout(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"50", "first 100", "second 100", "200"}));
    controller->RemoveLinser(token);
    calls.clear();
    controller->CurrentLayout(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 100", "second 100", "200"}));
}

TEST_F(AdaptiveTest, AListenerRemovedDuringTheWalkIsNotCalledAndOneAddedWaits) {
    std::vector<std::string> calls;
    // The remover has to name a listener that is registered after it, so it reads this variable by
    // reference and finds the token stored there before the walk starts.
    int later = 0;
    controller->AddLinser(
        [&](int, float) {
            calls.push_back("remover");
            controller->RemoveLinser(later);
            // Priority 300 lies behind the listener being called, so a walk over the live list
            // would still reach this one. That it stays silent shows that additions wait for a
            // later change.
            controller->AddLinser([&](int, float) { calls.push_back("added"); }, 300);
        },
        10);
    later = controller->AddLinser([&](int, float) { calls.push_back("removed"); }, 20);
    controller->AddLinser([&](int, float) { calls.push_back("kept"); }, 30);
    controller->CurrentLayout(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "kept"}));
}

TEST_F(AdaptiveTest, AnOutOfRangeLayoutIsLoggedAndChangesNothing) {
    testsupport::LogCapture log;
    // A valid layout is applied before the listener is added, so this change is not counted in
    // heard and the saved scale is the one the bad calls must leave in place.
    controller->SetCurrentLayout(1, 1.0f);
    float scale = controller->CurrentScale();
    int heard = 0;
    controller->AddLinser([&](int, float) { ++heard; }, 0);
    // 4 is the first number past the range, as layout 3 is still accepted in the test of missing
    // ids below; -1 covers the other end.
    controller->CurrentLayout(4);
    controller->SetCurrentLayout(-1, 0);
    EXPECT_FLOAT_EQ(controller->Scale(7), 1.0f);  // asked for an unknown layout's scale
    // One error each from CurrentLayout(4), SetCurrentLayout(-1, 0) and Scale(7).
    EXPECT_EQ(log.CountError("Layout mode range out"), 3);
    EXPECT_EQ(controller->CurrentLayout(), 1);
    EXPECT_FLOAT_EQ(controller->CurrentScale(), scale);
    EXPECT_EQ(heard, 0);
}

// Builds a record that serves the layouts listed in ids. Size, pivot and anchors are the same for
// each record, so tests differ only in what they pass; the parent stays unset and is filled in by
// the one test that needs it.
AdaptiveData Record(std::vector<int> ids, engine::Vec3 position, engine::Vec3 scale = engine::Vec3::One()) {
    AdaptiveData d;
    d.sizeDelta = {200, 100};
    d.pivot = {0, 1};
    d.ancors = {0.5f, 1.0f};
    d.localPosition = position;
    d.localScale = scale;
    d.hashSet = std::move(ids);
    return d;
}

TEST_F(AdaptiveTest, PlacementFollowsTheChangeType) {
    struct Case {
        ChangeType type;
        engine::Vec2 size;
        engine::Vec3 position;
        engine::Vec3 scale;
    };
    // Stored: size 200x100, position (10, -20, 0), scale 1; applied at 1.2 inside a
    // 1080x1920 reference with anchors (0.5, 1): anchor share (540, 1920).
    const Case cases[] = {
        {ChangeType::ForSize, {240, 120}, {552, 1896, 0}, {1, 1, 1}},
        {ChangeType::ForScale, {200, 100}, {552, 1896, 0}, {1.2f, 1.2f, 1.2f}},
        {ChangeType::NotScale, {200, 100}, {550, 1900, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        engine::Node* stretched = canvas->AddChild("Stretched");
        // If the anchor share were taken from this node it would be 0, and the first case would
        // end at x = 12 instead of 552.
        stretched->SetSize({0, 0});  // a rectangle stretched to its parent: skipped
        engine::Node* node = stretched->AddChild("Element");
        auto* element = node->AddComponent<AdaptiveElement>();
        element->changeType = c.type;
        element->adaptiveDatas = {Record({0, 1}, {10, -20, 0})};
        ASSERT_TRUE(element->Init());
        element->SetRectTransform(0, 1.2f);
        EXPECT_NEAR(node->Rect().size.x, c.size.x, 1e-3);
        EXPECT_NEAR(node->Rect().size.y, c.size.y, 1e-3);
        EXPECT_NEAR(node->LocalPosition().x, c.position.x, 1e-3);
        EXPECT_NEAR(node->LocalPosition().y, c.position.y, 1e-3);
        EXPECT_NEAR(node->LocalScale().x, c.scale.x, 1e-5);
        EXPECT_EQ(node->Rect().pivot, (engine::Vec2{0, 1}));
        EXPECT_EQ(node->Rect().anchorMin, (engine::Vec2{0.5f, 1.0f}));
        stretched->Destroy();
    }
}

TEST_F(AdaptiveTest, ElementsFollowAppliedLayoutsAndWarnForMissingIds) {
    testsupport::LogCapture log;
    engine::Node* node = canvas->AddChild("Hud");
    auto* element = node->AddComponent<AdaptiveElement>();
    element->changeType = ChangeType::NotScale;
    // Layouts 0 and 1 share the first record and 2 has its own, which leaves 3 without any.
    element->adaptiveDatas = {Record({0, 1}, {1, 2, 0}), Record({2}, {3, 4, 0})};
    ASSERT_TRUE(element->Init());
    controller->CurrentLayout(2);
    EXPECT_NEAR(node->LocalPosition().x, 3 + 540, 1e-3);
    // Moved by hand so that "kept" can be told from "placed again": applying the record of layout
    // 2 once more would bring x back to 543.
    node->SetLocalPosition({7, 7, 7});
    controller->CurrentLayout(3);
    EXPECT_TRUE(log.HasInfo("AdaptiveElement: Hud is not id:3"));
    EXPECT_EQ(node->LocalPosition(), (engine::Vec3{7, 7, 7}));  // kept
}

TEST_F(AdaptiveTest, AnIdListedTwiceMakesTheElementFail) {
    testsupport::LogCapture log;
    auto* element = canvas->AddChild("Twice")->AddComponent<AdaptiveElement>();
    // Id 1 stands in both records, so layout 1 would have two placements to choose from; Init
    // refuses the element instead of picking one.
    element->adaptiveDatas = {Record({0, 1}, {}), Record({1}, {})};
    EXPECT_FALSE(element->Init());
    EXPECT_TRUE(log.HasError("AdaptiveElement: Twice lists layout id 1 twice"));
}

TEST_F(AdaptiveTest, ChangingParentMovesTheElementUnderTheRecordsParent) {
    engine::Node* left = canvas->AddChild("Left");
    engine::Node* right = canvas->AddChild("Right");
    engine::Node* node = left->AddChild("Moving");
    auto* element = node->AddComponent<AdaptiveElement>();
    // The node starts under Left while its record names Right, so the final check can pass only if
    // applying layout 2 really moved it.
    element->IsChangeParent = true;
    AdaptiveData d = Record({2}, {});
    d.parent = engine::WeakRef<engine::Node>(right);
    element->adaptiveDatas = {d};
    ASSERT_TRUE(element->Init());
    controller->CurrentLayout(2);
    EXPECT_EQ(node->Parent(), right);
}

TEST_F(AdaptiveTest, OlderManagerPlacesParallelListsAndRejectsBadIndices) {
    testsupport::LogCapture log;
    auto* manager = canvas->AddComponent<tripeaks::AdaptiveManager>();
    auto* element = canvas->AddChild("Old")->AddComponent<tripeaks::LayoutElement>();
    element->changeType = ChangeType::NotScale;
    tripeaks::Layout layout;
    tripeaks::UIElementData data;
    data.localPosition = {5, 6, 0};
    data.parent = engine::WeakRef<engine::Node>(canvas);
    layout.dataList = {data};
    manager->layouts = {layout};
    manager->elements = {engine::WeakRef<tripeaks::LayoutElement>(element)};
    // Starts at -1, which is no layout index, so that a 0 afterwards proves the callback ran.
    int changed = -1;
    manager->ChangeCallBack = [&](int i) { changed = i; };
    manager->SetLayout(0);
    EXPECT_EQ(changed, 0);
    EXPECT_NEAR(element->GetNode().LocalPosition().x, 5 + 540, 1e-3);
    // The node stands at 545, yet GetData gives 5: reading back takes the anchor share off again,
    // so the result can be stored as a record.
    EXPECT_NEAR(element->GetData().localPosition.x, 5, 1e-3);
    // The manager holds a single layout, so 1 is already out of range. SetLayout reports that in
    // the log, while GetLayoutMatch answers with -1.
    manager->SetLayout(1);
    EXPECT_TRUE(log.HasError("Layout mode range out"));
    EXPECT_EQ(manager->GetLayoutMatch(3), -1);
}

}  // namespace
