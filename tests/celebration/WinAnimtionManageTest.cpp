// The win animation manager over the built "cardani" bundle and a laid-out table: each
// of the celebrations starts, moves every card it uses, ends on time and leaves no
// card hidden, transparent or out of place once the next deal is laid out; touches and
// layout changes skip to the end; the play order; a missing bundle.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "celebration/WinAnimtionManage.h"
#include "WinAnimtionManageFixture.h"
#include "engine/app/Screen.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"

using engine::Vec3;

namespace tripeaks::test {
namespace {

using WinAnimtionManageTest = WinAnimtionManageFixture;

struct CelebrationRun {
    int index;
    bool realCards;
    float from, to;  // when it ends (seconds after it starts), worked out from its timings
    int used;        // animation cards it moves (real-card runs move all 52)
};

// Durations: loops aniTime/3 + aniTime; snowflake three legs of aniTime/3 - 0.3;
// rectangle 6 + aniTime/4; figures 0.601 + 1.751 (drift) or 2 (wave) + 0.701; drawings
// 1.3 + 1.3 + 0.3 + 0.5; ball 3.001 + 3 x 0.3; circle 2 + 1.201; wave 5.001; fireworks
// 5 x [0.6, 0.8] + 1.6; car train aniTime/8 + 4; chase aniTime/5 + 0.675 + 5 x 0.85 +
// 0.001; heartbeat 0.66 + 3.6; shooter 1.075 + 4.2 + 0.001 + 0.6; rhombuses 3.276 +
// 0.001 + 0.4.
const CelebrationRun kRuns[] = {
    {0, true, 2.667f, 2.667f, 52},  {1, true, 2.667f, 2.667f, 52},  {2, true, 2.667f, 2.667f, 52},
    {3, true, 2.667f, 2.667f, 52},  {4, true, 2.667f, 2.667f, 52},  {5, true, 2.667f, 2.667f, 52},
    {6, true, 2.667f, 2.667f, 52},  {7, true, 1.1f, 1.1f, 52},      {8, true, 6.5f, 6.5f, 52},
    {9, false, 3.053f, 3.053f, 52}, {10, false, 3.302f, 3.302f, 52}, {11, false, 3.053f, 3.053f, 52},
    {12, false, 3.053f, 3.053f, 52}, {13, false, 3.302f, 3.302f, 52}, {14, false, 3.053f, 3.053f, 52},
    {15, false, 3.053f, 3.053f, 52}, {16, true, 3.4f, 3.4f, 52},    {17, true, 3.4f, 3.4f, 52},
    {18, true, 3.4f, 3.4f, 52},     {19, false, 3.901f, 3.901f, 52}, {20, false, 3.201f, 3.201f, 52},
    {21, false, 5.001f, 5.001f, 52}, {22, false, 4.6f, 5.6f, 48},   {23, false, 4.25f, 4.25f, 52},
    {24, false, 5.326f, 5.326f, 27}, {25, false, 4.26f, 4.26f, 51}, {26, false, 5.876f, 5.876f, 52},
    {27, false, 3.677f, 3.677f, 48},
};

TEST_F(WinAnimtionManageTest, EveryCelebrationMovesItsCardsEndsOnTimeAndLeavesTheTableWhole) {
    WinAnimtionManage& manager = Manager();
    ASSERT_EQ(manager.AniCards().size(), 52u);
    for (const CelebrationRun& run : kRuns) {
        SCOPED_TRACE("celebration " + std::to_string(run.index));
        std::vector<engine::Node*> actors = run.realCards ? RealCards() : manager.AniCards();
        std::vector<Vec3> start;
        for (engine::Node* actor : actors) start.push_back(actor->LocalPosition());
        std::vector<bool> moved(actors.size(), false);
        int completions = 0;
        double endedAt = -1;
        const double began = engine.GetTime().TimeSinceStart();
        manager.PlayAnition([&] { ++completions; }, {}, run.index);
        EXPECT_TRUE(manager.Playing());
        EXPECT_EQ(manager.CurrentIndex(), run.index);
        for (int frame = 0; frame < 60 * 8 && completions == 0; ++frame) {
            Frames(1);
            if (manager.Playing()) {
                for (std::size_t i = 0; i < actors.size(); ++i) {
                    const Vec3 p = actors[i]->LocalPosition();
                    if (OnScreen(p) && (p - start[i]).Length() > 1.0f) moved[i] = true;
                }
            } else if (endedAt < 0) {
                endedAt = engine.GetTime().TimeSinceStart() - began;
            }
        }
        EXPECT_EQ(completions, 1);
        EXPECT_GE(endedAt, run.from - 0.05);
        EXPECT_LE(endedAt, run.to + 0.05);
        EXPECT_EQ(std::count(moved.begin(), moved.end(), true), run.used);
        EXPECT_FALSE(manager.SvgAni()->ActiveSelf());
        for (engine::Node* card : manager.AniCards()) EXPECT_FLOAT_EQ(AlphaOf(card), 1.0f);
        // The next deal brings the table back whole.
        Start(FakeDeals::Shuffled(11), 0);
        Frames(120);
        for (std::size_t i = 0; i < 52; ++i) {
            engine::Node& card = game->AllCards()[i]->GetNode();
            EXPECT_TRUE(card.ActiveInHierarchy()) << i;
            EXPECT_FLOAT_EQ(AlphaOf(&card), 1.0f) << i;
            EXPECT_NEAR((card.LocalPosition() - dealt[i]).Length(), 0.0f, 0.5f) << i;
        }
        EXPECT_EQ(game->GameFront()->LocalScale(), Vec3::One());
        EXPECT_EQ(game->GameFront()->LocalEulerAngles(), Vec3{});
    }
}

TEST_F(WinAnimtionManageTest, CompletingEarlyRunsTheEndAtOnceAndOnCompleteAFifthOfASecondLater) {
    WinAnimtionManage& manager = Manager();
    for (int index : {2, 8, 9, 17, 23}) {
        SCOPED_TRACE(index);
        int completions = 0;
        manager.PlayAnition([&] { ++completions; }, {}, index);
        Frames(40);
        manager.Complete();
        EXPECT_FALSE(manager.Playing());
        EXPECT_FALSE(manager.SvgAni()->ActiveSelf());
        for (engine::Node* card : RealCards()) {
            EXPECT_FALSE(card->ActiveSelf());
            EXPECT_FLOAT_EQ(AlphaOf(card), 1.0f);
        }
        Frames(11);  // 0.183 s
        EXPECT_EQ(completions, 0);
        int waited = 0;
        while (completions == 0 && waited < 100) { Frames(1); ++waited; }
        // 0.2 s after the end, give or take the frame the delay starts in.
        EXPECT_GE(waited, 1);
        EXPECT_LE(waited, 3);
        Start(FakeDeals::Shuffled(11), 0);
        Frames(60);
    }
}

TEST_F(WinAnimtionManageTest, ASecondCelebrationCompletesTheFirst) {
    WinAnimtionManage& manager = Manager();
    int first = 0, second = 0;
    manager.PlayAnition([&] { ++first; }, {}, 9);
    Frames(10);
    manager.PlayAnition([&] { ++second; }, {}, 12);
    Frames(20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(manager.Playing());
}

TEST_F(WinAnimtionManageTest, OnPlayRunsEveryFrameWhileACelebrationPlays) {
    WinAnimtionManage& manager = Manager();
    for (int index : {0, 9, 20, 23}) {
        SCOPED_TRACE(index);
        int frames = 0;
        bool done = false;
        manager.PlayAnition([&] { done = true; }, [&] { ++frames; }, index);
        Frames(30);
        EXPECT_GE(frames, 28);
        manager.Complete();
        Frames(20);
        EXPECT_TRUE(done);
    }
}

TEST_F(WinAnimtionManageTest, AnimationCardsWearEveryFaceOnceInTheChosenFaceSet) {
    WinAnimtionManage& manager = Manager();
    data->SetSettingCardFront(0);
    manager.SetAniCardSprite(manager.Points("ButterflyPos"));
    std::set<std::string> faces;
    for (engine::Node* card : manager.AniCards()) faces.insert(card->GetComponent<engine::Image>()->GetSprite()->Name());
    EXPECT_EQ(faces.size(), 52u);
    EXPECT_EQ(*faces.begin(), "front 0 0");
    const engine::Node* place = manager.Points("ButterflyPos")[5];
    EXPECT_EQ(manager.AniCards()[5]->LocalScale(), place->LocalScale());
    EXPECT_EQ(manager.AniCards()[5]->LocalEulerAngles(), place->LocalEulerAngles());
    EXPECT_GT(manager.AniCards()[5]->LocalPosition().x, kFar);
}

TEST_F(WinAnimtionManageTest, TheShuffleGivesEveryCardEveryPlaceAboutEquallyOften) {
    WinAnimtionManage& manager = Manager();
    // Three cards, 6000 shuffles: each of the six orders about 1000 times.
    std::vector<engine::Node*> cards = {Root().AddChild("a"), Root().AddChild("b"), Root().AddChild("c")};
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::string order;
        for (engine::Node* n : manager.Range(cards, false)) order += n->Name();
        ++orders[order];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 850) << order;
        EXPECT_LT(count, 1150) << order;
    }
}

TEST_F(WinAnimtionManageTest, TheNextCelebrationFollowsThePlayOrderAndNumbersOutsideItFallBackToTheFirstNine) {
    WinAnimtionManage& manager = Manager();
    engine.Prefs().SetInt("CARDANIINDEX", 2);
    manager.PlayAnition({}, {}, -1);
    EXPECT_EQ(manager.CurrentIndex(), 0);  // entry 2 of the order
    EXPECT_EQ(engine.Prefs().GetInt("CARDANIINDEX", -1), 3);
    manager.Complete();
    engine.Prefs().SetInt("CARDANIINDEX", 37);
    manager.PlayAnition({}, {}, -1);
    EXPECT_EQ(manager.CurrentIndex(), 27);  // the last entry; the order starts again
    EXPECT_EQ(engine.Prefs().GetInt("CARDANIINDEX", -1), 0);
    manager.Complete();
    manager.PlayAnition({}, {}, -1);
    EXPECT_EQ(manager.CurrentIndex(), 24);
    manager.Complete();
    for (int index : {28, 100}) {
        manager.PlayAnition({}, {}, index);
        EXPECT_GE(manager.CurrentIndex(), 0) << index;
        EXPECT_LE(manager.CurrentIndex(), 8) << index;
        manager.Complete();
    }
}

TEST_F(WinAnimtionManageTest, TheEiffelTowerTakesItsLandscapeFigureInLandscapeLayouts) {
    WinAnimtionManage& manager = Manager();
    adaptive->SetScreenSize(1920, 1080);
    adaptive->CurrentLayout(2);
    manager.PlayAnition({}, {}, 10);
    Frames(45);  // the rise is over: each card stands at its landscape place
    const auto& landscape = manager.Points("EiffelTowerPos_L");
    std::set<std::pair<int, int>> places;
    for (const engine::Node* p : landscape)
        places.insert({static_cast<int>(std::lround(p->LocalPosition().x)), static_cast<int>(std::lround(p->LocalPosition().y))});
    int matched = 0;
    for (engine::Node* card : manager.AniCards()) {
        const Vec3 p = card->LocalPosition();
        if (places.count({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))})) ++matched;
    }
    EXPECT_EQ(matched, 52);
}

