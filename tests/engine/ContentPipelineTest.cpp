// Checks the content the build generates into <build>/assets: bundle manifests and
// their sprite sheets, the sound effects, the fonts and the icon. These files are
// made from the sources by the build (target "content"), so a fault in the pipeline
// or in an art source shows up here rather than as a blank card in the game.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuiltContent.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Generated output is read from the build tree; the source tree next to it supplies the templates
// and language tables it is compared with.
const fs::path kAssets = fs::path(TRIPEAKS_BINARY_DIR) / "assets";
const fs::path kSourceAssets = fs::path(TRIPEAKS_SOURCE_DIR) / "assets";

// A file that cannot be opened reads as an empty string, so callers see a failed parse or a failed
// comparison instead of an exception.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// With exceptions switched off, bad or empty text gives a discarded value. It is not an object, so
// the is_object() checks in the tests catch a missing file and broken JSON alike.
json ReadJson(const fs::path& file) {
    return json::parse(ReadAll(file), nullptr, false);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converts whatever the PNG holds to four bytes per pixel in the memory order R, G, B, A, which
// PixelAt relies on. The loaded surface is freed on return, and a null result leaves the reason in
// IMG_GetError().
Surface LoadRgba(const fs::path& file) {
    Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface from LoadRgba and coordinates inside it, since nothing is checked here. Rows are
// stepped by pitch because a row may be padded beyond width * 4 bytes. The four bytes are copied
// in memory order, so two results can be compared for equality or viewed again as R, G, B, A.
std::uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    std::uint32_t value = 0;
    std::copy_n(row + static_cast<std::ptrdiff_t>(x) * 4, 4, reinterpret_cast<std::uint8_t*>(&value));
    return value;
}

// Both ends are included: Names("0_", 0, 52) gives 53 names, "0_0" to "0_52".
std::vector<std::string> Names(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

// Code points of UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow. For the bytes C3 A9, extra is 1,
        // the lead contributes 3, and (3 << 6) | 0x29 gives U+00E9. Valid UTF-8 is assumed;
        // malformed sequences are not reported.
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        // The size check keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

// Every character of the language tables (keys and texts), by table file name. The
// tables are one JSON object per line after a byte-order mark.
std::map<std::string, std::set<char32_t>> LanguageCharacters() {
    std::map<std::string, std::set<char32_t>> result;
    for (const auto& entry : fs::directory_iterator(kSourceAssets / "Language")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::string text = ReadAll(entry.path());
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
            text.erase(0, 3);
        }
        std::istringstream lines(text);
        std::string line;
        // Creates the entry before any line is read, so a table with no usable line still appears,
        // with an empty set.
        auto& points = result[entry.path().stem().string()];
        while (std::getline(lines, line)) {
            const json item = json::parse(line, nullptr, false);
            // Blank or unreadable lines parse to a discarded value and are passed over.
            if (!item.is_object()) {
                continue;
            }
            for (const char* field : {"key", "value"}) {
                if (item.contains(field) && item[field].is_string()) {
                    for (char32_t c : CodePoints(item[field].get<std::string>())) {
                        points.insert(c);
                    }
                }
            }
        }
    }
    return result;
}

// Covers the basic block of CJK unified ideographs only; characters in the extension blocks do not
// count as Han here.
bool IsHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// Characters that steer layout (joiners, direction marks) and are never drawn.
bool IsInvisible(char32_t c) {
    // The first range also takes in tabs and line breaks inside the texts, which need no glyph.
    return c < 0x20 || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Starts the SDL libraries once for the whole suite, since the tests share decoding, fonts and
// audio but no other state.
class ContentPipelineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dummy driver lets the sound test open a device on a machine without audio. The last
        // argument, 0, keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // IMG_Init returns the formats that are ready, not an error code, hence the mask.
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    static json Manifest(const std::string& bundle) { return ReadJson(kAssets / "Bundle" / bundle / "manifest.json"); }

    // The frame list of a sheet of a bundle, as its manifest names it; null when the
    // manifest does not list the sheet.
    static json FrameList(const std::string& bundle, const std::string& sheet) {
        const json manifest = Manifest(bundle);
        for (const json& entry : manifest.value("sheets", json::array())) {
            if (entry.value("name", "") == sheet) {
                // Paths in a manifest are relative to the folder of its bundle.
                return ReadJson(kAssets / "Bundle" / bundle / entry.value("frames", ""));
            }
        }
        return nullptr;
    }
};

// One sheet that has to exist, with the frames it must hold at least; further frames in the sheet
// are allowed.
struct SheetCase {
    std::string bundle;
    std::string sheet;
    std::vector<std::string> frames;  // names the game looks up
};

// Full and "@half" sheets ask for the same names, so a frame missing at only one scale is caught.
// The card sheets list 53 frames: 52 faces and "0_52", which a later test measures as the shadow.
std::vector<SheetCase> RequiredSheets() {
    const std::vector<std::string> ui = {"panel", "bar", "button_green", "button_blue", "button_orange",
                                         "button_gray", "button_round", "toggle_on", "toggle_off",
                                         "icon_settings", "icon_themes", "icon_newgame", "icon_hint",
                                         "icon_undo", "coin", "close", "check", "lock", "reddot",
                                         "crown_gold", "crown_silver", "day_ring", "white", "cardglow"};
    return {
        {"cardfront0", "card0", Names("0_", 0, 52)},
        {"cardfront0", "card0@half", Names("0_", 0, 52)},
        {"cardback", "cardback", {"cardback0", "shadow", "cardbackrim"}},
        {"cardback", "cardback@half", {"cardback0", "shadow", "cardbackrim"}},
        {"bg0", "bg0", {"bg0"}},
        {"bg0", "bg0L", {"bg0L"}},
        {"panelres", "UI", ui},
    };
}

TEST_F(ContentPipelineTest, EveryBuiltBundleHasAParsableManifestWhoseFilesExist) {
    int bundles = 0;
    for (const auto& dir : fs::directory_iterator(kAssets / "Bundle")) {
        ++bundles;
        const json manifest = ReadJson(dir.path() / "manifest.json");
        ASSERT_TRUE(manifest.is_object()) << dir.path() << " has no readable manifest.json";
        // The manifest must carry the name of its own folder, because the tests here find a bundle
        // by that folder name.
        EXPECT_EQ(manifest.value("bundle", ""), dir.path().filename().string());
        for (const char* list : {"sheets", "templates", "fonts", "files"}) {
            // Each list has to be present even when empty. Stopping here matters, since the loops
            // below index the constant manifest with these keys and that requires them to exist.
            ASSERT_TRUE(manifest.contains(list) && manifest[list].is_array()) << dir.path() << ": " << list;
        }
        for (const json& sheet : manifest["sheets"]) {
            // The fallback "?" names no real file, so an entry without the key fails in the same
            // way as one whose file is absent.
            EXPECT_TRUE(fs::is_regular_file(dir.path() / sheet.value("image", "?"))) << sheet.dump();
            EXPECT_TRUE(fs::is_regular_file(dir.path() / sheet.value("frames", "?"))) << sheet.dump();
        }
        for (const json& item : manifest["templates"]) {
            EXPECT_TRUE(fs::is_regular_file(dir.path() / item.value("file", "?"))) << item.dump();
        }
        for (const json& item : manifest["fonts"]) {
            EXPECT_TRUE(fs::is_regular_file(dir.path() / item.value("file", "?"))) << item.dump();
        }
        // Entries of this list are plain strings, while those of the other three are objects.
        for (const json& item : manifest["files"]) {
            EXPECT_TRUE(fs::is_regular_file(dir.path() / item.get<std::string>())) << item.dump();
        }
    }
    // Keeps an almost empty output folder from passing just because the loop had little to check.
    EXPECT_GE(bundles, 4);
}

TEST_F(ContentPipelineTest, EveryTemplateInTheSourcesIsCopiedAndListedInItsManifest) {
    const fs::path sources = kSourceAssets / "Bundle";
    for (const auto& dir : fs::directory_iterator(sources)) {
        // Bundles without a templates folder have nothing to compare.
        if (!dir.is_directory() || !fs::is_directory(dir.path() / "templates")) {
            continue;
        }
        const std::string bundle = dir.path().filename().string();
        std::set<std::string> listed;
        for (const json& item : Manifest(bundle).value("templates", json::array())) {
            listed.insert(item.value("file", ""));
        }
        for (const auto& file : fs::recursive_directory_iterator(dir.path() / "templates")) {
            if (file.path().extension() != ".json") {
                continue;
            }
            // Produces the manifest's spelling, such as "templates/box.json", with forward slashes
            // on any platform.
            const std::string relative = fs::relative(file.path(), dir.path()).generic_string();
            EXPECT_TRUE(listed.count(relative)) << bundle << " manifest does not list " << relative;
            // Compares byte for byte. A copy that does not exist reads as empty and so differs
            // from any source that has content.
            EXPECT_EQ(ReadAll(kAssets / "Bundle" / bundle / relative), ReadAll(file.path()))
                << bundle << "/" << relative << " is not copied as it is";
        }
    }
}

TEST_F(ContentPipelineTest, EachSheetHoldsTheFramesTheGameLooksUpInsideItsAtlas) {
    for (const SheetCase& c : RequiredSheets()) {
        SCOPED_TRACE(c.bundle + "/" + c.sheet);
        const json list = FrameList(c.bundle, c.sheet);
        ASSERT_TRUE(list.is_object()) << "sheet missing from the manifest or unreadable";
        const Surface atlas = LoadRgba(kAssets / "Bundle" / c.bundle / list.value("image", "?"));
        ASSERT_TRUE(atlas) << IMG_GetError();
        ASSERT_EQ(list["size"], json::array({atlas->w, atlas->h}));
        // The fallback 0.0 makes a frame list without a scale fail the next check.
        const double scale = list.value("scale", 0.0);
        ASSERT_TRUE(scale == 1.0 || scale == 0.5);

        const json& frames = list["frames"];
        for (const std::string& name : c.frames) {
            EXPECT_TRUE(frames.contains(name)) << "no frame " << name;
        }
        // Holds the rectangles already visited, so each pair of frames is compared once.
        std::vector<SDL_Rect> rects;
        for (const auto& [name, frame] : frames.items()) {
            const SDL_Rect r{frame["rect"][0], frame["rect"][1], frame["rect"][2], frame["rect"][3]};
            EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= atlas->w && r.y + r.h <= atlas->h)
                << name << " lies outside the atlas";
            // "size" is in full-scale pixels while "rect" is in atlas pixels. At scale 0.5 a width
            // of 281 gives 140.5 + 0.5 = 141, and 280 gives 140.5, cut to 140.
            const int width = frame["size"][0];
            const int height = frame["size"][1];
            // The rect holds the frame at the sheet's scale (rounded up when halved).
            EXPECT_EQ(r.w, static_cast<int>((width * scale) + 0.5)) << name;
            EXPECT_EQ(r.h, static_cast<int>((height * scale) + 0.5)) << name;
            const double px = frame["pivot"][0];
            const double py = frame["pivot"][1];
            EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << name;
            if (frame.contains("border")) {
                const json& b = frame["border"];
                // Opposite borders are added and held against the full-scale size, not the rect,
                // so the same border values fit a half sheet. A larger sum would leave no room for
                // the middle part.
                EXPECT_LE(b[0].get<int>() + b[2].get<int>(), width) << name;
                EXPECT_LE(b[1].get<int>() + b[3].get<int>(), height) << name;
            }
            for (const SDL_Rect& other : rects) {
                // Rectangles that merely touch do not intersect for SDL, so this rules out shared
                // pixels but does not measure the gutter.
                EXPECT_FALSE(SDL_HasIntersection(&r, &other)) << name << " overlaps another frame";
            }
            rects.push_back(r);
        }
    }
}

