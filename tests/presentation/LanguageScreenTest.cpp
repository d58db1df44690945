// One screen drawn headless in every language: a settings panel made
// from a template, its texts looked up in the shipped tables and drawn by the real text
// system. Each run writes <build>/screenshots/language-<name>.png; the test checks that
// every label shows its language's text, that each character has a glyph in the face it
// was drawn with, and that the labels left ink in the frame.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Display.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/LanguageManager.h"
#include "presentation/LanguageText.h"
#include "BuiltContent.h"
#include "presentation/AdaptiveElementTemplate.h"
#include "presentation/MySystemLanguage.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ShippedLanguageFiles.h"

namespace {

namespace fs = std::filesystem;
using tripeaks::MySystemLanguage;

// Builds UI panels from templates in each language, draws them without a window and checks the
// result. The fixture sets up the display, the file queue and the component registry;
// LoadShippedTable then brings in the texts, which has to happen before a panel is made and its
// labels are checked. One test uses the settings template below, the other the win and guide
// panels from the built bundles. Both let some frames run so that texts and layout settle, check
// the glyphs and save a picture. The twelve labels here are counted in the test, so adding one
// means changing that number.
const char* const SettingsScreen = R"({"format": 1, "root": {"name": "settings", "size": [520, 900],
  "children": [
    {"name": "Title", "position": [0, 400], "size": [480, 70],
     "components": [{"type": "Text", "key": "设置", "fontSize": 44, "align": "center"}]},
    {"name": "Sound", "position": [0, 300], "size": [480, 56], "components": [{"type": "Text", "key": "音效", "fontSize": 30}]},
    {"name": "Lock", "position": [0, 230], "size": [480, 56], "components": [{"type": "Text", "key": "锁定屏幕方向", "fontSize": 30}]},
    {"name": "WinAni", "position": [0, 160], "size": [480, 56], "components": [{"type": "Text", "key": "胜利动画", "fontSize": 30}]},
    {"name": "AutoHint", "position": [0, 90], "size": [480, 56], "components": [{"type": "Text", "key": "自动提示", "fontSize": 30}]},
    {"name": "LeftHand", "position": [0, 20], "size": [480, 56], "components": [{"type": "Text", "key": "左手模式", "fontSize": 30}]},
    {"name": "AutoHide", "position": [0, -50], "size": [480, 56], "components": [{"type": "Text", "key": "自动隐藏菜单", "fontSize": 30}]},
    {"name": "Layouts", "position": [0, -120], "size": [480, 56], "components": [{"type": "Text", "key": "牌局布局", "fontSize": 30}]},
    {"name": "Statistics", "position": [0, -190], "size": [480, 56], "components": [{"type": "Text", "key": "统计", "fontSize": 30}]},
    {"name": "Rules", "position": [0, -260], "size": [480, 56], "components": [{"type": "Text", "key": "游戏规则", "fontSize": 30}]},
    {"name": "Privacy", "position": [0, -330], "size": [480, 56], "components": [{"type": "Text", "key": "隐私政策", "fontSize": 30}]},
    {"name": "Guide", "position": [0, -410], "size": [480, 90],
     "components": [{"type": "TextFit", "key": "点击比弃牌堆顶牌大一或小一的牌，把它移到弃牌堆上。花色无关紧要。", "fontSize": 22}]}]}})";

// The parameter of both tests, though only the settings test reads the title; the panel test needs
// just the language. The title is compared as UTF-8 bytes, so it must match the table's text
// exactly, accents included.
struct Shown {
    MySystemLanguage language;
    const char* title;  // the expected text of "设置"
};
// The case as the test list shows it (by default its bytes, pointer included, so the
// CTest name would change from build to build).
void PrintTo(const Shown& shown, std::ostream* out) { *out << MySystemLanguageName(shown.language); }

