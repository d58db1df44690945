/*
 * Builds a small hud from template text and checks where its AdaptiveElement ends up for each
 * layout, and how bad records are refused. The fixture registers the component types and puts a
 * controller on a canvas; templates are then instantiated under that canvas, and the test changes
 * the layout through the controller. The captured log serves both tests: a good template leaves no
 * errors, a bad one leaves exactly one known line and nothing on the canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateInstantiator.h"
#include "presentation/AdaptiveController.h"
#include "presentation/AdaptiveElement.h"
#include "presentation/AdaptiveElementTemplate.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// A bar that sits at the bottom in portrait and moves into the side strip in landscape.
const char* const BarJson = R"({"format": 1, "root": {"name": "hud", "children": [
  {"name": "Side", "size": [200, 1080]},
  {"name": "Bar", "components": [{"type": "AdaptiveElement", "changeType": "NotScale", "priority": 100,
     "IsChangeParent": true, "adaptiveDatas": [
       {"name": "portrait", "hashSet": [0, 1], "sizeDelta": [1080, 150], "pivot": [0.5, 0], "ancors": [0.5, 0],
        "localPosition": [0, 20], "parent": ""},
       {"name": "landscape", "hashSet": [2, 3], "sizeDelta": [200, 600], "ancors": [0.5, 0.5],
        "localPosition": [0, -30, 0], "localScale": [0.8, 0.8, 1], "parent": "Side"}]}]}]}})";

class TemplateAdaptiveTest : public testsupport::EngineFixture {
protected:
    testsupport::LogCapture log;
    engine::ComponentRegistry registry;
    tripeaks::AdaptiveController* controller = nullptr;
    engine::Node* canvas = nullptr;

    // The types must be registered before a template names them, and the controller must be on the
    // canvas before elements are made beneath it. The screen starts in portrait, 1080 by 1920.
    void SetUp() override {
        engine::RegisterEngineComponents(registry);
        tripeaks::RegisterAdaptiveComponents(registry);
        canvas = Root().AddChild("Canvas");
        canvas->SetSize({1080, 1920});
        controller = canvas->AddComponent<tripeaks::AdaptiveController>();
        controller->SetScreenSize(1080, 1920);
    }

    // Gives null when the text does not parse or the instantiation is refused. A parse error also
    // fails the test, while a refusal is left to the caller, since one test expects it.
    // Instantiate has no error argument; its message goes to the log.
    engine::Node* Make(const std::string& text) {
        std::string error;
        auto parsed = engine::Template::Parse(text, "hud", error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) return nullptr;
        return engine::TemplateInstantiator(registry, {}).Instantiate(*parsed, *canvas);
    }
};

TEST_F(TemplateAdaptiveTest, RecordsPlaceTheElementPerLayoutAndMoveItToTheNamedParent) {
    engine::Node* hud = Make(BarJson);
    ASSERT_TRUE(hud);
    engine::Node* bar = hud->Find("Bar");
    auto* element = bar->GetComponent<tripeaks::AdaptiveElement>();
    // No frame has run yet, so the element must have taken in its records while the template was
    // instantiated.
    ASSERT_TRUE(element && element->Initialised());
    EXPECT_EQ(element->priority, 100);
    EXPECT_EQ(element->changeType, tripeaks::ChangeType::NotScale);
    // The two records list two layout ids each, and each id has an entry of its own: 0 and 1 for
    // portrait, 2 and 3 for landscape.
    ASSERT_EQ(element->dataDic.size(), 4u);

    // The change takes effect within the call. The pointer to the bar stays valid as the node
    // moves from one parent to the other.
    controller->CurrentLayout(2);  // the element follows the controller
    EXPECT_EQ(bar->Parent(), hud->Find("Side"));
    EXPECT_EQ(bar->Rect().size, (engine::Vec2{200, 600}));
    EXPECT_EQ(bar->LocalScale(), (engine::Vec3{0.8f, 0.8f, 1}));
    controller->CurrentLayout(0);
    EXPECT_EQ(bar->Parent(), hud);  // "" is the copy's root
    // The landscape record names no pivot, so the way back also checks that the one from the
    // portrait record holds.
    EXPECT_EQ(bar->Rect().pivot, (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(bar->Rect().size, (engine::Vec2{1080, 150}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TemplateAdaptiveTest, MalformedRecordsAreRefused) {
    struct Case {
        const char* settings;
        std::string line;
    };
    // Each case is a piece of settings and the full line it must leave in the log. The first
    // repeats id 0 in a second record. The misspelt "localPositon" is refused and not skipped. The
    // last id, 4294967296, is 2 to the power of 32: cut to 32 bits it would become 0 and pass for
    // a real layout.
    const Case cases[] = {
        {R"("adaptiveDatas": [{"hashSet": [0]}, {"hashSet": [1, 0]}])",
         "Template hud: hud: AdaptiveElement: layout id 0 is listed twice"},
        {R"("adaptiveDatas": [{"name": "p", "hashSet": []}])",
         "Template hud: hud: AdaptiveElement: record \"p\": \"hashSet\" must list the layout ids of the record"},
        {R"("adaptiveDatas": [{"hashSet": [0], "localPositon": [0, 0]}])",
         "Template hud: hud: AdaptiveElement: record \"\": unknown setting \"localPositon\""},
        {R"("adaptiveDatas": [{"hashSet": [0], "parent": "Nowhere"}])",
         "Template hud: hud: AdaptiveElement: \"parent\" names no node: \"Nowhere\""},
        {R"("changeType": "ForWidth")",
         "Template hud: hud: AdaptiveElement: \"changeType\" must be one of NotScale, ForScale, ForSize"},
        {R"("adaptiveDatas": {})", "Template hud: hud: AdaptiveElement: \"adaptiveDatas\" must be a list"},
        {R"("adaptiveDatas": [{"name": "p", "hashSet": [4294967296]}])",
         "Template hud: hud: AdaptiveElement: record \"p\": \"hashSet\" must hold layout ids (whole numbers from 0)"},
    };
    for (const Case& c : cases) {
        // Empties the log, so that the comparison below sees the errors of this case alone.
        log.Clear();
        std::string text = R"({"format": 1, "root": {"name": "hud", "components": [{"type": "AdaptiveElement", )" +
                           std::string(c.settings) + "}]}}";
        EXPECT_FALSE(Make(text)) << c.settings;
        // Compares the whole list, so a second error that follows from the first would fail as
        // well.
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.line})) << c.settings;
    }
    // The refused templates must leave no node behind, not even the root that was being built when
    // the error came up.
    EXPECT_EQ(canvas->ChildCount(), 0u);
    EXPECT_EQ(controller->ChangeCallBacks.size(), 0u);  // nothing half-made registered
}

}  // namespace