TEST_F(ContentPipelineTest, FrameEdgesAreExtrudedIntoTheGutter) {
    // Linear filtering at a frame's edge reads one pixel beyond it; that pixel must be
    // the frame's own edge colour, never a neighbour's or transparent.
    for (const auto& [bundle, sheet, frameName] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"cardfront0", "card0", "0_0"}, {"cardfront0", "card0@half", "0_51"}, {"bg0", "bg0", "bg0"}}) {
        SCOPED_TRACE(sheet + "/" + frameName);
        const json list = FrameList(bundle, sheet);
        ASSERT_TRUE(list.is_object());
        const Surface atlas = LoadRgba(kAssets / "Bundle" / bundle / list.value("image", "?"));
        ASSERT_TRUE(atlas);
        const json& rect = list["frames"][frameName]["rect"];
        const int x = rect[0], y = rect[1], w = rect[2], h = rect[3];
        // The loops read one pixel to the left and one above, and PixelAt does not check its
        // coordinates.
        ASSERT_GE(x, 1);
        ASSERT_GE(y, 1);
        // Every seventh row is enough of a sample and keeps the large background frame quick to
        // check.
        for (int row = y; row < y + h; row += 7) {
            EXPECT_EQ(PixelAt(atlas.get(), x - 1, row), PixelAt(atlas.get(), x, row)) << "left, row " << row;
            // The frame covers columns x to x + w - 1, so x + w is the first column beyond it.
            EXPECT_EQ(PixelAt(atlas.get(), x + w, row), PixelAt(atlas.get(), x + w - 1, row)) << "right, row " << row;
        }
        for (int col = x; col < x + w; col += 7) {
            EXPECT_EQ(PixelAt(atlas.get(), col, y - 1), PixelAt(atlas.get(), col, y)) << "top, column " << col;
        }
    }
}

