// The text controls that follow the language: LanguageText, LanguageHightForText,
// LanguageRemoveText, and the TextFit control's passes over a real layout.

#include <gtest/gtest.h>

#include <string>

#include "LanguageTestSupport.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageHightForText.h"
#include "presentation/LanguageMirror.h"
#include "presentation/LanguageRemoveText.h"
#include "presentation/LanguageText.h"
#include "presentation/TextFit.h"
#include "support/LogCapture.h"

namespace {

using tripeaks::LanguageHightForText;
using tripeaks::LanguageManager;
using tripeaks::LanguageMirror;
using tripeaks::LanguageRemoveText;
using tripeaks::LanguageText;
using tripeaks::MySystemLanguage;

// Adds the text system and a short way to make a control to the folder of tables and the manager
// of the base fixture. Tests that need other texts write their table before they call Manager().
class LanguageTextTest : public languagetest::LanguageFixture {
protected:
    // Its language follows the table that was loaded: the first test reads "de" from it after the
    // change to German.
    engine::TextSystem texts{""};

    // Puts the Text on the node first and the language component after it, then returns the Text,
    // because the tests look at what is shown. The arguments go on to the constructor of T, such
    // as a key and the number of characters to drop.
    template <class T, class... Args>
    engine::Text& Control(const std::string& name, Args&&... args) {
        engine::Node* node = Root().AddChild(name);
        auto* text = node->AddComponent<engine::Text>();
        node->AddComponent<T>(std::forward<Args>(args)...);
        return *text;
    }
};

TEST_F(LanguageTextTest, ShowsItsKeyInEveryNewLanguage) {
    LanguageManager& manager = Manager();
    // This control exists before any table is in, so its text has to come with the change of
    // language. The late one below is made afterwards and has to fetch its text by itself.
    engine::Text& early = Control<LanguageText>("Early", "总共：");
    manager.UpdateLoadLanguae(MySystemLanguage::German);
    Settle();
    EXPECT_EQ(early.GetText(), "Gesamt: ");
    EXPECT_EQ(texts.Language(), "de");

    engine::Text& late = Control<LanguageText>("Late", "分数:");  // a table is already in
    Frames(1);
    EXPECT_EQ(late.GetText(), "Punkte: {0}");

    manager.UpdateLoadLanguae(MySystemLanguage::English);
    Settle();
    // One change must reach both controls, whichever way they got their first text.
    EXPECT_EQ(early.GetText(), "Total: ");
    EXPECT_EQ(late.GetText(), "Score: {0}");
}

TEST_F(LanguageTextTest, AMirroredRowReadsFromTheRightInHebrewAndComesBackInEnglish) {
    Write("Hebrew", languagetest::Table({{"总共：", "סה״כ: "}}));
    // Hebrew is not in the default list of languages, nor among the tables the base fixture
    // writes, so this test supplies both.
    LanguageManager& manager = Manager({MySystemLanguage::English, MySystemLanguage::Hebrew});
    engine::Node* row = Root().AddChild("Row");
    row->SetSize({780, 64});
    engine::Node* label = row->AddChild("Label");
    // Both anchors lie on the left edge at half height, so the label keeps its own size and its
    // position is an offset from that point.
    label->Rect().anchorMin = label->Rect().anchorMax = {0, 0.5f};
    label->Rect().pivot = {0, 0.5f};
    label->SetAnchoredPosition({10, 3});
    label->AddComponent<engine::Text>()->SetHorizontalAlign(engine::HorizontalAlign::Left);
    engine::Node* value = row->AddChild("Value");
    value->Rect().anchorMin = {0.8f, 0};  // stretched over the right fifth
    value->Rect().anchorMax = {1, 1};
    value->Rect().pivot = {1, 0.5f};
    value->SetAnchoredPosition({-10, 0});
    value->AddComponent<engine::Text>()->SetHorizontalAlign(engine::HorizontalAlign::Right);
    engine::Node* title = row->AddChild("Title");
    title->AddComponent<engine::Text>()->SetHorizontalAlign(engine::HorizontalAlign::Center);
    // The mirror sits on the row, while the checks look at the children: it is their anchors,
    // pivots, offsets and text alignment that change.
    auto* mirror = row->AddComponent<LanguageMirror>();
    Settle();  // English: as laid out
    EXPECT_FALSE(mirror->Mirrored());
    EXPECT_EQ(label->AnchoredPosition().x, 10);

    manager.UpdateLoadLanguae(MySystemLanguage::Hebrew);
    Settle();
    EXPECT_TRUE(mirror->Mirrored());
    // Anchors and pivot go from x to 1 - x and the offset changes sign: 0 becomes 1, and 10
    // becomes -10.
    EXPECT_EQ(label->Rect().anchorMin.x, 1);
    EXPECT_EQ(label->Rect().anchorMax.x, 1);
    EXPECT_EQ(label->Rect().pivot.x, 1);
    EXPECT_EQ(label->AnchoredPosition().x, -10);
    EXPECT_EQ(label->AnchoredPosition().y, 3);  // rows swap sides, never height
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetHorizontalAlign(), engine::HorizontalAlign::Right);
    // For a stretched node the two anchors also trade places, or the minimum would end up above
    // the maximum: 0.8 to 1 becomes 1 - 1 = 0 to 1 - 0.8 = 0.2.
    EXPECT_FLOAT_EQ(value->Rect().anchorMin.x, 0);
    EXPECT_FLOAT_EQ(value->Rect().anchorMax.x, 0.2f);
    EXPECT_EQ(value->Rect().pivot.x, 0);
    EXPECT_EQ(value->AnchoredPosition().x, 10);
    EXPECT_EQ(value->GetComponent<engine::Text>()->GetHorizontalAlign(), engine::HorizontalAlign::Left);
    // Centred text has no side to swap, so it keeps its alignment.
    EXPECT_EQ(title->GetComponent<engine::Text>()->GetHorizontalAlign(), engine::HorizontalAlign::Center);

