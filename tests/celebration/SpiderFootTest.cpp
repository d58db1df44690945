// One leg of the walking-cards figure on hand-made paths: the chain at stretch 0, 1 and
// past 1, where along the path each card sits, the segment angles of both sides on
// straight paths and their turns at a bend.

#include <gtest/gtest.h>

#include <cmath>

#include "WinAnimationTestSupport.h"
#include "celebration/SpiderFoot.h"

namespace tripeaks::test {
namespace {

using engine::Vec3;

float Mod360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

class SpiderFootTest : public winanitest::WinAnimationFixture {
protected:
    SpiderFoot Leg(std::vector<Vec3> path, bool left, SpiderFoot::GrowthRate rate = [](float x) { return x; }) {
        cards = MakeCards(11, "leg");
        return SpiderFoot(cards, std::move(path), std::move(rate), left, left);
    }
    WinTargets cards;
};

const std::vector<Vec3> kBent = {{0, 0, 0}, {60, 0, 0}, {60, 50, 0}};  // length 110, a knee at 60

TEST_F(SpiderFootTest, AtStretchZeroEveryCardStacksOnTheFirstPointTurnedAsItsSideSays) {
    for (bool left : {false, true}) {
        SpiderFoot foot = Leg(kBent, left);
        foot.Stretch(0.0f);
        for (engine::Node* card : cards) {
            EXPECT_EQ(card->LocalPosition(), (Vec3{0, 0, 0}));
            EXPECT_FLOAT_EQ(card->LocalEulerAngles().z, left ? 180.0f : 0.0f);
        }
    }
}

TEST_F(SpiderFootTest, EachCardReachesItsShareOfTheStretchAlongThePath) {
    SpiderFoot foot = Leg(kBent, false);
    foot.Stretch(0.5f);
    // Card i reaches (i+1)/11 of half of 110: 5 (i + 1) along, round the knee at 60.
    for (int i = 0; i < 11; ++i) {
        const float d = 5.0f * static_cast<float>(i + 1);
        const Vec3 want = d <= 60 ? Vec3{d, 0, 0} : Vec3{60, d - 60, 0};
        EXPECT_NEAR((cards[static_cast<std::size_t>(i)]->LocalPosition() - want).Length(), 0.0f, 1e-3f) << i;
    }
    // A curve bunches them: card i at ((i+1)/11)^2 of the reach.
    SpiderFoot bunched = Leg(kBent, false, [](float x) { return x * x; });
    bunched.Stretch(1.0f);
    EXPECT_NEAR(cards[4]->LocalPosition().x, 110.0f * 25.0f / 121.0f, 1e-3f);
}

TEST_F(SpiderFootTest, AtStretchOneAndBeyondTheLastCardStandsOnTheTipWithTheLastAngle) {
    struct Case {
        const char* name;
        float stretch;
        SpiderFoot::GrowthRate rate;
    };
    for (const Case& c : {Case{"stretch 1", 1.0f, [](float x) { return x; }},
                          Case{"stretch 1.5", 1.5f, [](float x) { return x; }},
                          Case{"a curve past 1", 1.0f, [](float x) { return 2 * x; }}}) {
        SCOPED_TRACE(c.name);
        SpiderFoot foot = Leg(kBent, false, c.rate);
        foot.Stretch(c.stretch);
        EXPECT_FLOAT_EQ(foot.Stretch(), c.stretch);
        EXPECT_EQ(cards[10]->LocalPosition(), kBent.back());
        // The last segment runs up: its card's top points back down towards the body.
        EXPECT_NEAR(Mod360(cards[10]->LocalEulerAngles().z), 180.0f, 1e-3f);
        for (engine::Node* card : cards) {
            const Vec3 p = card->LocalPosition();
            EXPECT_TRUE(p.x >= 0 && p.x <= 60 && p.y >= 0 && p.y <= 50) << "off the path at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(SpiderFootTest, SegmentAnglesOnStraightPathsPointEachCardsTopBackTowardsTheBody) {
    struct Case {
        const char* name;
        bool left;
        float towards;  // the path's direction, +1 right, -1 left
        float first, segment;
    };
    // Turns are counter-clockwise from straight up for right legs and from straight
    // down, then half round, for left legs, so either side's cards point the same way
    // on the same path, and a segment going left turns the other way from one going right.
    for (const Case& c : {Case{"right leg, path to the right", false, 1, 0, 90},
                          Case{"left leg, path to the left", true, -1, 180, 270},
                          Case{"left leg, path to the right", true, 1, 180, 90},
                          Case{"right leg, path to the left", false, -1, 0, 270}}) {
        SCOPED_TRACE(c.name);
        SpiderFoot foot = Leg({{0, 0, 0}, {40 * c.towards, 0, 0}, {80 * c.towards, 0, 0}, {120 * c.towards, 0, 0}}, c.left);
        ASSERT_EQ(foot.Angles().size(), 4u);
        EXPECT_NEAR(Mod360(foot.Angles()[0]), c.first, 1e-3f);
        for (std::size_t k = 1; k < 4; ++k) EXPECT_NEAR(Mod360(foot.Angles()[k]), c.segment, 1e-3f) << k;
        EXPECT_EQ(foot.Lengths(), (std::vector<float>{0, 40, 80, 120}));
    }
}

TEST_F(SpiderFootTest, ACardTurnsTheShortWayFromOneSegmentToTheNext) {
    // Up and to the left, then up and to the right: the turns are -174.3 and +174.3
    // degrees, 11.4 apart through 180, not 348.6 the long way.
    SpiderFoot foot = Leg({{0, 0, 0}, {-10, 100, 0}, {0, 200, 0}}, false);
    const float half = std::hypot(10.0f, 100.0f);
    // Card 10 at three quarters of the first segment: half way through the turn.
    foot.Stretch(0.75f * half / (2 * half));
    EXPECT_NEAR(Mod360(cards[10]->LocalEulerAngles().z), 180.0f, 0.05f);
}

TEST_F(SpiderFootTest, PointsThatRepeatAndOnePointPathsGiveNoNaN) {
    SpiderFoot repeated = Leg({{0, 0, 0}, {0, 0, 0}, {30, 0, 0}}, true);
    repeated.Stretch(0.5f);
    for (engine::Node* card : cards) EXPECT_FALSE(std::isnan(card->LocalPosition().x + card->LocalEulerAngles().z));
    SpiderFoot single = Leg({{5, 5, 0}}, false);
    single.Stretch(1.0f);
    for (engine::Node* card : cards) EXPECT_EQ(card->LocalPosition(), (Vec3{5, 5, 0}));
}

}  // namespace
}  // namespace tripeaks::test
