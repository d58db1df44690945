// The theme resources beyond the card faces: backgrounds and their landscape
// pictures, the own entries, the fall-backs for stored indices without a picture, the
// half-size choice, face sets decoded apart from the frame loop, and the built bundles.

#include <gtest/gtest.h>

#include <SDL.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BuiltContent.h"
#include "LogCapture.h"
#include "engine/content/BundleLibrary.h"
#include "engine/render/Sprite.h"
#include "ui/ResoucesManager.h"

namespace tripeaks {
namespace {

// A name ending in L gives a landscape size, so "bg3L" is 20 x 10 and "bg3" is 10 x 20. The name
// must not be empty, since back() reads its last character.
engine::Vec2 SizeOf(const std::string& frame) { return frame.back() == 'L' ? engine::Vec2{20, 10} : engine::Vec2{10, 20}; }

// Bundles holding the frames they are asked for, except those listed missing; sheets
// started apart from the frame loop finish when the test says so.
class ThemeBundles : public ResoucesManager::BundleSource {
public:
    // Looks its pictures up in the owner only when Get is called, so what is loaded or missing at
    // that moment decides the result. It holds a reference, so the owner must outlive it.
    class Pending : public ResoucesManager::PendingSheet {
    public:
        Pending(ThemeBundles& owner, std::string bundle, std::string sheet)
            : owner(owner), bundle(std::move(bundle)), sheet(std::move(sheet)) {}
        // One flag serves every pending sheet: setting decodesDone finishes them all together.
        bool Ready() const override { return owner.decodesDone; }
        std::shared_ptr<engine::Sprite> Get(const std::string& frame) override { return owner.GetSprite(bundle, sheet, frame); }
        ThemeBundles& owner;
        std::string bundle, sheet;
    };

    // The attempt is recorded before the broken check, so loads also lists bundles that failed; a
    // failed one never enters loaded.
    bool Load(const std::string& bundle) override {
        loads.push_back(bundle);
        if (broken.count(bundle)) return false;
        loaded.insert(bundle);
        return true;
    }
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& bundle, const std::string& sheet,
                                              const std::string& frame) override {
        if (!loaded.count(bundle) || missing.count(frame)) return nullptr;
        const engine::Vec2 size = SizeOf(frame);
        // The name carries sheet and frame, as in "card1@half/1_12", so a test can tell from
        // Name() alone which sheet a picture came from. There is no texture behind it.
        return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, size.x, size.y}, engine::Vec2{0.5f, 0.5f},
                                                engine::SpriteBorder{}, sheet + "/" + frame);
    }
    bool HasPicture(const std::string& bundle, const std::string& frame) override {
        return loaded.count(bundle) && !missing.count(frame);
    }
    std::unique_ptr<ResoucesManager::PendingSheet> StartSheet(const std::string& bundle, const std::string& sheet) override {
        // Records the sheet, not the bundle. Starting a sheet does not mark its bundle as loaded,
        // so Get finds pictures only if Load was called for that bundle.
        started.push_back(sheet);
        return std::make_unique<Pending>(*this, bundle, sheet);
    }
    // After this GetSprite returns null for the bundle, so a picture still shown later must be one
    // the store kept.
    void Unload(const std::string& bundle) override {
        unloads.push_back(bundle);
        loaded.erase(bundle);
    }

    // broken and loaded hold bundle names, while missing holds frame names and applies in
    // whichever bundle is asked.
    std::set<std::string> broken, missing, loaded;
    std::vector<std::string> loads, unloads, started;
    bool decodesDone = false;
};

