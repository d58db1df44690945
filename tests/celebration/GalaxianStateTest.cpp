// The shooter's firing step on its own, with a ship, bullets and enemies laid out by
// hand: the even firing rate, a long frame, hits, bullets leaving the top, hit boxes.

#include <gtest/gtest.h>

#include <algorithm>

#include "WinAnimationTestSupport.h"
#include "celebration/GalaxianState.h"

namespace tripeaks::test {
namespace {

using engine::Vec3;

constexpr float kTop = 1060;    // H/2 + 100 on a 1920 high canvas
constexpr float kShipY = -760;  // 200 - H/2
constexpr float kStep = 1.0f / 60.0f;

class GalaxianStateTest : public winanitest::WinAnimationFixture {
protected:
    GalaxianStateTest() {
        ship = Root().AddChild("ship");
        ship->SetLocalPosition({0, kShipY, 0});
        bullets = MakeCards(26, "bullet");
        for (engine::Node* b : bullets) b->SetLocalScale({0, 0, 0});
        state.PC = {ship};
        state.bulletScale = {0.12f, 0.12f, 1};
        state.bScale = 0.12f;
    }
    engine::Node* Enemy(Vec3 at, float scale) {
        engine::Node* enemy = Root().AddChild("enemy");
        enemy->SetLocalPosition(at);
        enemy->SetLocalScale({scale, scale, 1});
        state.ETs.push_back({enemy, scale});
        return enemy;
    }
    int Fired() const {
        int n = 0;
        for (engine::Node* b : bullets) n += b->LocalScale().x > 0 ? 1 : 0;
        return n;
    }

    engine::Node* ship = nullptr;
    WinTargets bullets;
    GalaxianState state;
};

TEST_F(GalaxianStateTest, BulletsLeaveEvenlyOverThePeriodTheFirstAtOnceAndEachOnce) {
    // One bullet every 4.2 / 26 = 0.1615 s: the second leaves with the frame that
    // starts at 10/60 s, the last (25) at about 4.04 s.
    state.Fire(bullets, kStep, kTop);
    EXPECT_EQ(state.index, 0);
    EXPECT_EQ(Fired(), 1);
    for (int frame = 1; frame < 10; ++frame) state.Fire(bullets, kStep, kTop);
    EXPECT_EQ(state.index, 0);
    state.Fire(bullets, kStep, kTop);
    EXPECT_EQ(state.index, 1);
    for (int frame = 11; frame < 242; ++frame) state.Fire(bullets, kStep, kTop);  // to 4.0167 s
    EXPECT_EQ(state.index, 24);
    state.Fire(bullets, kStep, kTop);  // the frame that starts at 4.0333 s
    state.Fire(bullets, kStep, kTop);  // 4.05 s
    EXPECT_EQ(state.index, 25);
    for (int frame = 244; frame < 288; ++frame) state.Fire(bullets, kStep, kTop);  // the rest of 4.8 s
    EXPECT_EQ(state.index, 25);
    EXPECT_EQ(Fired(), 26);
}

TEST_F(GalaxianStateTest, ALongFrameFiresEveryBulletItSteppedOverKeepingTheirSpacing) {
    state.Fire(bullets, kStep, kTop);  // bullet 0
    state.Fire(bullets, 1.0f, kTop);   // a stall of a second
    state.Fire(bullets, kStep, kTop);  // starts at 1.0167 s: bullets 1 to 6 are due
    EXPECT_EQ(state.index, 6);
    EXPECT_EQ(Fired(), 7);
    // Each one 4.2/26 s of flight (242.3 units) ahead of the next, the newest a frame's
    // flight (25 units) above the ship.
    EXPECT_NEAR(bullets[6]->LocalPosition().y, kShipY + 25.0f, 0.01f);
    for (int b = 1; b < 6; ++b)
        EXPECT_NEAR(bullets[b]->LocalPosition().y - bullets[b + 1]->LocalPosition().y, 242.31f, 0.05f) << b;
}

TEST_F(GalaxianStateTest, ABulletRemovesTheFirstEnemyItTouchesAndOnlyThatOne) {
    engine::Node* lower = Enemy({0, 0, 0}, 0.28f);
    engine::Node* upper = Enemy({0, 15, 0}, 0.28f);  // touched by the same bullet too
    for (int frame = 0; frame < 40 && state.ETs.size() == 2; ++frame) state.Fire(bullets, kStep, kTop);
    // Enemies are tested in list order: the lower is hit, the upper survives this bullet.
    ASSERT_EQ(state.ETs.size(), 1u);
    EXPECT_EQ(state.ETs.front().node, upper);
    EXPECT_EQ(lower->LocalScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(bullets[0]->LocalScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(std::find(state.BTs.begin(), state.BTs.end(), bullets[0]), state.BTs.end());
    EXPECT_EQ(upper->LocalScale().x, 0.28f);
    // The next bullet takes the upper one.
    for (int frame = 0; frame < 60 && !state.ETs.empty(); ++frame) state.Fire(bullets, kStep, kTop);
    EXPECT_TRUE(state.ETs.empty());
    EXPECT_EQ(upper->LocalScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(bullets[1]->LocalScale(), (Vec3{0, 0, 0}));
}

TEST_F(GalaxianStateTest, ABulletAboveTheTopLeavesTheListHavingHitNothing) {
    engine::Node* aside = Enemy({300, 0, 0}, 0.28f);
    state.Fire(bullets, kStep, kTop);
    // 1820 units to the top at 1500 a second: gone in the frame that passes 1060.
    int frames = 1;
    while (!state.BTs.empty() && frames < 100) {
        // Only bullet 0 is in flight: the firing clock is held before the next one.
        state.time = 0;
        state.Fire(bullets, kStep, kTop);
        ++frames;
    }
    EXPECT_TRUE(state.BTs.empty());
    EXPECT_EQ(frames, 73);  // 73 x 25 = 1825 > 1820
    EXPECT_GT(bullets[0]->LocalPosition().y, kTop);
    EXPECT_EQ(state.ETs.size(), 1u);
    EXPECT_EQ(aside->LocalScale().x, 0.28f);
}

TEST_F(GalaxianStateTest, EachEnemysHitBoxIsSizedByItsOwnColumnsScale) {
    struct Case {
        float scale, dx;
        bool hit;
    };
    // Across, a hit is closer than (enemy scale + bullet scale) x 49.
    for (const Case& c : {Case{0.28f, 19.0f, true}, Case{0.28f, 20.0f, false}, Case{1.0f, 30.0f, true},
                          Case{1.0f, 55.5f, false}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + " across " + std::to_string(c.dx));
        GalaxianState fresh;
        fresh.PC = {ship};
        fresh.bulletScale = {0.12f, 0.12f, 1};
        fresh.bScale = 0.12f;
        engine::Node* enemy = Root().AddChild("enemy");
        enemy->SetLocalPosition({c.dx, 0, 0});
        fresh.ETs.push_back({enemy, c.scale});
        for (engine::Node* b : bullets) b->SetLocalScale({0, 0, 0});
        for (int frame = 0; frame < 40; ++frame) fresh.Fire(bullets, kStep, kTop);
        EXPECT_EQ(fresh.ETs.empty(), c.hit);
    }
}

}  // namespace
}  // namespace tripeaks::test