// Holds what both tests need for drawing. Display and file queue are made on the base fixture's
// engine and so have to go before it does.
class LanguageScreenTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<Shown> {
protected:
    // The 520 by 900 settings panel fits this frame at full size, and panels made 1080 wide fit at
    // half scale: 1080 × 0.5 = 540.
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::FileRequestQueue> files;
    engine::ComponentRegistry registry;

    void SetUp() override {
        display = std::make_unique<engine::Display>(engine, nullptr, nullptr, Width, Height,
                                                    shippedlanguage::BuiltFontAssets());
        files = std::make_unique<engine::FileRequestQueue>(engine);
        // Every component type a template names has to be in the registry before the template is
        // instantiated, so all three sets are registered here: the engine's own, the adaptive ones
        // and the language texts.
        engine::RegisterEngineComponents(registry);
        tripeaks::RegisterAdaptiveComponents(registry);
        tripeaks::LanguageText::RegisterComponents(registry);
    }
    // A language manager with the shipped table of the language under test loaded.
    tripeaks::LanguageManager* LoadShippedTable() {
        tripeaks::LanguageManager::Settings settings;
        // For English itself the list holds the same language twice.
        settings.languagelist = {MySystemLanguage::English, GetParam().language};
        // The tables are read from the source tree, so the settings test needs no built bundles.
        settings.streamingAssets = std::string(TRIPEAKS_SOURCE_DIR) + "/assets";
        // A plain pointer: the fixture keeps the queue, and it must live as long as loads are
        // under way.
        settings.files = files.get();
        auto* manager = Root().AddChild("Language")->AddComponent<tripeaks::LanguageManager>(std::move(settings));
        // If UpdateLoadLanguae returns false, LoadLanguae is called instead. The comma with true
        // only gives the right side a bool value, which the || needs.
        manager->UpdateLoadLanguae(GetParam().language) || (manager->LoadLanguae(), true);
        // A fixed number of frames for the files to arrive. Nothing here checks that they did; the
        // callers assert HaveData before they go on.
        Frames(8);
        return manager;
    }

    void TearDown() override {
        // Released by hand and in this order, because the base TearDown comes last and the members
        // would otherwise outlive it.
        files.reset();
        display.reset();
        EngineFixture::TearDown();
    }
};

// Every character of a screen's texts has a glyph in the face its run was drawn with.
void ExpectEveryGlyph(engine::Display& display, engine::Node& screen, const std::string& name) {
    std::vector<engine::Text*> labels;
    screen.GetComponentsInChildren(labels);
    for (engine::Text* label : labels) {
        // A run carries the face the layout chose for it, so the question is put to that face
        // alone. A glyph in some other font wouldn't help, since the text isn't drawn with it.
        for (const engine::TextLine& line : label->Layout().lines) {
            for (const engine::TextRun& run : line.runs) {
                for (char32_t c : run.codePoints) {
                    // Blanks leave no ink, so a face may lack them without harm to the picture.
                    if (c == U' ' || c == U'\n' || c == U'\u00A0') continue;
                    EXPECT_TRUE(display.Text().Fonts().Provides(run.face, c))
                        << name << ": no glyph for U+" << std::hex << static_cast<unsigned>(c) << " in "
                        << engine::FontFaceName(run.face) << " (" << label->GetNode().Path() << ")";
                }
            }
        }
    }
}