class ThemeResourcesTest : public ::testing::Test {
protected:
    // Runs what is waiting without regard to its delay. The list is moved out first, so a call
    // that schedules another does not change the vector being walked; the new one waits for the
    // next RunScheduled.
    void RunScheduled() {
        auto calls = std::move(scheduled);
        scheduled.clear();
        for (auto& s : calls) s.second();
    }
    // The name has no slash, which sets these pictures apart from those the fake bundles hand out.
    std::shared_ptr<engine::Sprite> Own(const std::string& name) {
        return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 4, 4}, engine::Vec2{0.5f, 0.5f},
                                                engine::SpriteBorder{}, name);
    }

    // bundles and scheduled stand before res because members are built in order and destroyed in
    // reverse: the store refers to both and must go first.
    ThemeBundles bundles;
    std::vector<std::pair<float, std::function<void()>>> scheduled;
    int layout = 0;
    float cardWidth = 0;
    ResoucesManager res{bundles, [this](float s, std::function<void()> call) { scheduled.emplace_back(s, std::move(call)); },
                        ResoucesManager::Counts{6, 6, 3}};
    void SetUp() override {
        // The store reads both values through these calls, so a test changes the layout or the
        // card width by plain assignment.
        res.SetLayoutSource([this] { return layout; });
        res.SetCardWidthSource([this] { return cardWidth; });
    }
};

TEST_F(ThemeResourcesTest, ABackgroundIsLoadedOnFirstUseAndItsBundleUnloadedASecondLater) {
    EXPECT_EQ(res.BgSpritesCount(), 6);
    // Layouts 0 and 1 show the portrait picture, 2 and 3 the landscape one. The four requests
    // below cover all of them and must cost a single load.
    EXPECT_EQ(res.GetBGSprite(3)->Name(), "bg3/bg3");
    layout = 2;
    EXPECT_EQ(res.GetBGSprite(3)->Name(), "bg3L/bg3L");
    layout = 3;
    EXPECT_EQ(res.GetBGSprite(3)->Name(), "bg3L/bg3L");
    layout = 1;
    EXPECT_EQ(res.GetBGSprite(3)->Name(), "bg3/bg3");
    EXPECT_EQ(bundles.loads, (std::vector<std::string>{"bg3"}));
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_FLOAT_EQ(scheduled[0].first, 1.0f);
    RunScheduled();
    EXPECT_EQ(bundles.unloads, (std::vector<std::string>{"bg3"}));
    // The pictures stay after the unload; nothing is loaded again.
    layout = 2;
    // The fake dropped bg3 on unload, so this name can only come from a picture the store still
    // holds.
    EXPECT_EQ(res.GetBGSprite(3)->Name(), "bg3L/bg3L");
    EXPECT_EQ(bundles.loads.size(), 1u);
}

TEST_F(ThemeResourcesTest, ABackgroundWithoutALandscapePictureShowsItsPortraitInEveryLayout) {
    // Must be set before the first use, because pictures once fetched are kept and the gap would
    // go unnoticed.
    bundles.missing.insert("bg4L");
    for (int id : {0, 1, 2, 3}) {
        layout = id;
        EXPECT_EQ(res.GetBGSprite(4)->Name(), "bg4/bg4") << "layout " << id;
    }
}

TEST_F(ThemeResourcesTest, TheOwnBackgroundIsAppendedOnceAndReplacedAfterwards) {
    // Start-up appends (largest int); a second start-up or an import replaces.
    res.AddUserBackground(Own("first"), INT_MAX);
    ASSERT_EQ(res.BgSpritesCount(), 7);
    EXPECT_EQ(res.GetBGSprite(6)->Name(), "first");
    layout = 2;
    EXPECT_EQ(res.GetBGSprite(6)->Name(), "first");  // one picture serves both shapes
    res.AddUserBackground(Own("again"), INT_MAX);
    // The index of the own entry is the built-in count, 6 here, so this replaces entry 6 and the
    // count stays 7. This form takes a separate picture for landscape.
    res.AddUserBackground(Own("picked"), Own("pickedL"), res.BuiltInBgCount());
    ASSERT_EQ(res.BgSpritesCount(), 7);
    EXPECT_EQ(res.GetBGSprite(6)->Name(), "pickedL");
    layout = 0;
    EXPECT_EQ(res.GetBGSprite(6)->Name(), "picked");
    // An index of a built-in background never overwrites it.
    testsupport::LogCapture log;
    // The index is refused but the picture is not dropped: entry 2 keeps bg2 and the picture lands
    // in the own entry, 6.
    res.AddUserBackground(Own("wrong"), 2);
    EXPECT_TRUE(log.HasError("The own background cannot take built-in entry 2"));
    EXPECT_EQ(res.GetBGSprite(2)->Name(), "bg2/bg2");
    EXPECT_EQ(res.GetBGSprite(6)->Name(), "wrong");
    EXPECT_TRUE(bundles.loads.size() == 1 && bundles.loads[0] == "bg2");  // only bg2 was ever read
}