    manager.UpdateLoadLanguae(MySystemLanguage::English);
    Settle();
    // The way back has to give the very values of the layout, so that changing languages again and
    // again does not add up to a drift.
    EXPECT_FALSE(mirror->Mirrored());
    EXPECT_EQ(label->Rect().anchorMin.x, 0);
    EXPECT_EQ(label->AnchoredPosition().x, 10);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetHorizontalAlign(), engine::HorizontalAlign::Left);
    EXPECT_FLOAT_EQ(value->Rect().anchorMin.x, 0.8f);
    EXPECT_EQ(value->GetComponent<engine::Text>()->GetHorizontalAlign(), engine::HorizontalAlign::Right);
}

TEST_F(LanguageTextTest, ADestroyedControlIsNoLongerRefreshed) {
    LanguageManager& manager = Manager();
    engine::Text& kept = Control<LanguageText>("Kept", "总共：");
    Control<LanguageText>("Gone", "总共：");
    // One frame lets both controls start before one of them goes, and the frame after Destroy
    // gives the removal time to go through before the language changes.
    Frames(1);
    Root().FindChild("Gone")->Destroy();
    Frames(1);
    manager.UpdateLoadLanguae(MySystemLanguage::German);
    Settle();  // would touch the destroyed control (caught by the sanitizer)
    // The control that stays must still be refreshed: taking one listener away may not disturb the
    // other.
    EXPECT_EQ(kept.GetText(), "Gesamt: ");
}

TEST_F(LanguageTextTest, RemoveTextShowsTheWordAloneWithoutSpacesAndColon) {
    // Replaces the English table the base fixture wrote. It has to happen before the manager loads
    // the file.
    Write("English", languagetest::Table({{"label", "  Word:"}}));
    LanguageManager& manager = Manager();
    // The 1 is the number of characters dropped from the end. Together with the removal of the
    // spaces it turns "  Word:" into "Word".
    engine::Text& text = Control<LanguageRemoveText>("Label", "label", 1);
    manager.LoadLanguae();
    Settle();
    EXPECT_EQ(text.GetText(), "Word");
}

TEST_F(LanguageTextTest, HightForTextTakesTheHeightItsTextNeeds) {
    Write("English", languagetest::Table({{"short", "One line"},
                                          {"long", "A much longer text that has to wrap over several lines "
                                                   "in a narrow box, so the box must grow to hold it all."}}));
    LanguageManager& manager = Manager();
    engine::Node* node = Root().AddChild("Page");
    // The height of 10 is less than a line at font size 20 needs, so the growth shows even with
    // the short text. The width of 200 must stay, as it decides where the text wraps.
    node->SetSize({200, 10});
    auto* text = node->AddComponent<engine::Text>();
    text->SetFontSize(20);
    auto* control = node->AddComponent<LanguageHightForText>("short");
    manager.LoadLanguae();
    Settle();
    const float oneLine = node->Rect().size.y;
    EXPECT_EQ(node->Rect().size.x, 200);
    EXPECT_GT(oneLine, 10);
    // The box takes exactly the height the text asks for, with no margin added.
    EXPECT_FLOAT_EQ(oneLine, text->PreferredHeight());

    control->key = "long";
    // Called directly, without a new table: the control reads its key again and sets the height
    // within the call, so no frame is needed before the checks.
    control->OnLanguageChange();
    EXPECT_EQ(node->Rect().size.x, 200);
    // More than two and a half times the height of one line means that the text wrapped to at
    // least three.
    EXPECT_GT(node->Rect().size.y, 2.5f * oneLine);
}

TEST_F(LanguageTextTest, WithoutAManagerTheControlSaysSo) {
    // Has to exist before the frame in which the control looks for its manager. No test step here
    // calls Manager(), so the control finds none and logs an error with its key.
    testsupport::LogCapture log;
    Control<LanguageText>("Orphan", "总共：");
    Frames(1);
    EXPECT_TRUE(log.HasError("LanguageText without a language manager: 总共："));
}