TEST_P(LanguageScreenTest, DrawsTheSettingsScreenWithEveryGlyph) {
    ASSERT_TRUE(display->Ready());
    tripeaks::LanguageManager* manager = LoadShippedTable();
    ASSERT_TRUE(manager->HaveData());

    std::string error;
    const auto parsed = engine::Template::Parse(SettingsScreen, "settings", error);
    ASSERT_TRUE(parsed) << error;
    // The empty second argument takes the place of the sprite lookup that the panel test passes
    // in; this template names no pictures.
    engine::Node* screen = engine::TemplateInstantiator(registry, {}).TryInstantiate(*parsed, Root(), error);
    ASSERT_TRUE(screen) << error;
    // Starts after the table is loaded, so it catches errors from the drawing and the lookups, not
    // from the load.
    testsupport::LogCapture log;
    Frames(6);  // texts set, the guide text's line-start passes run, the frame drawn
    // This catches keys a table lacks. Such a label would show the English text and pass the check
    // for empty labels below, but the lookup logs an error. front() is evaluated only when the
    // check fails, so it is never called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    const std::string name(tripeaks::MySystemLanguageName(GetParam().language));
    // Shows that the right table is in use. Some languages share a title, such as Spanish and
    // Portuguese with Ajustes, and for those it can't tell one from the other.
    EXPECT_EQ(screen->Find("Title")->GetComponent<engine::Text>()->GetText(), GetParam().title);
    std::vector<engine::Text*> labels;
    screen->GetComponentsInChildren(labels);
    // Eleven Text components and one TextFit, which is found as a Text too. An exact count keeps
    // the loops below from passing on a panel that lost its labels.
    ASSERT_EQ(labels.size(), 12u);
    for (engine::Text* label : labels) EXPECT_FALSE(label->GetText().empty()) << label->GetNode().Name();
    ExpectEveryGlyph(*display, *screen, name);

    SDL_Surface* frame = display->GetRenderer().ReadPixels();
    ASSERT_NE(frame, nullptr);
    int lit = 0;
    for (int y = 0; y < frame->h; ++y) {
        // Rows are stepped by pitch, the length of a row in bytes, which may be more than the
        // width times the pixel size.
        const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
        for (int x = 0; x < frame->w; ++x) {
            Uint8 r = 0, g = 0, b = 0;
            // Reads four bytes for each pixel, so it relies on a 32-bit surface. SDL_GetRGB
            // unpacks them by the surface's format, whatever the order of the channels.
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * frame->format->BytesPerPixel), frame->format, &r, &g, &b);
            // The comparison adds 1 for a pixel whose red is 129 or more; red alone is enough to
            // tell bright text from a dark ground.
            lit += r > 128;
        }
    }
    // The surface from ReadPixels belongs to the caller. No assertion that could leave the test
    // stands between the null check and this line.
    SDL_FreeSurface(frame);
    // A low bar on purpose: a frame of 540 by 960 has 518400 pixels, so 3000 is about 0.6 percent.
    // It tells a drawn screen from a blank one and leaves room for scripts with thin or short
    // texts.
    EXPECT_GT(lit, 3000) << "the labels drew hardly anything";

    const fs::path shots = fs::path(TRIPEAKS_BINARY_DIR) / "screenshots";
    // Does nothing if the folder is there already, so the tests can run in any order.
    fs::create_directories(shots);
    EXPECT_TRUE(display->Screenshot((shots / ("language-" + name + ".png")).string()));
}

