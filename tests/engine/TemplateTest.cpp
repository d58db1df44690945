/*
 * Parses JSON templates and builds node trees from them, checking good copies as well as many ways
 * of failing. Work goes in two stages: Template::Parse checks the JSON and the node fields and
 * reports through an error string, then a TemplateInstantiator finds the component factories in
 * the registry, applies the settings and resolves the paths that join nodes. A fault in the second
 * stage is logged as one line and leaves the parent without a new child. The fixture supplies the
 * registry, a bundle of sprites and the parent node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewGroup.h"
#include "support/LogCapture.h"

using engine::Node;
using engine::Template;

namespace {

// A panel the way the game's panels use templates: controls found by name.
const char* const PanelJson = R"({"format": 1, "root": {
  "name": "settings", "size": [600, 800], "anchorMin": [0, 0], "anchorMax": [1, 1],
  "components": [{"type": "ViewGroup", "alpha": 0, "interactable": false},
                 {"type": "Image", "sprite": "ui/UI/blue", "sliced": true, "color": "#FF000080"}],
  "children": [
    {"name": "Title", "position": [0, 350], "size": [500, 60],
     "components": [{"type": "Text", "key": "设置", "fontSize": 40, "align": "center", "color": [1, 1, 1]}]},
    {"name": "CloseButton", "anchor": [1, 1], "position": [-40, -40, 0], "size": [80, 80],
     "components": [{"type": "Image", "sprite": "ui/UI/red"}, {"type": "Button"}]},
    {"name": "Tabs", "components": [{"type": "ToggleGroup"}], "children": [
      {"name": "Sound", "components": [{"type": "Toggle", "isOn": true, "group": "Tabs", "graphic": "Tabs/Sound/Check"}],
       "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
      {"name": "Music", "components": [{"type": "Toggle", "group": "Tabs", "graphic": "Tabs/Music/Check"}],
       "children": [{"name": "Check", "components": [{"type": "Image"}]}]}]},
    {"name": "Scroll", "components": [{"type": "ScrollRect", "content": "Scroll/Content"}, {"type": "RectClip"}],
     "children": [{"name": "Content", "active": false, "pivot": [0.5, 1],
                   "components": [{"type": "GridLayout", "cellSize": [170, 258], "columns": 3,
                                   "spacing": [10, 12], "padding": [1, 2, 3, 4]}]}]}]}})";

class TemplateTest : public contenttest::ContentFixture {
protected:
    testsupport::LogCapture log;
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::BundleLibrary> library;
    // Members are destroyed in reverse order, so this node and the copies under it go first, while
    // the library, the registry and the log still exist.
    Node parent{"LayerPanel"};

    void SetUp() override {
        engine::RegisterEngineComponents(registry);
        // The bundle is written before the library is made over the same folder, so its files are
        // there from the start.
        WriteUiBundle();
        library = std::make_unique<engine::BundleLibrary>(engine::AssetFiles(Root()));
    }

    // Makes a new instantiator per call, tied to this fixture by the captured pointer, so it must
    // not outlive the test. Sprite references in a template are looked up in the library, which
    // reports a bad one through error.
    engine::TemplateInstantiator Instantiator() {
        return engine::TemplateInstantiator(registry, [this](std::string_view ref, std::string& error) {
            return library->TrySpriteByRef(ref, error);
        });
    }

    // A failed parse is reported here with its message but does not stop the test; callers that go
    // on to use the result need their own ASSERT.
    std::shared_ptr<const Template> Parse(const std::string& text) {
        std::string error;
        auto parsed = Template::Parse(text, "t", error);
        EXPECT_TRUE(parsed) << error;
        return parsed;
    }
};

TEST_F(TemplateTest, ACopyHasTheNamesRectsAndComponentsOfItsTemplate) {
    std::vector<std::string> keys;
    // By the time the hook runs the text already holds its string, so the entry reads
    // settings/Title=设置|设置. The path starts at the copy's root and leaves out LayerPanel.
    registry.SetTextKeyHook([&](Node& node, engine::Text& text, const std::string& key) {
        keys.push_back(node.Path() + "=" + key + "|" + text.GetText());
    });
    auto parsed = Parse(PanelJson);
    ASSERT_TRUE(parsed);
    Node* panel = Instantiator().Instantiate(*parsed, parent);
    ASSERT_TRUE(panel);
    // The index is evaluated only when the check fails, and then there is at least one error to
    // show.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(panel->Parent(), &parent);
    // The root, Title, CloseButton, Tabs, Sound and Music with a Check each, Scroll and Content.
    EXPECT_EQ(parsed->NodeCount(), 10u);

    EXPECT_EQ(panel->Rect().anchorMax, (engine::Vec2{1, 1}));
    auto* group = panel->GetComponent<engine::ViewGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    auto* image = panel->GetComponent<engine::Image>();
    EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced);
    EXPECT_EQ(image->GetSprite()->Name(), "blue");
    // The last byte of #FF000080 is 0x80, or 128 of 255, about 0.5.
    EXPECT_NEAR(image->GetColor().a, 128 / 255.f, 1e-6);

    Node* close = panel->Find("CloseButton");
    ASSERT_TRUE(close && close->GetComponent<engine::Button>());
    EXPECT_EQ(close->LocalPosition(), (engine::Vec3{-40, -40, 0}));
    // The template writes the short form "anchor", and anchorMin takes its value from it.
    EXPECT_EQ(close->Rect().anchorMin, (engine::Vec2{1, 1}));

    auto* title = panel->Find("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "设置");
    EXPECT_EQ(title->FontSize(), 40);
    EXPECT_EQ(title->GetHorizontalAlign(), engine::HorizontalAlign::Center);
    EXPECT_EQ(keys, (std::vector<std::string>{"settings/Title=设置|设置"}));

    // Paths in the settings start at the template's root, not at the component's own node: the
    // toggle on Sound names its check mark as Tabs/Sound/Check.
    auto* sound = panel->Find("Tabs/Sound")->GetComponent<engine::Toggle>();
    auto* music = panel->Find("Tabs/Music")->GetComponent<engine::Toggle>();
    EXPECT_EQ(sound->Group(), panel->Find("Tabs")->GetComponent<engine::ToggleGroup>());
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(panel->Find("Tabs/Sound/Check")->ActiveSelf());
    // The template does not mark this Check inactive; it is off because Music leaves out isOn and
    // the graphic follows the toggle.
    EXPECT_FALSE(panel->Find("Tabs/Music/Check")->ActiveSelf());
    music->SetIsOn(true);  // the group turns Sound off, and each check mark follows
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(panel->Find("Tabs/Sound/Check")->ActiveSelf());
    EXPECT_TRUE(panel->Find("Tabs/Music/Check")->ActiveSelf());

    auto* scroll = panel->Find("Scroll")->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(scroll->Content(), panel->Find("Scroll/Content"));
    // Find reaches inactive nodes too, and a ScrollRect can be linked to one.
    EXPECT_FALSE(panel->Find("Scroll/Content")->ActiveSelf());
    auto* grid = panel->Find("Scroll/Content")->GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->CellSize(), (engine::Vec2{170, 258}));
    EXPECT_EQ(grid->GetPadding().bottom, 4);
}

TEST_F(TemplateTest, EachCopyIsItsOwn) {
    auto parsed = Parse(PanelJson);
    Node* first = Instantiator().Instantiate(*parsed, parent);
    Node* second = Instantiator().Instantiate(*parsed, parent);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Had the links crossed between copies, turning Music on here would switch off Sound in the
    // first copy.
    second->Find("Tabs/Music")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(first->Find("Tabs/Sound")->GetComponent<engine::Toggle>()->IsOn());
    // Both copies are named settings: unique names are demanded among the children in a template,
    // not among the nodes under parent.
    EXPECT_EQ(parent.ChildCount(), 2u);
}

TEST_F(TemplateTest, MalformedTemplatesAreRefusedWithTheirPlace) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Wraps extra fields into a root named p, so "active": 1 becomes {"format": 1, "root":
    // {"name": "p", "active": 1}}. The expected messages then begin with p, the path of the node
    // at fault.
    auto node = [](const std::string& inside) { return R"({"format": 1, "root": {"name": "p", )" + inside + "}}"; };
    // The first rows break the document itself, the later ones a node. Numbers past the range of a
    // float, such as 1e300 and -1e39, get the same message as a wrong shape, and an unknown field
    // is refused, so a misspelt one does not pass unseen.
    const std::vector<Case> cases = {
        {"{\"format\": 1, ", "not JSON"},
        {R"({"root": {"name": "p"}})", "no \"format\": 1"},
        {R"({"format": 1})", "no \"root\" node"},
        {R"({"format": 1, "root": []})", "root: a node must be an object"},
        {R"({"format": 1, "root": {"size": [1, 1]}})", "root: a node has no name"},
        {node(R"("children": [{"name": "a/b"}])"), "p: the name \"a/b\" holds a \"/\""},
        {node(R"("children": [{"name": "Ok"}, {"name": "Ok"}])"), "p: two children are named \"Ok\""},
        {node(R"("colour": [1, 1, 1])"), "p: unknown field \"colour\""},
        {node(R"("size": [1])"), "p: \"size\" must be [x, y]"},
        {node(R"("position": "0,0")"), "p: \"position\" must be [x, y] or [x, y, z]"},
        {node(R"("position": [1e300, 0])"), "p: \"position\" must be [x, y] or [x, y, z]"},
        {node(R"("size": [100, -1e39])"), "p: \"size\" must be [x, y]"},
        {node(R"("active": 1)"), "p: \"active\" must be true or false"},
        {node(R"("anchor": [0, 0], "anchorMin": [0, 0])"), "p: \"anchor\" and \"anchorMin\"/\"anchorMax\" both given"},
        {node(R"("components": [{"sprite": "x"}])"), "p: a component has no type"},
        {node(R"("children": {"name": "a"})"), "p: \"children\" must be a list"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Template::Parse(c.text, "t", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // A tree nested past the limit.
    std::string deep = R"({"name": "n"})";
    // Each turn wraps the tree in one more parent, so the chain ends up MaxDepth + 2 nodes long.
    for (int i = 0; i < Template::MaxDepth + 1; ++i) deep = R"({"name": "n", "children": [)" + deep + "]}";
    std::string error;
    EXPECT_FALSE(Template::Parse(R"({"format": 1, "root": )" + deep + "}", "t", error));
    EXPECT_NE(error.find("nodes are nested too deeply"), std::string::npos) << error;
}

TEST_F(TemplateTest, ATemplateThatDoesNotFitGivesOneLineAndNoCopy) {
    struct Case {
        std::string inside;
        std::string line;
    };
    // These templates all pass Parse; the fault shows only when a copy is made. The line names the
    // template, the node's path and, for a bad setting, the component. 4294967297 is 2^32 + 1,
    // which would turn into a valid 1 column if cut to 32 bits, so it has to be refused before any
    // such narrowing.
    const std::vector<Case> cases = {
        {R"("components": [{"type": "Sparkle"}])", "Template t: p: unknown component type Sparkle"},
        {R"("children": [{"name": "Ok", "components": [{"type": "Button", "interactible": false}]}])",
         "Template t: p/Ok: Button: unknown setting \"interactible\""},
        {R"("components": [{"type": "Image", "color": "red"}])",
         "Template t: p: Image: \"color\" must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1"},
        {R"("components": [{"type": "Image", "sprite": "ui/UI/green"}])",
         "Template t: p: Image: Bundle ui, sheet UI has no frame green"},
        {R"("components": [{"type": "Image", "sprite": "cards/card0/0_1"}])", "Template t: p: Image: Bundle not found: cards"},
        {R"("components": [{"type": "Image", "pixelsPerUnit": 1e300}])",
         "Template t: p: Image: \"pixelsPerUnit\" must be a number"},
        {R"("components": [{"type": "Image", "pixelsPerUnit": 0}])",
         "Template t: p: Image: \"pixelsPerUnit\" must be above 0"},
        {R"("components": [{"type": "Text", "fontSize": 0}])", "Template t: p: Text: \"fontSize\" must be at least 1"},
        {R"("components": [{"type": "Text", "align": "middle"}])",
         "Template t: p: Text: \"align\" must be one of left, center, right, auto"},
        {R"("components": [{"type": "GridLayout", "columns": 0}])", "Template t: p: GridLayout: \"columns\" must be at least 1"},
        {R"("components": [{"type": "GridLayout", "columns": 4294967297}])",
         "Template t: p: GridLayout: \"columns\" must be a whole number"},
        {R"("components": [{"type": "ScrollRect", "content": "List"}])",
         "Template t: p: ScrollRect: \"content\" names no node: \"List\""},
        {R"("components": [{"type": "ScrollRect"}])", "Template t: p: ScrollRect: \"content\" is required"},
        {R"("children": [{"name": "A", "components": [{"type": "Toggle", "group": "A"}]}])",
         "Template t: p/A: Toggle: \"group\" names a node without a ToggleGroup: \"A\""},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(R"({"format": 1, "root": {"name": "p", )" + c.inside + "}}");
        ASSERT_TRUE(parsed);
        // Cleared per case, because the comparison below wants exactly one line.
        log.Clear();
        EXPECT_FALSE(Instantiator().Instantiate(*parsed, parent)) << c.inside;
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.line})) << c.inside;
        EXPECT_EQ(parent.ChildCount(), 0u) << c.inside;
    }
}

// The game's own components join through the registry.
class Spinner : public engine::Component {
public:
    float speed = 0;
    Node* axle = nullptr;
};

TEST_F(TemplateTest, GameComponentsRegisterTheirOwnFactories) {
    bool finished = false;
    // A factory reads its settings at once but defers what depends on other nodes: the link looks
    // up Hub/Axle by path, and the finisher records whether the copy already hangs under a parent.
    registry.Register("Spinner", [&](Node& node, engine::ComponentSettings& settings, engine::TemplateBuild& build) {
        auto* spinner = node.AddComponent<Spinner>();
        spinner->speed = settings.Float("speed", 1);
        std::string axle = settings.String("axle");
        // Runs after the factory has read its settings, so spinner and the path are captured by
        // value. Returning false with a text in error marks the link as failed.
        build.AddLink([spinner, axle](engine::TemplateBuild& b, std::string& error) {
            spinner->axle = b.Resolve(axle);
            if (!spinner->axle) error = "no axle";
            return spinner->axle != nullptr;
        });
        build.AddFinisher([&finished, &node] { finished = node.Parent() != nullptr; });
    });
    auto parsed = Parse(R"({"format": 1, "root": {"name": "wheel",
        "components": [{"type": "Spinner", "speed": 2.5, "axle": "Hub/Axle"}],
        "children": [{"name": "Hub", "children": [{"name": "Axle"}]}]}})");
    Node* wheel = Instantiator().Instantiate(*parsed, parent);
    ASSERT_TRUE(wheel);
    auto* spinner = wheel->GetComponent<Spinner>();
    EXPECT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->axle, wheel->Find("Hub/Axle"));
    EXPECT_TRUE(finished);  // finishers run once the copy is in place
}

// Components woken in a copy that then fails are told they go before it is freed, so
// what they registered on waking does not outlive them.
TEST_F(TemplateTest, AFailedCopyDestroysTheComponentsItWoke) {
    class Registered : public engine::Component {
    public:
        // Holds a reference to the test's counter, which must outlive the component.
        explicit Registered(int& live) : live_(live) {}
        void Awake() override { ++live_; }
        void OnDestroy() override { --live_; }

    private:
        int& live_;
    };
    int live = 0;
    registry.Register("Registered", [&live](Node& node, engine::ComponentSettings&, engine::TemplateBuild&) {
        node.AddComponent<Registered>(live);
    });
    // The faulty Button stands after two Registered components. With both awake live is 2, so it
    // takes an OnDestroy for each to bring it back to 0.
    auto parsed = Parse(R"({"format": 1, "root": {"name": "p", "components": [{"type": "Registered"}],
        "children": [{"name": "Ok", "components": [{"type": "Registered"}, {"type": "Button", "interactible": false}]}]}})");
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(Instantiator().Instantiate(*parsed, parent));
    EXPECT_EQ(live, 0);
}

}  // namespace