TEST_F(LanguageTextTest, TemplatesGetTheirTextsInTheCurrentLanguage) {
    Write("German", languagetest::Table({{"总共：", "Gesamt: "}, {"分数:", "Punkte: {0}"}, {"label", "  Wort:"}}));
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    // Together with the engine's own components this covers the types named in the template,
    // TextFit and the two special language controls included.
    LanguageText::RegisterComponents(registry);
    // Each child is a case of its own: a Text with a key, a language component listed before its
    // Text, one listed after it, a TextFit with its own key, and a Text with fixed words.
    const char* json = R"({"format": 1, "root": {"name": "panel", "size": [400, 400], "children": [
      {"name": "Title", "components": [{"type": "Text", "key": "总共：", "fontSize": 30}]},
      {"name": "Body", "size": [300, 10], "components": [{"type": "LanguageHightForText", "key": "分数:"},
                                                        {"type": "Text", "fontSize": 20}]},
      {"name": "Label", "components": [{"type": "Text"}, {"type": "LanguageRemoveText", "key": "label", "removeLast": 1}]},
      {"name": "Fit", "size": [82, 100], "components": [{"type": "TextFit", "key": "总共：", "fontSize": 20}]},
      {"name": "Plain", "components": [{"type": "Text", "text": "12"}]}]}})";
    std::string error;
    auto parsed = engine::Template::Parse(json, "panel", error);
    ASSERT_TRUE(parsed) << error;
    LanguageManager& manager = Manager();
    manager.UpdateLoadLanguae(MySystemLanguage::German);
    Settle();
    // The table is already in at this point, so the copies have to find the current language
    // without any further change. On failure the result is null and the reason is in error.
    engine::Node* panel = engine::TemplateInstantiator(registry, {}).TryInstantiate(*parsed, Root(), error);
    ASSERT_TRUE(panel) << error;
    Frames(2);
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::Text>()->GetText(), "Gesamt: ");
    EXPECT_EQ(panel->Find("Body")->GetComponent<engine::Text>()->GetText(), "Punkte: {0}");
    EXPECT_GT(panel->Find("Body")->Rect().size.y, 10);
    EXPECT_EQ(panel->Find("Label")->GetComponent<engine::Text>()->GetText(), "Wort");
    EXPECT_EQ(panel->Find("Fit")->GetComponent<tripeaks::TextFit>()->GetText(), "Gesamt: ");
    EXPECT_EQ(panel->Find("Plain")->GetComponent<engine::Text>()->GetText(), "12");
    // Without a key no language component is added, so the fixed "12" is not taken for a key and
    // looked up.
    EXPECT_EQ(panel->Find("Plain")->GetComponent<LanguageText>(), nullptr);
    // LanguageRemoveText can be found as a LanguageText too. Equal pointers show that the first
    // one found is the explicit component and not an added plain one.
    EXPECT_EQ(panel->Find("Label")->GetComponent<LanguageRemoveText>(), panel->Find("Label")->GetComponent<LanguageText>())
        << "an explicit language component gets no second one";
}

// A copy made in the middle of a frame (a question opened by a routine) is drawn in that
// frame before its components start: its texts are in the language already.
TEST_F(LanguageTextTest, ACopyMadeWithATableInIsDrawnWithItsTextsNotItsKeys) {
    Write("German", languagetest::Table({{"总共：", "Gesamt: "}, {"分数:", "Punkte: {0}"}}));
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    LanguageText::RegisterComponents(registry);
    const char* json = R"({"format": 1, "root": {"name": "question", "size": [400, 400], "children": [
      {"name": "Yes", "components": [{"type": "Text", "key": "总共：", "fontSize": 30}]},
      {"name": "No", "size": [300, 10], "components": [{"type": "Text", "fontSize": 20},
                                                      {"type": "LanguageHightForText", "key": "分数:"}]}]}})";
    std::string error;
    auto parsed = engine::Template::Parse(json, "question", error);
    ASSERT_TRUE(parsed) << error;
    Manager().UpdateLoadLanguae(MySystemLanguage::German);
    Settle();
    engine::Node* question = engine::TemplateInstantiator(registry, {}).TryInstantiate(*parsed, Root(), error);
    ASSERT_TRUE(question) << error;
    // No frame runs between making the copy and these checks. The texts must therefore be set
    // while the template is instantiated; waiting for the start of the components would show the
    // keys for one frame.
    EXPECT_EQ(question->Find("Yes")->GetComponent<engine::Text>()->GetText(), "Gesamt: ");
    EXPECT_EQ(question->Find("No")->GetComponent<engine::Text>()->GetText(), "Punkte: {0}");
}

TEST_F(LanguageTextTest, ALanguageComponentWithoutAKeyIsATemplateError) {
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    LanguageText::RegisterComponents(registry);
    std::string error;
    auto parsed = engine::Template::Parse(
        R"({"format": 1, "root": {"name": "p", "components": [{"type": "Text"}, {"type": "LanguageText"}]}})", "p", error);
    // Parsing accepts the template, because the settings of a component are checked when it is
    // built. The missing key shows up in the next step.
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(engine::TemplateInstantiator(registry, {}).TryInstantiate(*parsed, Root(), error), nullptr);
    // Looks for a part of the message, so the text around it may change without breaking the test.
    EXPECT_NE(error.find("\"key\" is required"), std::string::npos) << error;
}

}  // namespace