TEST_F(ThemeResourcesTest, StoredIndicesWithoutAPictureFallBackToZeroAndAskForNoBundleThatDoesNotExist) {
    res.LoadCardBack();
    struct Case {
        int index;
        const char* line;
    };
    // The own picture's place without one, an index of another version, a negative one.
    for (const Case& c : {Case{6, "The background is out of range: 6"}, Case{11, "The background is out of range: 11"},
                          Case{-1, "The background is out of range: -1"}}) {
        // A fresh capture for each index, so the count of one error belongs to that index alone.
        testsupport::LogCapture log;
        EXPECT_EQ(res.GetBGSprite(c.index)->Name(), "bg0/bg0") << c.index;
        EXPECT_EQ(log.Errors().size(), 1u) << c.index;
        EXPECT_TRUE(log.HasError(c.line)) << c.index;
    }
    for (int index : {6, 9, -2}) {
        testsupport::LogCapture log;
        // Compares pointers: the fall-back is the very sprite of back 0, not a second one with the
        // same name.
        EXPECT_EQ(res.GetCardBack(index), res.GetCardBack(0)) << index;
        EXPECT_EQ(res.GetCardBack(index), res.GetCardBack(0)) << index;  // every card asks
        EXPECT_EQ(log.Errors().size(), 1u) << index;
    }
    {
        testsupport::LogCapture log;
        // Frames are named set_card, so card 5 of set 7 falls back to "0_5". No face set was
        // loaded beforehand; the request itself brings in set 0.
        EXPECT_EQ(res.GetCardFront(5, 7)->Name(), "card0/0_5");
        EXPECT_EQ(res.GetCardFront(6, 7)->Name(), "card0/0_6");  // said once, not per card
        EXPECT_EQ(log.CountError("The card face set is out of range: 7; set 0 shown"), 1);
    }
    // Catches a load tried with the bad index, such as "bg11" or "cardfront7", even if the
    // fall-back then hid its failure.
    for (const std::string& bundle : bundles.loads)
        EXPECT_TRUE(bundle == "bg0" || bundle == "cardback" || bundle == "cardfront0") << bundle;
    // A built-in background whose bundle cannot be read shows background 0.
    bundles.broken.insert("bg5");
    testsupport::LogCapture log;
    EXPECT_EQ(res.GetBGSprite(5)->Name(), "bg0/bg0");
    EXPECT_TRUE(log.HasError("Background 5 has no picture; background 0 shown"));
}

TEST_F(ThemeResourcesTest, FacesComeFromTheHalfSheetWhenCardsAreDrawnAtHalfTheArtOrLess) {
    struct Case {
        float width;
        const char* sheet;
    };
    // Unknown width (0), just above half of 308 px, exactly half, far below.
    for (const Case& c : {Case{0, "card1"}, Case{155, "card1"}, Case{154, "card1@half"}, Case{60, "card1@half"}}) {
        // A new store for each width, so that no set loaded for an earlier width can answer.
        ThemeBundles source;
        ResoucesManager store(source, nullptr, ResoucesManager::Counts{6, 6, 3});
        store.SetCardWidthSource([&c] { return c.width; });
        store.LoadCardFront(1);
        EXPECT_EQ(store.GetCardFront(12, 1)->Name(), std::string(c.sheet) + "/1_12") << c.width;
        EXPECT_EQ(store.IsCardFrontHalf(1), std::string(c.sheet).find("@half") != std::string::npos) << c.width;
    }
}