TEST_F(ContentPipelineTest, CardFramesKeepTheCardShapeAndShadowProportions) {
    const json list = FrameList("cardfront0", "card0");
    ASSERT_TRUE(list.is_object());
    // The tolerance of 1 / width is what one pixel of height changes in the ratio. At a width of
    // 280 the ideal height is 440, and a pixel more or less shifts the ratio by 1/280.
    for (int id = 0; id < 52; ++id) {
        const json& size = list["frames"]["0_" + std::to_string(id)]["size"];
        // Width : height = 140 : 220, to the pixel.
        EXPECT_NEAR(size[1].get<double>() / size[0].get<double>(), 220.0 / 140.0, 1.0 / size[0].get<double>()) << id;
        EXPECT_GE(size[0].get<int>(), 280) << "cards must stay crisp up to 300 px wide";
    }
    // Frame "0_52" follows the 52 faces and is measured as the shadow. For a card of 280 by 440
    // the expected shadow is 285.6 by about 471.8, and the tolerance of one pixel leaves room for
    // rounding either way.
    const json& card = list["frames"]["0_0"]["size"];
    const json& shadow = list["frames"]["0_52"]["size"];
    EXPECT_NEAR(shadow[0].get<double>(), card[0].get<double>() * 1.02, 1.0);
    EXPECT_NEAR(shadow[1].get<double>(), card[1].get<double>() * 163.0 / 152.0, 1.0);
    const json back = FrameList("cardback", "cardback");
    ASSERT_TRUE(back.is_object());
    // Exact equality, unlike the tolerances above: face and back have to match to the pixel, as do
    // the shadows in the two bundles.
    EXPECT_EQ(back["frames"]["cardback0"]["size"], card);
    EXPECT_EQ(back["frames"]["shadow"]["size"], shadow);
}

