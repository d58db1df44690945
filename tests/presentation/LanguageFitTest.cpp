// Every localised text of every shipped template fits its box in every shipped language
// (German words are long, Arabic runs right to left, Japanese wraps anywhere). A text
// fits when its laid-out width and height stay within its rectangle; boxes that stretch
// with their parent and boxes that grow with their text (LanguageHightForText) have no
// fixed size and are left out. Format placeholders are filled with wide sample values.
// A single line may stand taller than its box (line height is not ink); wrapped lines
// must all fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "engine/text/TextSystem.h"
#include "presentation/LanguageRemoveText.h"
#include "presentation/LanguageTable.h"
#include "presentation/MySystemLanguage.h"
#include "ShippedLanguageFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path source(TRIPEAKS_SOURCE_DIR);
using shippedlanguage::ReadFile;
using shippedlanguage::ShippedTables;


std::string FillPlaceholders(std::string text) {
    const char* samples[] = {"8888", "88"};
    for (int i = 0; i < 2; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), samples[i]);
        }
    }
    return text;
}

struct Overflow {
    std::string where;
};

class FitChecker {
public:
    FitChecker(const tripeaks::LanguageTable& table, std::string tag, engine::TextSystem& texts)
        : table_(table), tag_(std::move(tag)), texts_(texts) {}

    // Every text of the tree that does not fit, as "<path>: <key> (<w>x<h> in <W>x<H>)".
    std::vector<std::string> Check(const engine::TemplateNode& node, const std::string& path) {
        std::vector<std::string> out;
        Walk(node, path, out);
        return out;
    }

private:
    void Walk(const engine::TemplateNode& node, const std::string& path, std::vector<std::string>& out) {
        CheckNode(node, path, out);
        for (const auto& child : node.children) Walk(child, path + "/" + child.name, out);
    }

    void CheckNode(const engine::TemplateNode& node, const std::string& path, std::vector<std::string>& out) {
        const nlohmann::json* text = nullptr;
        std::string key;
        int removeLast = -1;
        for (const auto& component : node.components) {
            const auto& s = *component.settings;
            if (component.type == "LanguageHightForText") return;  // grows with its text
            if (component.type == "Text" || component.type == "TextFit") {
                text = &s;
                if (s.contains("key") && s["key"].is_string()) key = s["key"].get<std::string>();
            }
            if ((component.type == "LanguageText" || component.type == "LanguageRemoveText") && s.contains("key")) {
                key = s["key"].get<std::string>();
                removeLast = s.value("removeLast", 0);
            }
        }
        if (!text || key.empty()) return;
        const engine::RectData& rect = node.rect;
        if (rect.anchorMin.x != rect.anchorMax.x || rect.anchorMin.y != rect.anchorMax.y) return;
        const auto found = table_.entries.find(key);
        if (found == table_.entries.end()) return;  // the catalogue test reports it
        std::string shown = FillPlaceholders(found->second);
        if (removeLast >= 0) shown = tripeaks::LanguageRemoveText::RemoveText(shown, removeLast);

        engine::TextStyle style;
        style.pixelSize = text->value("fontSize", 32);
        style.lineSpacing = text->value("lineSpacing", 1.0f);
        style.maxWidth = text->value("wrap", true) ? rect.size.x : 0;
        style.language = tag_;
        const engine::TextLayout layout = texts_.Layout(shown, style);
        // A pixel or two of measuring slack; a single line may be taller than its box
        // (the Arabic and CJK faces have generous line heights, their ink stays inside),
        // but lines that wrap must all fit.
        const float slack = std::max(2.0f, rect.size.x * 0.01f);
        const bool tooWide = layout.width > rect.size.x + slack;
        const bool tooTall = layout.lines.size() > 1 && layout.height > rect.size.y + slack;
        if (tooWide || tooTall) {
            out.push_back(path + ": " + key + " (" + std::to_string(static_cast<int>(layout.width)) + "x" +
                          std::to_string(static_cast<int>(layout.height)) + " in " +
                          std::to_string(static_cast<int>(rect.size.x)) + "x" +
                          std::to_string(static_cast<int>(rect.size.y)) + ")");
        }
    }

    const tripeaks::LanguageTable& table_;
    std::string tag_;
    engine::TextSystem& texts_;
};

std::vector<fs::path> ShippedTemplates() {
    std::vector<fs::path> files;
    const fs::path bundles = source / "assets" / "Bundle";
    if (!fs::exists(bundles)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
        if (entry.path().extension() != ".json") continue;
        const fs::path relative = fs::relative(entry.path(), bundles);
        if (std::find(relative.begin(), relative.end(), fs::path("templates")) != relative.end()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}


class LanguageFit : public ::testing::Test {
protected:
    engine::TextSystem texts{shippedlanguage::BuiltFontAssets()};
};

TEST_F(LanguageFit, FindsATextTooLongForItsBox) {
    const tripeaks::LanguageTable table = tripeaks::LanguageTable::Parse(
        "\xEF\xBB\xBF{\"key\":\"设置\",\"value\":\"Einstellungsmöglichkeiten\"}\n"
        "{\"key\":\"提示\",\"value\":\"Tipp\"}\n"
        "{\"key\":\"分数:\",\"value\":\"Punkte: {0}\"}\n");
    std::string error;
    const auto parsed = engine::Template::Parse(R"({"format": 1, "root": {"name": "bar", "children": [
        {"name": "setting", "size": [120, 40], "components": [{"type": "Text", "key": "设置", "fontSize": 28}]},
        {"name": "hint", "size": [120, 40], "components": [{"type": "Text", "key": "提示", "fontSize": 28}]},
        {"name": "score", "size": [100, 40], "components": [{"type": "Text", "key": "分数:", "fontSize": 28, "wrap": false}]},
        {"name": "grows", "size": [120, 40], "components": [{"type": "Text", "fontSize": 28},
                                                            {"type": "LanguageHightForText", "key": "设置"}]},
        {"name": "stretched", "anchorMin": [0, 0], "anchorMax": [1, 1],
         "components": [{"type": "Text", "key": "设置", "fontSize": 28}]}]}})",
                                                "bar", error);
    ASSERT_TRUE(parsed) << error;
    FitChecker checker(table, "de", texts);
    const std::vector<std::string> overflows = checker.Check(parsed->Root(), "bar");
    ASSERT_EQ(overflows.size(), 2u) << ::testing::PrintToString(overflows);
    EXPECT_EQ(overflows[0].rfind("bar/setting: 设置", 0), 0u) << overflows[0];
    EXPECT_EQ(overflows[1].rfind("bar/score: 分数:", 0), 0u) << overflows[1];  // "Punkte: 8888" on one line
}

TEST_F(LanguageFit, EveryShippedTemplateHoldsItsTextsInEveryLanguage) {
    for (const std::string& name : ShippedTables()) {
        const auto language = tripeaks::MySystemLanguageFromName(name);
        if (!language) continue;  // reported by the catalogue test
        const tripeaks::LanguageTable table =
            tripeaks::LanguageTable::Parse(ReadFile(source / "assets" / "Language" / (name + ".json")));
        FitChecker checker(table, std::string(tripeaks::MySystemLanguageTag(*language)), texts);
        for (const fs::path& file : ShippedTemplates()) {
            std::string error;
            const auto parsed = engine::Template::Parse(ReadFile(file), file.stem().string(), error);
            if (!parsed) continue;  // the content tests report malformed templates
            for (const std::string& overflow : checker.Check(parsed->Root(), file.stem().string())) {
                ADD_FAILURE() << name << ": " << overflow;
            }
        }
    }
}

}  // namespace