// The win panel and the first page of the rules, from the shipped templates with their
// pictures, drawn in every language: <build>/screenshots/win-<name>.png and
// rules-<name>.png. In a language that reads right to left every "label … value" row of
// the results reads from the right: the label stands at the right, aligned right, and
// the value at the left.
TEST_P(LanguageScreenTest, DrawsTheWinPanelAndTheRulesWithRowsInReadingOrder) {
    ASSERT_TRUE(display->Ready());
    const fs::path built = fs::path(TRIPEAKS_BINARY_DIR) / "assets";
    // Templates and pictures come from the build tree here, unlike the language tables, so this
    // test depends on the assets having been built.
    TRIPEAKS_REQUIRE_BUILT(built / "Bundle");
    tripeaks::LanguageManager* manager = LoadShippedTable();
    ASSERT_TRUE(manager->HaveData());

    engine::BundleLibrary library{engine::AssetFiles(built)};
    // Called for each picture a template refers to. It captures the library by reference, so the
    // library is declared first and outlives the instantiator.
    engine::TemplateInstantiator instantiator(registry, [&](std::string_view ref, std::string& error) {
        return library.TrySpriteByRef(ref, error);
    });
    const std::string name(tripeaks::MySystemLanguageName(GetParam().language));
    const bool rightToLeft = tripeaks::MySystemLanguageReadsRightToLeft(GetParam().language);
    const fs::path shots = fs::path(TRIPEAKS_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    testsupport::LogCapture log;

    struct Shot {
        const char* bundle;
        const char* templateName;
    };
    for (const Shot shot : {Shot{"win", "win"}, Shot{"noviceguide", "noviceguide"}}) {
        SCOPED_TRACE(shot.templateName);
        engine::Bundle* bundle = library.Load(shot.bundle);
        ASSERT_TRUE(bundle);
        const auto parsed = bundle->LoadTemplate(shot.templateName);
        ASSERT_TRUE(parsed);
        engine::Node* panel = instantiator.Instantiate(*parsed, Root());
        ASSERT_TRUE(panel);
        panel->SetLocalScale({0.5f, 0.5f, 1});  // the panels are made for a 1080-wide screen
        panel->GetComponent<engine::ViewGroup>()->Show(true);  // panels start hidden until their entrance
        if (std::string(shot.bundle) == "win") {
            for (const char* row : {"Time", "Moves", "Score", "Best"}) {
                const std::string path = std::string("Window/Results/") + row;
                // The comparison goes through std::string to compare the characters; two plain
                // char pointers would be compared by address.
                const char* shown = row == std::string("Time") ? "01:23" : "8888";
                panel->Find(path + "/Value")->GetComponent<engine::Text>()->SetText(shown);
            }
        } else {
            // The guide's code shows one page at a time with its text; the first is the rule of play.
            for (const char* page : {"Page1", "Page2", "Page3", "Page4"}) {
                panel->Find(std::string("Window/Pictures/") + page)->SetActive(false);
            }
            // Uses the same key as the Guide label of the settings panel, but the text is set by
            // hand, as the guide's own code doesn't run here.
            panel->Find("Window/Scroll/Content/Text")->GetComponent<engine::Text>()->SetText(
                manager->GetString("点击比弃牌堆顶牌大一或小一的牌，把它移到弃牌堆上。花色无关紧要。"));
        }
        // The texts have only just been set; these frames let the layout take them in before
        // glyphs and anchors are checked.
        Frames(4);
        ExpectEveryGlyph(*display, *panel, name);
        if (std::string(shot.bundle) == "win") {
            for (const char* row : {"Time", "Moves", "Score", "Best"}) {
                SCOPED_TRACE(row);
                const engine::Node* label = panel->Find(std::string("Window/Results/") + row + "/Label");
                const engine::Node* value = panel->Find(std::string("Window/Results/") + row + "/Value");
                // Anchored at the row's right edge in a right-to-left language, at its left otherwise.
                EXPECT_EQ(label->Rect().anchorMin.x, rightToLeft ? 1.0f : 0.0f);
                // The value mirrors the label. In Arabic the label is anchored at 1 and aligned
                // right, the value at 0 and aligned left; in German it is the other way round.
                // Anchor and alignment have to turn together, or a text would hang out of its row.
                EXPECT_EQ(value->Rect().anchorMin.x, rightToLeft ? 0.0f : 1.0f);
                EXPECT_EQ(label->GetComponent<engine::Text>()->GetHorizontalAlign(),
                          rightToLeft ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Left);
                EXPECT_EQ(value->GetComponent<engine::Text>()->GetHorizontalAlign(),
                          rightToLeft ? engine::HorizontalAlign::Left : engine::HorizontalAlign::Right);
            }
        }
        const std::string file = (std::string(shot.bundle) == "win" ? "win-" : "rules-") + name + ".png";
        EXPECT_TRUE(display->Screenshot((shots / file).string()));
        // The panel goes before the next one is made; otherwise the win panel would still be in
        // the picture of the rules.
        panel->Destroy();
        Frames(1);
    }
    // Checked once after the loop, so an error from either panel counts, lookups and sprites
    // included.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Every language, with the text its table gives the settings title.
const Shown everyLanguage[] = {
    Shown{MySystemLanguage::Afrikaans, "Instellings"},
    Shown{MySystemLanguage::Arabic, "الإعدادات"},
    Shown{MySystemLanguage::Basque, "Ezarpenak"},
    Shown{MySystemLanguage::Belarusian, "Налады"},
    Shown{MySystemLanguage::Bulgarian, "Настройки"},
    Shown{MySystemLanguage::Catalan, "Configuració"},
    Shown{MySystemLanguage::Chinese, "设置"},
    Shown{MySystemLanguage::Czech, "Nastavení"},
    Shown{MySystemLanguage::Danish, "Indstillinger"},
    Shown{MySystemLanguage::Dutch, "Instellingen"},
    Shown{MySystemLanguage::English, "Settings"},
    Shown{MySystemLanguage::Estonian, "Seaded"},
    Shown{MySystemLanguage::Faroese, "Stillingar"},
    Shown{MySystemLanguage::Finnish, "Asetukset"},
    Shown{MySystemLanguage::French, "Paramètres"},
    Shown{MySystemLanguage::German, "Optionen"},
    Shown{MySystemLanguage::Greek, "Ρυθμίσεις"},
    Shown{MySystemLanguage::Hebrew, "הגדרות"},
    Shown{MySystemLanguage::Hungarian, "Beállítások"},
    Shown{MySystemLanguage::Icelandic, "Stillingar"},
    Shown{MySystemLanguage::Indonesian, "Setelan"},
    Shown{MySystemLanguage::Italian, "Impostazioni"},
    Shown{MySystemLanguage::Japanese, "設定"},
    Shown{MySystemLanguage::Korean, "설정"},
    Shown{MySystemLanguage::Latvian, "Iestatījumi"},
    Shown{MySystemLanguage::Lithuanian, "Nustatymai"},
    Shown{MySystemLanguage::Norwegian, "Innstillinger"},
    Shown{MySystemLanguage::Polish, "Ustawienia"},
    Shown{MySystemLanguage::Portuguese, "Ajustes"},
    Shown{MySystemLanguage::Romanian, "Setări"},
    Shown{MySystemLanguage::Russian, "Настройки"},
    Shown{MySystemLanguage::SerboCroatian, "Подешавања"},
    Shown{MySystemLanguage::Slovak, "Nastavenia"},
    Shown{MySystemLanguage::Slovenian, "Nastavitve"},
    Shown{MySystemLanguage::Spanish, "Ajustes"},
    Shown{MySystemLanguage::Swedish, "Inställningar"},
    Shown{MySystemLanguage::Thai, "ตั้งค่า"},
    Shown{MySystemLanguage::Turkish, "Ayarlar"},
    Shown{MySystemLanguage::Ukrainian, "Параметри"},
    Shown{MySystemLanguage::Vietnamese, "Cài đặt"},
    Shown{MySystemLanguage::ChineseSimplified, "设置"},
    Shown{MySystemLanguage::ChineseTraditional, "設定"},
    Shown{MySystemLanguage::Hindi, "सेटिंग"},
    Shown{MySystemLanguage::ChineseHK, "設定"},
    Shown{MySystemLanguage::ChineseTW, "設定"},
    Shown{MySystemLanguage::Croatian, "Postavke"},
    Shown{MySystemLanguage::Malay, "Tetapan"},
};

// The language's name becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores, as GoogleTest requires. A language is drawn only if it has a row
// in the array above.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageScreenTest, ::testing::ValuesIn(everyLanguage),
                         [](const auto& info) { return std::string(tripeaks::MySystemLanguageName(info.param.language)); });

}  // namespace