TEST_F(ThemeResourcesTest, AChosenFaceSetArrivesThroughUpdateWithoutWaitingAndASizeChangeLoadsTheOtherSheet) {
    // Above 154, half of the 308 px art, so the request starts the full sheet "card2".
    cardWidth = 300;
    EXPECT_TRUE(res.CardFrontsDecoded());  // nothing on its way
    std::vector<bool> answers;
    res.RequestCardFront(2, [&](bool ok) { answers.push_back(ok); });
    res.RequestCardFront(2, [&](bool ok) { answers.push_back(ok); });  // joins the first
    // Two requests, one decode; both callbacks must still be answered, in the order they were
    // made.
    EXPECT_EQ(bundles.started, (std::vector<std::string>{"card2"}));
    EXPECT_TRUE(res.IsCardFrontPending(2));
    EXPECT_FALSE(res.CardFrontsDecoded());
    // With the decode unfinished, Update neither waits nor answers.
    res.Update();
    EXPECT_FALSE(res.IsCardFrontLoaded(2));
    EXPECT_TRUE(answers.empty());
    bundles.decodesDone = true;
    EXPECT_TRUE(res.CardFrontsDecoded()) << "decoded, though Update has not taken it yet";
    EXPECT_TRUE(res.IsCardFrontPending(2));
    // Only this Update turns the finished decode into a loaded set and calls the waiting
    // callbacks.
    res.Update();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(res.GetCardFront(0, 2)->Name(), "card2/2_0");
    // Frame 52 follows the cards 0 to 51 and holds the shadow.
    EXPECT_EQ(res.GetCardShadow(2)->Name(), "card2/2_52");
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_FLOAT_EQ(scheduled[0].first, 3.0f);
    // Already there: answered at once.
    res.RequestCardFront(2, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.size(), 3u);

    // The window shrinks: the set comes again from the half sheet; until then the
    // full pictures stay.
    cardWidth = 100;
    // Holds the new sheet back, so the next Update can show that the old pictures are still in
    // use.
    bundles.decodesDone = false;
    std::vector<int> replaced;
    // The callback is not run here but when the replacement arrives in Update, so replaced has to
    // live until then.
    res.CheckCardFrontSize([&](int index) { replaced.push_back(index); });
    EXPECT_EQ(bundles.started.back(), "card2@half");
    res.Update();
    EXPECT_EQ(res.GetCardFront(0, 2)->Name(), "card2/2_0");
    bundles.decodesDone = true;
    res.Update();
    EXPECT_EQ(replaced, (std::vector<int>{2}));
    EXPECT_EQ(res.GetCardFront(0, 2)->Name(), "card2@half/2_0");
}

TEST_F(ThemeResourcesTest, AFaceSetThatDoesNotDecodeWholeIsNotShownAndSaysSo) {
    bundles.decodesDone = true;
    // One frame out of the set is enough to refuse all of it.
    bundles.missing.insert("1_40");
    testsupport::LogCapture log;
    // Starts as true, so a false afterwards proves that the callback ran.
    bool answer = true;
    res.RequestCardFront(1, [&](bool ok) { answer = ok; });
    res.Update();
    EXPECT_FALSE(answer);
    EXPECT_FALSE(res.IsCardFrontLoaded(1));
    EXPECT_TRUE(log.HasError("Missing picture 1_40 in cardfront1"));
}