TEST_F(WinAnimtionManageTest, TheRectangleRunKeepsItsSpeedPerSecondWhateverTheFrameRate) {
    WinAnimtionManage& manager = Manager();
    manager.PlayAnition({}, {}, 8);
    Frames(60 * 2);  // every card is on the rectangle's edges
    engine::Node* card = &game->AllCards()[0]->GetNode();
    // Along the edges, a card covers 1650 units (pixels at layout scale 1) a second,
    // less only what a corner's clamp takes in the frame that reaches it.
    auto travelled = [&](int frames, float step) {
        float distance = 0;
        for (int i = 0; i < frames; ++i) {
            const Vec3 before = card->LocalPosition();
            Frames(1, step);
            const Vec3 after = card->LocalPosition();
            distance += std::abs(after.x - before.x) + std::abs(after.y - before.y);
        }
        return distance;
    };
    const float at60 = travelled(30, 1.0f / 60.0f);
    const float at30 = travelled(15, 1.0f / 30.0f);
    EXPECT_LE(at60, 825.5f);
    EXPECT_GE(at60, 825.0f - 2 * 27.5f);
    EXPECT_LE(at30, 825.5f);
    EXPECT_GE(at30, 825.0f - 2 * 55.0f);
}

TEST_F(WinAnimtionManageTest, FiguresAreRebuiltForANewLayout) {
    WinAnimtionManage& manager = Manager();
    // The boat rises from just below the screen: half the screen's height in canvas
    // units plus 200 below the centre.
    auto riseStart = [&] {
        manager.PlayAnition({}, {}, 11);
        Frames(1);
        float lowest = 0;
        for (engine::Node* card : manager.AniCards())
            if (std::abs(card->LocalPosition().y) < kFar) lowest = std::min(lowest, card->LocalPosition().y);
        manager.Complete();
        Frames(20);
        return lowest;
    };
    EXPECT_NEAR(riseStart(), -(1920.0f / adaptive->CurrentScale()) / 2 - 200, 1.0f);
    engine::Screen landscape(nullptr, 1920, 1080);
    adaptive->SetScreenSize(1920, 1080);
    adaptive->CurrentLayout(2);
    Frames(2);
    EXPECT_NEAR(riseStart(), -(1080.0f / adaptive->CurrentScale()) / 2 - 200, 1.0f);
}

TEST_F(WinAnimtionManageTest, AMissingBundleEndsTheCelebrationWithOneErrorLine) {
    testsupport::LogCapture log;
    engine::BundleLibrary empty(engine::AssetFiles(std::string(TRIPEAKS_BINARY_DIR) + "/no-such-assets"));
    WinAnimtionManage::Parts broken = parts;
    broken.library = &empty;
    EXPECT_EQ(WinAnimtionManage::Create(broken), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(WinAnimtionManage::Instance(), nullptr);
}

}  // namespace
}  // namespace tripeaks::test