TEST_F(ContentPipelineTest, CardFacesShowRedAndBlackInkByTheirSuit) {
    // Sample the corner index of every face: diamonds and hearts carry red ink, clubs
    // and spades near-black ink, and each face has white paper around it.
    const json list = FrameList("cardfront0", "card0");
    ASSERT_TRUE(list.is_object());
    const Surface atlas = LoadRgba(kAssets / "Bundle" / "cardfront0" / list.value("image", "?"));
    ASSERT_TRUE(atlas);
    for (int id = 0; id < 52; ++id) {
        // The rect is used here and not the size, because the pixels are read straight from the
        // atlas.
        const json& rect = list["frames"]["0_" + std::to_string(id)]["rect"];
        const int x0 = rect[0], y0 = rect[1], w = rect[2], h = rect[3];
        int red = 0, dark = 0;
        // The index occupies the top-left 40% of the width and the top ~45% of the height.
        for (int y = y0 + h * 3 / 100; y < y0 + h * 45 / 100; ++y) {
            for (int x = x0 + w * 4 / 100; x < x0 + w * 40 / 100; ++x) {
                const std::uint32_t p = PixelAt(atlas.get(), x, y);
                // Viewing the copied bytes again gives c[0] red, c[1] green and c[2] blue whatever
                // the byte order of the machine.
                const auto* c = reinterpret_cast<const std::uint8_t*>(&p);
                // The two conditions exclude each other, and the gap between them leaves out paper
                // and most of the blended edge pixels.
                if (c[0] > 170 && c[1] < 90 && c[2] < 90) ++red;
                if (c[0] < 60 && c[1] < 60 && c[2] < 70) ++dark;
            }
        }
        // Thirteen consecutive ids make a suit: 0 to 12 give suit 0, and 13 to 38 give suits 1 and
        // 2, the red ones.
        const int suit = id / 13;
        const bool isRed = suit == 1 || suit == 2;
        // Integer form of the sampled window. A frame of 280 by 440 gives 100 * 184 = 18400, so
        // the card needs more than 1840 pixels of its own ink and fewer than 184 of the other
        // colour.
        const int area = (w * 36 / 100) * (h * 42 / 100);
        SCOPED_TRACE("card " + std::to_string(id));
        // The index must be big: at least a tenth of the corner area in ink.
        EXPECT_GT(isRed ? red : dark, area / 10);
        EXPECT_LT(isRed ? dark : red, area / 100);
    }
}