TEST_F(ThemeResourcesTest, TheDailyMarksAreTheStoresOwn) {
    res.dayCGold = Own("gold");
    res.dayCSilver = Own("silver");
    res.dayItemC = Own("chosen");
    EXPECT_EQ(res.GetDailyItemComplete(true)->Name(), "gold");
    EXPECT_EQ(res.GetDailyItemComplete(false)->Name(), "silver");
    EXPECT_EQ(res.GetDailyItemBg(true)->Name(), "chosen");
    // Null is a valid answer here: the picture set for a chosen day must not appear on the others.
    EXPECT_EQ(res.GetDailyItemBg(false), nullptr);
}

// The shipped bundles: every background with its landscape picture, every back, and
// every face set complete at both sizes, decoded apart from the frame loop.
TEST(ThemeBundlesBuilt, EveryBackgroundBackAndFaceSetIsCompleteAtFullAndHalfSize) {
    const std::filesystem::path assets = std::filesystem::path(TRIPEAKS_BINARY_DIR) / "assets";
    TRIPEAKS_REQUIRE_BUILT(assets / "Bundle" / "cardfront2" / "manifest.json");
    engine::BundleLibrary library{engine::AssetFiles(assets)};
    ResoucesManager::LibrarySource source(library);
    testsupport::LogCapture log;
    float width = 300;
    int layout = 0;
    ResoucesManager res(source, nullptr, ResoucesManager::Counts{6, 6, 3});
    res.SetCardWidthSource([&] { return width; });
    res.SetLayoutSource([&] { return layout; });
    for (int bg = 0; bg < 6; ++bg) {
        layout = 0;
        ASSERT_NE(res.GetBGSprite(bg), nullptr) << bg;
        EXPECT_EQ(res.GetBGSprite(bg)->Size(), (engine::Vec2{1080, 1920})) << bg;
        layout = 2;
        // A missing landscape picture would quietly fall back to the portrait one; the swapped
        // size exposes that.
        EXPECT_EQ(res.GetBGSprite(bg)->Size(), (engine::Vec2{1920, 1080})) << bg;
    }
    res.LoadCardBack();
    ASSERT_EQ(res.CardBackCount(), 6);
    for (int back = 0; back < 6; ++back) EXPECT_EQ(res.GetCardBack(back)->Name(), "cardback" + std::to_string(back));
    ASSERT_NE(res.cardBackRim, nullptr);
    // The second pass finds every set already loaded at full size, so each request has to bring
    // the half sheet in its place.
    for (float drawn : {300.0f, 100.0f}) {
        width = drawn;
        const float scale = drawn > 154 ? 1.0f : 0.5f;
        for (int set = 0; set < 3; ++set) {
            bool ready = false, ok = false;
            res.RequestCardFront(set, [&](bool answer) { ready = true; ok = answer; });
            // Gives the decode up to 2000 rounds of at least about a millisecond each. If no
            // answer comes, ok is still false and the assertion below ends the test.
            for (int frame = 0; frame < 2000 && !ready; ++frame) {
                res.Update();
                SDL_Delay(1);
            }
            ASSERT_TRUE(ok) << "set " << set << " at " << drawn;
            EXPECT_EQ(res.IsCardFrontHalf(set), scale < 1) << set;
            for (int id = 0; id < 52; ++id) {
                ASSERT_NE(res.GetCardFront(id, set), nullptr) << set << "_" << id;
                EXPECT_EQ(res.GetCardFront(id, set)->Name(), std::to_string(set) + "_" + std::to_string(id));
                // At half size a card is 154 x 242.
                EXPECT_EQ(res.GetCardFront(id, set)->Size(), (engine::Vec2{308 * scale, 484 * scale})) << set << "_" << id;
            }
            // 519 is odd, so half of it, 259.5, is rounded up and the half shadow is 157 x 260.
            EXPECT_EQ(res.GetCardShadow(set)->Size(), (engine::Vec2{314 * scale, std::ceil(519 * scale)})) << set;
        }
    }
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace tripeaks
