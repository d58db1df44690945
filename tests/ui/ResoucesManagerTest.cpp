/*
 * Checks how the card picture store loads bundles, hands out sprites and gives the bundles back.
 * Most tests run it over a fake bundle source that records loads and unloads, and with a scheduler
 * that only queues calls, so a test decides when a delayed unload falls due. The usual path is to
 * load, look up sprites, run the queued calls and then compare the recorded bundle names. The last
 * test uses the built bundles instead, to check that real frames and sizes match what the store
 * asks for.
 */
#include "ui/ResoucesManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuiltContent.h"
#include "LogCapture.h"
#include "engine/content/BundleLibrary.h"
#include "engine/render/Sprite.h"

namespace tripeaks {
namespace {

// Bundles that hold whatever frames they are asked for, except the ones listed
// missing; bundles listed broken cannot be loaded.
class FakeBundles : public ResoucesManager::BundleSource {
public:
    // The attempt is recorded before the broken check, so failed loads count too and a needless
    // retry shows up in the list.
    bool Load(const std::string& bundle) override {
        loads.push_back(bundle);
        if (broken.count(bundle)) {
            engine::Log::Error("Cannot read bundle " + bundle);
            return false;
        }
        loaded.insert(bundle);
        return true;
    }
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& bundle, const std::string& sheet,
                                              const std::string& frame) override {
        if (!loaded.count(bundle) || missing.count(frame)) return nullptr;
        // The sprite's name spells out bundle, sheet and frame, so a test can read from it exactly
        // what the store asked for; there is no texture behind it.
        return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 10, 10}, engine::Vec2{0.5f, 0.5f},
                                                engine::SpriteBorder{}, bundle + "/" + sheet + "/" + frame);
    }
    bool HasPicture(const std::string& bundle, const std::string& frame) override {
        return loaded.count(bundle) && !missing.count(frame);
    }
    void Unload(const std::string& bundle) override {
        unloads.push_back(bundle);
        loaded.erase(bundle);
    }

    std::set<std::string> broken, missing, loaded;
    std::vector<std::string> loads, unloads;
};

class ResoucesManagerTest : public ::testing::Test {
protected:
    struct Scheduled {
        float seconds;
        std::function<void()> call;
    };
    void RunScheduled() {
        // The queue is moved out first, so a call that schedules another one appends to the
        // emptied member and not to the list being walked; the new entry waits for the next run.
        auto calls = std::move(scheduled);
        scheduled.clear();
        for (auto& s : calls) s.call();
    }

    FakeBundles bundles;
    std::vector<Scheduled> scheduled;
    // Declared after the bundles and the queue it uses, so it is built after them and destroyed
    // before them.
    ResoucesManager res{bundles, [this](float s, std::function<void()> call) { scheduled.push_back({s, std::move(call)}); },
                        ResoucesManager::Counts{1, 3, 5}};
};

TEST_F(ResoucesManagerTest, AFaceSetIsLoadedOnceAndItsBundleUnloadedThreeSecondsLater) {
    EXPECT_EQ(ResoucesManager::Instance, &res);
    res.LoadCardFront(2);
    res.LoadCardFront(2);
    EXPECT_EQ(bundles.loads, (std::vector<std::string>{"cardfront2"}));
    // Two requests leave one entry: the repeated load neither reads the bundle again nor queues a
    // second unload.
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_FLOAT_EQ(scheduled[0].seconds, 3.0f);
    EXPECT_TRUE(bundles.unloads.empty());
    RunScheduled();
    EXPECT_EQ(bundles.unloads, (std::vector<std::string>{"cardfront2"}));
    // The pictures outlive the bundle.
    ASSERT_NE(res.GetCardFront(17, 2), nullptr);
    EXPECT_EQ(res.GetCardFront(17, 2)->Name(), "cardfront2/card2/2_17");
    // The shadow is frame 52 of the set's own sheet, right after the faces 0 to 51.
    EXPECT_EQ(res.GetCardShadow(2)->Name(), "cardfront2/card2/2_52");
    EXPECT_EQ(res.GetCardFront(0, 2)->Name(), "cardfront2/card2/2_0");
}

TEST_F(ResoucesManagerTest, AskingForAFaceOfAnUnloadedSetLoadsTheSetFirst) {
    EXPECT_EQ(res.GetCardFront(5, 0)->Name(), "cardfront0/card0/0_5");
    EXPECT_TRUE(res.IsCardFrontLoaded(0));
}

TEST_F(ResoucesManagerTest, AnUnreadableFaceSetGivesNoPictureAndIsNotRetriedForEveryCard) {
    bundles.broken.insert("cardfront4");
    testsupport::LogCapture log;
    for (int id = 0; id < 52; ++id) EXPECT_EQ(res.GetCardFront(id, 4), nullptr);
    EXPECT_EQ(res.GetCardShadow(4), nullptr);
    // Fifty-two face lookups and one shadow lookup give a single error, so the store has to
    // remember the failed load.
    EXPECT_EQ(log.CountError("Cannot read bundle cardfront4"), 1);
    EXPECT_FALSE(res.IsCardFrontLoaded(4));
}