TEST_F(ContentPipelineTest, SoundEffectsDecodeToShortCleanClips) {
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asks what was really opened, since rate and channel count may differ from the request; the
    // sample arithmetic below uses these values.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(format, AUDIO_S16SYS);
    struct Case {
        const char* file;
        double minSeconds;
        double maxSeconds;
        const char* magic;
    };
    for (const Case& c : {Case{"error.ogg", 0.15, 1.0, "OggS"}, Case{"flip_card.mp3", 0.05, 0.6, nullptr},
                          Case{"shuffle.wav", 0.5, 2.0, "RIFF"}}) {
        SCOPED_TRACE(c.file);
        const fs::path file = kAssets / "Sound" / c.file;
        const std::string bytes = ReadAll(file);
        if (c.magic != nullptr) {
            EXPECT_EQ(bytes.substr(0, 4), c.magic);
        } else {
            // An ID3 tag or an MPEG frame sync.
            ASSERT_GE(bytes.size(), 2u);
            // A frame sync is eleven set bits: a byte of FF, then a byte whose top three bits are
            // set.
            EXPECT_TRUE(bytes.rfind("ID3", 0) == 0 ||
                        (static_cast<unsigned char>(bytes[0]) == 0xFF && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0));
        }
        // The mixer converts the clip to the opened device's format while loading. That is why the
        // device must be open first and why the data can be read as 16-bit samples whatever the
        // file type.
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // Counts sample frames, one value per channel. At 44100 Hz in mono, 88200 bytes give 44100
        // frames, or one second.
        const std::size_t count = chunk->alen / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
        const double seconds = static_cast<double>(count) / rate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        int peak = 0;
        for (std::size_t i = 0; i < count * static_cast<std::size_t>(channels); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        // Audible, but with headroom: no clipping.
        EXPECT_GT(peak, 32767 / 8);
        // The limits work out to 4095 and 31128 out of 32767.
        EXPECT_LT(peak, 32767 * 95 / 100);
        // Not harsh: the energy of the sample-to-sample differences against the
        // signal's grows with brightness (about 1.4 for white noise, 1.1 for an 8 kHz
        // tone); below 0.85 most energy lies under about 6 kHz.
        double energy = 0, roughness = 0;
        // Starts at the second frame and looks back by the channel count, so a sample is compared
        // with the previous one of the same channel.
        for (std::size_t i = static_cast<std::size_t>(channels); i < count * static_cast<std::size_t>(channels); ++i) {
            const double s = samples[i];
            const double d = s - samples[i - static_cast<std::size_t>(channels)];
            energy += s * s;
            roughness += d * d;
        }
        // A silent clip would make the division below 0 / 0.
        ASSERT_GT(energy, 0);
        EXPECT_LT(std::sqrt(roughness / energy), 0.85);
        // Starts and ends at rest, so playing it makes no click.
        const std::size_t edge = static_cast<std::size_t>(rate) / 1000 * static_cast<std::size_t>(channels);
        // The edge is about a millisecond: 44100 / 1000 is 44 samples in mono. Each must stay
        // below 1638, and the second bound keeps the index inside a very short clip.
        for (std::size_t i = 0; i < edge && i < count; ++i) {
            EXPECT_LT(std::abs(static_cast<int>(samples[i])), 32767 / 20) << "sample " << i;
            EXPECT_LT(std::abs(static_cast<int>(samples[count * static_cast<std::size_t>(channels) - 1 - i])), 32767 / 20)
                << "sample from the end " << i;
        }
        // Released before the mixer closes, because the chunk belongs to this test and not to the
        // device.
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
}

TEST_F(ContentPipelineTest, FontsCoverEveryCharacterOfTheLanguageTables) {
    const json manifest = Manifest("panelres");
    ASSERT_TRUE(manifest.is_object());
    std::vector<TTF_Font*> fonts;
    for (const json& item : manifest.value("fonts", json::array())) {
        TTF_Font* font = TTF_OpenFont((kAssets / "Bundle" / "panelres" / item.value("file", "?")).string().c_str(), 24);
        // A font that fails to open is reported without stopping, so the others are still tried
        // and a single run names all the bad files.
        EXPECT_NE(font, nullptr) << item.dump() << ": " << TTF_GetError();
        if (font != nullptr) {
            fonts.push_back(font);
        }
    }
    ASSERT_GE(fonts.size(), 7u);
    for (const auto& [table, points] : LanguageCharacters()) {
        std::string missing;
        for (char32_t c : points) {
            if (IsInvisible(c)) {
                continue;
            }
            // One font that has the glyph is enough: coverage is asked of the set as a whole, not
            // of each font.
            const bool drawn = std::any_of(fonts.begin(), fonts.end(),
                                           [&](TTF_Font* font) { return TTF_GlyphIsProvided32(font, c) != 0; });
            if (!drawn) {
                // The longest entry, " U+10FFFF", takes nine characters and the terminator, so it
                // fits.
                char hex[16];
                std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(c));
                missing += hex;
            }
        }
        // Gathers all missing characters of a table into a single failure instead of one per
        // character.
        EXPECT_TRUE(missing.empty()) << table << " uses characters no shipped font draws:" << missing;
    }
    // Fonts must be closed before the suite's teardown calls TTF_Quit.
    for (TTF_Font* font : fonts) {
        TTF_CloseFont(font);
    }
}

TEST_F(ContentPipelineTest, CjkSubsetsKeepTheTablesHanCharactersAndStaySmall) {
    std::set<char32_t> han;
    for (const auto& [table, points] : LanguageCharacters()) {
        // Merges the Han characters of all tables into one set, and each CJK face below is held to
        // that whole set. This is stricter than the previous test, where any font may supply a
        // glyph.
        std::copy_if(points.begin(), points.end(), std::inserter(han, han.end()), IsHan);
    }
    ASSERT_FALSE(han.empty()) << "the Chinese and Japanese tables should give Han characters to check";
    const json manifest = Manifest("panelres");
    int faces = 0;
    for (const json& item : manifest.value("fonts", json::array())) {
        const std::string file = item.value("file", "");
        // Faces are recognised by "CJK" in the file name; the count at the end notices when a
        // renamed file slips past this filter.
        if (file.find("CJK") == std::string::npos) {
            continue;
        }
        ++faces;
        SCOPED_TRACE(file);
        const fs::path path = kAssets / "Bundle" / "panelres" / file;
        // The whole collection is about 19 MB; a subset of a few thousand characters
        // stays far below that.
        EXPECT_LT(fs::file_size(path), 3u * 1024 * 1024);
        TTF_Font* font = TTF_OpenFont(path.string().c_str(), 24);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (char32_t c : han) {
            EXPECT_NE(TTF_GlyphIsProvided32(font, c), 0) << "U+" << std::hex << static_cast<unsigned>(c);
        }
        // Digits, Latin letters and full-width punctuation are checked separately because the Han
        // filter above drops them.
        for (char32_t c : {U'0', U'9', U'A', U'z', U'%', U'：', U'，', U'。'}) {
            EXPECT_NE(TTF_GlyphIsProvided32(font, c), 0) << "U+" << std::hex << static_cast<unsigned>(c);
        }
        TTF_CloseFont(font);
    }
    EXPECT_EQ(faces, 5) << "Japanese, Korean, Simplified, Traditional and Hong Kong Chinese";
}

TEST_F(ContentPipelineTest, IconIsRenderedAtTheUsualSizes) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        // Follows the layout of the hicolor icon theme, with one folder per size.
        const Surface icon = LoadRgba(fs::path(TRIPEAKS_BINARY_DIR) / "icons" / "hicolor" / dir / "apps" / "tripeaks.png");
        ASSERT_TRUE(icon) << dir << ": " << IMG_GetError();
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        // Opaque in the middle, transparent in the rounded-off corner.
        EXPECT_EQ(PixelAt(icon.get(), size / 2, size / 2) >> 24, 0xFFu) << dir;
        // On a little-endian machine the shift leaves the fourth byte in memory, which is alpha.
        EXPECT_EQ(PixelAt(icon.get(), 0, 0) >> 24, 0x00u) << dir;
    }
}

}  // namespace

