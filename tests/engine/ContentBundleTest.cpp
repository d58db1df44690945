/*
 * Writes small bundles into an assets folder, loads them through Bundle and BundleLibrary, and
 * compares both what comes back and what is logged. A refused load has to return null, or a file
 * result that is not Ok, and leave exactly one error line whose wording is part of the test. Since
 * the whole captured log is compared, the table-driven tests clear it before the call under test.
 * Sprites and templates taken from a bundle are also read after the bundle or library has let go
 * of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleLibrary.h"
#include "support/LogCapture.h"

using engine::AssetFiles;
using engine::Bundle;

namespace {

class ContentBundleTest : public contenttest::ContentFixture {
protected:
    testsupport::LogCapture log;
    AssetFiles Files() const { return AssetFiles(Root()); }
};

// Sheets, frames, templates and plain files answer to the same HasAsset lookup, so the list mixes
// names of all four kinds.
TEST_F(ContentBundleTest, ABundleKnowsItsAssetsAndCutsItsSprites) {
    WriteUiBundle();
    auto bundle = Bundle::Load(Files(), "ui");
    ASSERT_TRUE(bundle);
    for (const char* name : {"UI", "UI@half", "red", "blue", "box", "points.txt"}) EXPECT_TRUE(bundle->HasAsset(name)) << name;
    EXPECT_FALSE(bundle->HasAsset("green"));

    auto blue = bundle->LoadSprite("UI", "blue");
    // Stops the test here on null, because the lines below dereference the sprite.
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->Region().x, 32);
    EXPECT_EQ(blue->Size(), (engine::Vec2{32, 32}));
    // The frame list gives [left, top, right, bottom].
    EXPECT_EQ(blue->Border(), (engine::SpriteBorder{4, 10, 8, 6}));
    // Pixels of the frame come from its own place in the atlas.
    EXPECT_EQ(blue->GetTexture()->GetPixel(40, 5), (engine::Color{0, 0, 1, 1}));
    // GetPixel takes atlas coordinates, not sprite ones: x 5 lies left of blue's region, which
    // starts at 32, so the same texture shows red there.
    EXPECT_EQ(blue->GetTexture()->GetPixel(5, 5), (engine::Color{1, 0, 0, 1}));
    // By frame name alone the full-size sheet wins over its half copy.
    auto red = bundle->LoadSprite("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Size(), (engine::Vec2{32, 32}));
    // The scale of 0.5 is what turns the border 4, 10, 8, 6 of the full sheet into 2, 5, 4, 3 on
    // the half sheet below.
    EXPECT_EQ(bundle->LoadSheet("UI@half")->Scale(), 0.5f);
    // Borders are given in full-resolution pixels; a half sheet's sprite keeps atlas pixels.
    EXPECT_EQ(bundle->LoadSprite("UI@half", "blue")->Border(), (engine::SpriteBorder{2, 5, 4, 3}));
    EXPECT_EQ(bundle->LoadSheet("UI"), bundle->LoadSheet("UI"));  // decoded once
    EXPECT_EQ(bundle->LoadFile("points.txt").bytes, "1 2 3");
    EXPECT_TRUE(log.Errors().empty());
}

// A sprite and a template must own what they need, so that neither unloading the bundle nor
// destroying it takes the pixels or the node tree away from whoever holds them.
TEST_F(ContentBundleTest, UnloadingKeepsWhatWasTaken) {
    WriteUiBundle();
    auto bundle = Bundle::Load(Files(), "ui");
    ASSERT_TRUE(bundle);
    auto sprite = bundle->LoadSprite("UI", "red");
    auto box = bundle->LoadTemplate("box");
    ASSERT_TRUE(sprite && box);
    bundle->Unload();
    bundle.reset();
    EXPECT_EQ(sprite->GetTexture()->GetPixel(1, 1), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(box->Root().name, "box");

    // An unloaded bundle object still exists but refuses new loads. The log has not been cleared
    // in this test, so the single expected line also shows that the first half logged nothing.
    auto again = Bundle::Load(Files(), "ui");
    again->Unload();
    EXPECT_FALSE(again->LoadSprite("UI", "red"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Bundle ui is unloaded: cannot load sheet UI"}));
}

TEST_F(ContentBundleTest, MissingBundlesAndAssetsGiveOneLineAndNull) {
    // The extra template is valid JSON with a number where a pair is needed, so it fails on its
    // content and not on its syntax.
    WriteUiBundle({{"broken", "{\"format\": 1, \"root\": {\"name\": \"x\", \"size\": 3}}"}});
    // The manifest still lists points.txt after it is gone from the disk. The bundle must load all
    // the same, and the error comes when the file is asked for; other.txt below is the opposite
    // case, never listed at all.
    std::filesystem::remove(Root() / "Bundle/ui/points.txt");
    struct Case {
        const char* what;
        std::function<bool()> run;
        std::string line;
    };
    auto bundle = Bundle::Load(Files(), "ui");
    ASSERT_TRUE(bundle);
    // Each run returns true when its load failed as it should. The lambdas hold the bundle by
    // reference, so it has to outlive this table.
    std::vector<Case> cases = {
        {"bundle", [&] { return !Bundle::Load(Files(), "nope"); }, "Bundle not found: nope"},
        {"bundle path", [&] { return !Bundle::Load(Files(), "../ui"); }, "Bundle name is not a folder name: \"../ui\""},
        {"sheet", [&] { return !bundle->LoadSheet("Cards"); }, "Bundle ui has no sheet Cards"},
        {"frame", [&] { return !bundle->LoadSprite("UI", "green"); }, "Bundle ui, sheet UI has no frame green"},
        {"picture", [&] { return !bundle->LoadSprite("green"); }, "Bundle ui has no picture green"},
        {"template", [&] { return !bundle->LoadTemplate("settings"); }, "Bundle ui has no template settings"},
        {"file", [&] { return !bundle->LoadFile("other.txt").Ok(); }, "Bundle ui has no file other.txt"},
        {"listed file gone", [&] { return !bundle->LoadFile("points.txt").Ok(); },
         "Bundle ui: Asset not found: Bundle/ui/points.txt"},
        {"malformed template", [&] { return !bundle->LoadTemplate("broken"); },
         "Template broken of bundle ui is malformed: x: \"size\" must be [x, y]"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.run()) << c.what;
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.line})) << c.what;
    }
}

// Each manifest has a single fault, so the expected line can come from one check alone. The same
// path is overwritten every round, which means a load must read the manifest afresh.
TEST_F(ContentBundleTest, MalformedManifestsAreRefused) {
    struct Case {
        const char* manifest;
        const char* line;
    };
    // The image ../../x.png climbs from Bundle/bad to the assets root itself. It is still inside
    // the assets folder, but a bundle may name files within its own folder only. The doubled
    // template t is refused although its two entries point to different files.
    const Case cases[] = {
        {"{\"format\": 1, \"bundle\": \"bad\", ", "Bundle bad: the manifest is not JSON"},
        {R"({"bundle": "bad"})", "Bundle bad: the manifest has no \"format\": 1"},
        {R"({"format": 1})", "Bundle bad: the manifest does not name its bundle"},
        {R"({"format": 1, "bundle": "other"})", "Bundle bad: the manifest belongs to bundle other"},
        {R"({"format": 1, "bundle": "bad", "sheets": {}})", "Bundle bad: the manifest's \"sheets\" is not a list"},
        {R"({"format": 1, "bundle": "bad", "sheets": [{"name": "S", "image": "S.png"}]})",
         "Bundle bad: the manifest has a malformed sheet entry"},
        {R"({"format": 1, "bundle": "bad", "sheets": [{"name": "S", "image": "../../x.png", "frames": "S.json"}]})",
         "Bundle bad: the manifest names a file outside its bundle: \"../../x.png\""},
        {R"({"format": 1, "bundle": "bad", "templates": [{"name": "t", "file": "t.json"}, {"name": "t", "file": "u.json"}]})",
         "Bundle bad: the manifest lists the template \"t\" twice"},
        {R"({"format": 1, "bundle": "bad", "files": [3]})", "Bundle bad: the manifest has a malformed file entry"},
    };
    for (const Case& c : cases) {
        Write("Bundle/bad/manifest.json", c.manifest);
        log.Clear();
        EXPECT_FALSE(Bundle::Load(Files(), "bad")) << c.manifest;
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.line})) << c.manifest;
    }
}

TEST_F(ContentBundleTest, BadSheetsAreRefused) {
    WriteUiBundle();
    struct Case {
        const char* what;
        std::string frames;
        std::string png;
        const char* line;
    };
    std::string png = Png(64, 32);
    // The text is left open on purpose: each case adds the frames object and then the brace that
    // closes the whole list, so "{}}" means no frames.
    const std::string list = R"({"format": 1, "image": "UI.png", "size": [64, 32], "frames": )";
    // In a 64x32 atlas, a frame at x 40 with width 32 would end at 72, outside the sheet. Borders
    // of 5 and 5 need 10 pixels of an 8 pixel wide frame. The value 1e39 is above the largest
    // float, about 3.4e38, so that rect counts as absent.
    std::vector<Case> cases = {
        {"outside", list + R"({"a": {"rect": [40, 0, 32, 32]}}})", png, "Bundle ui, sheet UI: frame \"a\" lies outside the sheet"},
        {"border", list + R"({"a": {"rect": [0, 0, 8, 8], "border": [5, 0, 5, 0]}}})", png,
         "Bundle ui, sheet UI: frame \"a\" has a bad border"},
        {"no rect", list + R"({"a": {}}})", png, "Bundle ui, sheet UI: frame \"a\" has no rect"},
        {"truncated", list + "{}}", png.substr(0, png.size() / 2), nullptr},
        {"not png", list + "{}}", "GIF89a....", "Bundle ui, sheet UI: the atlas is not a PNG picture"},
        {"size", R"({"format": 1, "image": "UI.png", "size": [60, 32], "frames": {}})", png,
         "Bundle ui, sheet UI: the atlas is 64x32 but the frame list says 60x32"},
        {"huge size", R"({"format": 1, "image": "UI.png", "size": [1e10, 32], "frames": {}})", png,
         "Bundle ui, sheet UI: the frame list has a bad size"},
        {"rect beyond float", list + R"({"a": {"rect": [0, 0, 1e39, 8]}}})", png,
         "Bundle ui, sheet UI: frame \"a\" has no rect"},
    };
    // The files are replaced before a new bundle is made, since a bundle keeps a sheet it has
    // decoded. Clearing the log after the bundle load leaves the lines of LoadSheet alone to be
    // counted.
    for (const Case& c : cases) {
        Write("Bundle/ui/UI.json", c.frames);
        Write("Bundle/ui/UI.png", c.png);
        auto bundle = Bundle::Load(Files(), "ui");
        log.Clear();
        EXPECT_FALSE(bundle->LoadSheet("UI")) << c.what;
        // Must stop the round when the count is wrong, as the next lines index the first entry.
        ASSERT_EQ(log.Errors().size(), 1u) << c.what;
        // A null line marks the truncated picture, where the beginning of the message is compared
        // and the rest is left open.
        if (c.line) EXPECT_EQ(log.Errors()[0], c.line) << c.what;
        else EXPECT_EQ(log.Errors()[0].rfind("Bundle ui, sheet UI: the atlas could not be decoded", 0), 0u) << log.Errors()[0];
    }
}

// A reference needs exactly three parts, none of them empty. The bad ones have two parts, four
// parts, and then an empty bundle, sheet and frame in turn. The first good reference loads its
// bundle on demand, which the count of 1 shows.
TEST_F(ContentBundleTest, TheLibraryResolvesPictureReferences) {
    WriteUiBundle();
    engine::BundleLibrary library(Files());
    auto red = library.SpriteByRef("ui/UI/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(library.LoadedCount(), 1u);
    for (const char* bad : {"ui/red", "ui/UI/red/x", "/UI/red", "ui//red", "ui/UI/"}) {
        log.Clear();
        EXPECT_FALSE(library.SpriteByRef(bad)) << bad;
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Not a picture reference (bundle/sheet/frame): \"" +
                                                          std::string(bad) + "\""}));
    }
    // Drops the library's bundle while red is still held; its texture must stay readable.
    library.Unload("ui");
    EXPECT_EQ(library.LoadedCount(), 0u);
    EXPECT_EQ(red->GetTexture()->GetPixel(0, 0), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