TEST_F(ResoucesManagerTest, BadCardIdsAndMissingFramesAreLogged) {
    testsupport::LogCapture log;
    EXPECT_EQ(res.GetCardFront(52, 0), nullptr);
    EXPECT_EQ(res.GetCardFront(-1, 0), nullptr);
    EXPECT_TRUE(log.HasError("The card id is out of range: 52"));
    // Must be set before the set is loaded, because the error is expected from the load itself,
    // before card 30 is asked for. The other faces of the set stay available.
    bundles.missing.insert("1_30");
    res.LoadCardFront(1);
    EXPECT_TRUE(log.HasError("Missing picture 1_30 in cardfront1"));
    EXPECT_EQ(res.GetCardFront(30, 1), nullptr);
    EXPECT_NE(res.GetCardFront(31, 1), nullptr);
}

TEST_F(ResoucesManagerTest, CardBacksAndTheirShadowComeFromTheCardBackBundle) {
    testsupport::LogCapture log;
    EXPECT_EQ(res.GetCardBack(0), nullptr);
    EXPECT_TRUE(log.HasError("The card backs are not loaded"));

    res.LoadCardBack();
    ASSERT_EQ(res.CardBackCount(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(res.GetCardBack(k)->Name(), "cardback/cardback/cardback" + std::to_string(k));
    EXPECT_EQ(res.GetCardBackShadow()->Name(), "cardback/cardback/shadow");
    EXPECT_EQ(res.cardBackShadow, res.GetCardBackShadow());
    // A stored index beyond the backs shows the first one.
    EXPECT_EQ(res.GetCardBack(7), res.GetCardBack(0));
    EXPECT_TRUE(log.HasError("The card back is out of range: 7"));

    // The bundle stays until the theme panel exists, then goes a second later.
    EXPECT_TRUE(scheduled.empty());
    res.UnloadCardBackBundle();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_FLOAT_EQ(scheduled[0].seconds, 1.0f);
    RunScheduled();
    EXPECT_EQ(bundles.unloads, (std::vector<std::string>{"cardback"}));
    // The queue was emptied by the run above, so this shows that a repeated request for an
    // unloaded bundle schedules nothing.
    res.UnloadCardBackBundle();
    EXPECT_TRUE(scheduled.empty());
    EXPECT_NE(res.GetCardBack(1), nullptr);
}

// Unloads fall due on the delayed-call service, which outlives the store.
TEST(ResoucesManagerLater, AnUnloadDueAfterTheStoreIsGoneIsDropped) {
    FakeBundles bundles;
    std::vector<std::function<void()>> later;
    {
        ResoucesManager res(bundles, [&](float, std::function<void()> call) { later.push_back(std::move(call)); },
                            ResoucesManager::Counts{});
        res.LoadCardFront(0);
        res.LoadCardBack();
        res.UnloadCardBackBundle();
    }
    // One unload comes from the face set and one from the card backs; both run after the inner
    // block has destroyed the store.
    ASSERT_EQ(later.size(), 2u);
    for (auto& call : later) call();
    EXPECT_TRUE(bundles.unloads.empty());
}

TEST_F(ResoucesManagerTest, BacksLoadedAgainBeforeTheDueUnloadKeepTheirBundle) {
    res.LoadCardBack();
    res.UnloadCardBackBundle();
    res.LoadCardBack();
    // The queued unload predates the second load, so running it must leave the bundle alone; a
    // fresh request below still unloads it.
    RunScheduled();
    EXPECT_TRUE(bundles.unloads.empty());
    EXPECT_TRUE(bundles.loaded.count("cardback"));
    res.UnloadCardBackBundle();
    RunScheduled();
    EXPECT_EQ(bundles.unloads, (std::vector<std::string>{"cardback"}));
}

TEST(ResoucesManagerBundles, TheBuiltCardBundlesHoldEveryPictureTheStoreTakes) {
    const std::filesystem::path assets = std::filesystem::path(TRIPEAKS_BINARY_DIR) / "assets";
    TRIPEAKS_REQUIRE_BUILT(assets / "Bundle" / "cardfront0" / "manifest.json");
    engine::BundleLibrary library{engine::AssetFiles(assets)};
    ResoucesManager::LibrarySource source(library);
    testsupport::LogCapture log;
    // With no scheduler the unload does not wait, which is why the face bundle is already gone at
    // the end of this test.
    ResoucesManager res(source, nullptr, ResoucesManager::Counts{});
    res.LoadCardBack();
    res.LoadCardFront(0);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    for (int id = 0; id < 52; ++id) {
        ASSERT_NE(res.GetCardFront(id, 0), nullptr) << id;
        EXPECT_EQ(res.GetCardFront(id, 0)->Size(), (engine::Vec2{308, 484})) << id;
    }
    ASSERT_NE(res.GetCardShadow(0), nullptr);
    ASSERT_NE(res.GetCardBack(0), nullptr);
    ASSERT_NE(res.GetCardBackShadow(), nullptr);
    // The shadows are drawn at 1.02 card widths by 163/152 card heights.
    EXPECT_EQ(res.GetCardShadow(0)->Size(), (engine::Vec2{314, 519}));
    EXPECT_EQ(res.GetCardBackShadow()->Size(), (engine::Vec2{314, 519}));
    // Unloaded bundles leave the pictures usable.
    EXPECT_EQ(library.Find("cardfront0"), nullptr);
    EXPECT_NE(res.GetCardFront(7, 0)->GetTexture(), nullptr);
}

}  // namespace
}  // namespace tripeaks