namespace {

// The packer's numeric options are whole numbers or an error, never a silent 0.
TEST(SpritepackOptionsTest, NumbersThatAreNotWholeNumbersAreRefused) {
    const fs::path tool = fs::path(TRIPEAKS_BINARY_DIR) / "tools" / "spritepack" / "spritepack";
    TRIPEAKS_REQUIRE_BUILT(tool);
    // One case each for no number at all, a number with trailing text, a value too large for 32
    // bits, and a whole number that is out of range.
    for (const char* option : {"--padding abc", "--padding 2x", "--max-side 99999999999", "--max-side 0"}) {
        // The single quotes keep a build path with spaces together as one shell word.
        std::string command = "'";
        command += tool.string();
        command += "' --input none.json --sheet s --out-dir /nonexistent ";
        command += option;
        // The status of a pipeline is that of its last command, so the test passes on the message
        // grep finds, not on the packer's own exit code. Error output is merged in so that grep
        // can see it.
        command += " 2>&1 | grep -q 'spritepack: bad value for'";
        EXPECT_EQ(std::system(command.c_str()), 0) << option;
    }
}

}  // namespace

namespace {

// A write that fails only when the last buffer goes out (a full disk) is a failure.
TEST(ContentToolsTest, AnOutputThatCannotBeWrittenFailsTheTool) {
    // Writes to this Linux device fail as if the disk were full. Short output may sit in a buffer
    // until it is flushed, so the tool has to notice the error at that point as well.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path tool = fs::path(TRIPEAKS_BINARY_DIR) / "tools" / "fontsubset" / "fontchars";
    TRIPEAKS_REQUIRE_BUILT(tool);
    // No pipe this time, so the status that comes back is the tool's own. A shell that cannot find
    // the tool also returns nonzero, which is why the tool has to be there before this runs.
    std::string command = "'";
    command += tool.string();
    command += "' /dev/full 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
