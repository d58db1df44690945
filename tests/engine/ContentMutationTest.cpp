/*
 * Feeds damaged and very deeply nested JSON to the template, manifest and frame-list parsers and
 * expects each text to be either read or refused with a message. Seeded generators drive the
 * damage, so a failing text comes back on the next run and is printed with the failure. Templates
 * that still parse go on to the instantiator, which resolves sprites through a library over the
 * bundle the fixture writes. The last test replaces random damage with nesting far past the
 * parsers' limit, then reads a legitimate deep tree.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ContentFixture.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SpriteSheet.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"

namespace {

// Seeded damage to a shipped-looking text: flipped, dropped, doubled and swapped bytes,
// and a cut at a random place.
std::string Mutate(const std::string& text, std::mt19937& random) {
    // Taking remainders of raw generator output keeps the sequence the same with every standard
    // library, which the standard distributions would not.
    std::string out = text;
    int edits = 1 + static_cast<int>(random() % 4);
    // The emptiness test also protects the remainder below: a cut at position 0 leaves nothing,
    // and the next edit would divide by zero.
    for (int e = 0; e < edits && !out.empty(); ++e) {
        std::size_t at = random() % out.size();
        switch (random() % 5) {
            case 0: out[at] = static_cast<char>(random() % 256); break;
            case 1: out.erase(at, 1 + random() % 8); break;
            // Inserts up to 16 bytes in front of themselves, so keys, brackets or digits appear
            // twice in a row.
            case 2: out.insert(at, out.substr(at, 1 + random() % 16)); break;
            // Picks one of twelve characters that matter to JSON or numbers, so damage often
            // changes the structure instead of only spoiling a string.
            case 3: out[at] = "{}[]\",:0-9ae"[random() % 12]; break;
            default: out.resize(at); break;
        }
    }
    return out;
}

// Sprite references match the sheet written by WriteUiBundle, and "group" and "graphic" name nodes
// by path from below the root, so damage can break a link while the JSON stays valid.
const char* const TemplateText = R"({"format": 1, "root": {"name": "p", "size": [600, 800],
  "components": [{"type": "ViewGroup", "alpha": 0.5}, {"type": "Image", "sprite": "ui/UI/blue", "sliced": true}],
  "children": [
    {"name": "Ok", "anchor": [1, 1], "position": [-40, -40, 0],
     "components": [{"type": "Image", "sprite": "ui/UI/red", "color": "#FF000080"}, {"type": "Button"}]},
    {"name": "Tabs", "components": [{"type": "ToggleGroup"}], "children": [
      {"name": "A", "components": [{"type": "Toggle", "isOn": true, "group": "Tabs", "graphic": "Tabs/A/Check"}],
       "children": [{"name": "Check", "components": [{"type": "Image"}]}]}]},
    {"name": "Scroll", "components": [{"type": "ScrollRect", "content": "Scroll/Content"}],
     "children": [{"name": "Content", "components": [{"type": "GridLayout", "columns": 3, "padding": [1, 2, 3, 4]}]}]}]}})";

class ContentMutationTest : public contenttest::ContentFixture {};

TEST_F(ContentMutationTest, DamagedTemplatesGiveACopyOrOneErrorLine) {
    WriteUiBundle();
    engine::BundleLibrary library{engine::AssetFiles(Root())};
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    // The callback holds the library by reference, so the library has to outlive the instantiator.
    engine::TemplateInstantiator instantiator(registry, [&](std::string_view ref, std::string& error) {
        return library.TrySpriteByRef(ref, error);
    });
    std::mt19937 random(20261223);
    testsupport::LogCapture log;
    int copies = 0, refusedAtParse = 0, refusedAtCopy = 0;
    for (int i = 0; i < 2000; ++i) {
        // A fresh parent each round means that a child count of zero after a refusal proves
        // nothing was left half attached.
        engine::Node parent("parent");
        std::string text = Mutate(TemplateText, random);
        std::string error;
        auto parsed = engine::Template::Parse(text, "t", error);
        if (!parsed) {
            EXPECT_FALSE(error.empty()) << text;
            ++refusedAtParse;
            continue;
        }
        // Drops lines from earlier rounds, so the count below belongs to this one copy.
        log.Clear();
        engine::Node* copy = instantiator.Instantiate(*parsed, parent);
        if (copy) {
            ++copies;
            EXPECT_TRUE(log.Errors().empty()) << text;
        } else {
            ++refusedAtCopy;
            EXPECT_EQ(log.Errors().size(), 1u) << text;
            EXPECT_EQ(parent.ChildCount(), 0u) << text;
        }
    }
    // The damage reaches every stage.
    EXPECT_GT(copies, 0);
    EXPECT_GT(refusedAtParse, 0);
    EXPECT_GT(refusedAtCopy, 0);
}

TEST_F(ContentMutationTest, DamagedManifestsAndFrameListsAreReadOrRefused) {
    const std::string manifest = R"({"format": 1, "bundle": "ui",
        "sheets": [{"name": "UI", "image": "UI.png", "frames": "UI.json", "scale": 1},
                   {"name": "UI@half", "image": "UI@half.png", "frames": "UI@half.json", "scale": 0.5, "fullSheet": "UI"}],
        "templates": [{"name": "box", "file": "templates/box.json"}],
        "fonts": [{"file": "Fonts/a.ttf", "family": "A", "weight": "regular", "scripts": ["Latn"], "languages": []}],
        "files": ["points.txt"]})";
    const std::string frames = R"({"format": 1, "image": "UI.png", "size": [64, 32], "scale": 1,
        "frames": {"red": {"rect": [0, 0, 32, 32], "pivot": [0.5, 0.5]},
                   "blue": {"rect": [32, 0, 32, 32], "border": [4, 6, 8, 10]}}})";
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string error;
        std::string text = Mutate(manifest, random);
        auto parsed = engine::BundleManifest::Parse(text, error);
        // Comparing the two flags for inequality demands exactly one outcome: a value with no
        // message, or a message with no value.
        EXPECT_NE(parsed.has_value(), !error.empty()) << text;
        if (parsed) {
            for (const auto& sheet : parsed->sheets) EXPECT_TRUE(engine::AssetFiles::IsSafeName(sheet.image)) << text;
        }
        std::string image;
        int width = 0, height = 0;
        // A refused manifest leaves its message here, which would otherwise be taken for one from
        // the frame list.
        error.clear();
        std::string list = Mutate(frames, random);
        auto cut = engine::SpriteSheet::ParseFrames(list, image, width, height, error);
        EXPECT_NE(cut.has_value(), !error.empty()) << list;
        if (cut) {
            for (const auto& [name, frame] : *cut) {
                // The bounds come from the parsed size, not from 64 by 32, because the damage may
                // have changed the size itself.
                EXPECT_LE(frame.rect.x + frame.rect.width, static_cast<float>(width)) << list;
                EXPECT_LE(frame.rect.y + frame.rect.height, static_cast<float>(height)) << list;
            }
        }
    }
}

}  // namespace

namespace {

// Gives balanced arrays, for example "[[[]]]" for 3.
std::string Nested(int levels) { return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']'); }

// Copying a parsed value recurses once per level: a bundle text nested this deep
// overflowed the stack when a template's component settings were copied.
TEST(ContentNesting, DeeplyNestedContentIsRefusedBeforeAnythingIsCopied) {
    const std::string deep = Nested(200000);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"component settings",
         R"({"format": 1, "root": {"name": "R", "components": [{"type": "Image", "extra": )" + deep + "}]}}"},
        {"a manifest", R"({"format": 1, "bundle": "b", "files": )" + deep + "}"},
        {"a frame list", R"({"format": 1, "image": "UI.png", "size": [4, 4], "frames": {"a": )" + deep + "}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        std::string image;
        int width = 0, height = 0;
        // The label selects the parser, so renaming a case above without changing this chain would
        // send its text to the frame-list parser.
        bool parsed = std::string(c.what) == "component settings" ? engine::Template::Parse(c.text, "t", error) != nullptr
                      : std::string(c.what) == "a manifest"
                          ? engine::BundleManifest::Parse(c.text, error).has_value()
                          : engine::SpriteSheet::ParseFrames(c.text, image, width, height, error).has_value();
        EXPECT_FALSE(parsed);
        EXPECT_EQ(error, "nested deeper than 192 levels");
    }
    // The deepest template the node bound allows still reads.
    std::string tree = R"({"name": "n64"})";
    // Wraps from the inside out, ending with n0 around 64 descendants. Each wrap adds an object
    // and an array, so the text nests 64 * 2 + 1 levels, plus one for the outer object: 130, below
    // the limit of 192.
    for (int level = 63; level >= 0; --level)
        tree = R"({"name": "n)" + std::to_string(level) + R"(", "children": [)" + tree + "]}";
    std::string error;
    EXPECT_TRUE(engine::Template::Parse(R"({"format": 1, "root": )" + tree + "}", "t", error)) << error;
}

}  // namespace
