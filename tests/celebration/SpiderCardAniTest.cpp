// The walking-cards figure over the built "cardani" bundle: its 102 cards and sixteen
// paths, the legs in their order, Show and Hide, and a walk across the table in which
// no card jumps.

#include <gtest/gtest.h>

#include <cmath>

#include "WinAnimtionManageFixture.h"
#include "celebration/SpiderCardAni.h"
#include "celebration/SpiderWalk.h"
#include "engine/render/Sprite.h"

namespace tripeaks::test {
namespace {

class SpiderCardAniTest : public WinAnimtionManageFixture {
protected:
    SpiderCardAni& Figure() {
        SpiderCardAni* figure = SpiderCardAni::Create(library, *layer);
        EXPECT_NE(figure, nullptr);
        EXPECT_TRUE(figure->Init());
        return *figure;
    }
    static std::string Face(const engine::Node* card) {
        const auto& sprite = card->GetComponent<engine::Image>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(SpiderCardAniTest, TheLegsFollowTheirPathsInTheFiguresOrder) {
    SpiderCardAni& figure = Figure();
    ASSERT_EQ(figure.AllCards().size(), 102u);
    const char* order[8] = {"R3", "L3", "R2", "L2", "R1", "L1", "R0", "L0"};
    for (int leg = 0; leg < 8; ++leg) {
        for (int pose = 0; pose < 2; ++pose) {
            SCOPED_TRACE("leg " + std::to_string(leg) + " pose " + std::to_string(pose));
            const std::string name = std::string("Path") + order[leg] + "_" + std::to_string(pose);
            EXPECT_EQ(SpiderCardAni::PathName(leg, pose), name);
            engine::Node* path = figure.Spdier()->FindChild(name);
            ASSERT_NE(path, nullptr);
            SpiderFoot* foot = figure.Foot(pose, leg);
            ASSERT_NE(foot, nullptr);
            foot->Stretch(1.0f);
            // Its last card (24 + 11 leg) stands on the path's last point.
            const engine::Node* tip = figure.AllCards()[static_cast<std::size_t>(24 + 11 * leg)];
            const Vec3 last = path->Child(path->ChildCount() - 1)->LocalPosition();
            EXPECT_NEAR((tip->LocalPosition() - last).Length(), 0.0f, 1e-3f);
            // Left legs reach out to the left, right legs to the right.
            EXPECT_EQ(last.x < 0, order[leg][0] == 'L');
        }
    }
}

TEST_F(SpiderCardAniTest, ShowWearsTheGivenFacesAndHideShrinksEverythingToTheOrigin) {
    SpiderCardAni& figure = Figure();
    const Vec3 bodyPlace = figure.AllCards()[3]->LocalPosition();
    const Vec3 bodyScale = figure.AllCards()[3]->LocalScale();
    // With no cards to show, nothing happens.
    figure.Show({}, pictures, 0);
    EXPECT_FALSE(figure.GetNode().ActiveSelf());
    EXPECT_EQ(Face(figure.AllCards()[0]), "");
    std::vector<Card*> three(game->AllCards().begin(), game->AllCards().begin() + 3);
    figure.Show(three, pictures, 0);
    EXPECT_TRUE(figure.GetNode().ActiveSelf());
    for (std::size_t i : {0u, 1u, 2u, 3u, 101u})
        EXPECT_EQ(Face(figure.AllCards()[i]), "front 0 " + std::to_string(three[i % 3]->GetId())) << i;
    figure.Spdier()->SetLocalPosition({100, 200, 0});
    figure.Hide();
    EXPECT_FALSE(figure.GetNode().ActiveSelf());
    EXPECT_EQ(figure.Spdier()->LocalPosition(), (Vec3{0, 0, 0}));
    for (engine::Node* card : figure.AllCards()) {
        EXPECT_EQ(card->LocalPosition(), (Vec3{0, 0, 0}));
        EXPECT_EQ(card->LocalScale(), (Vec3{0, 0, 0}));
    }
    // Shown again, the body takes its shape back and the legs their size.
    figure.Show(three, pictures, 0);
    EXPECT_EQ(figure.AllCards()[3]->LocalPosition(), bodyPlace);
    EXPECT_EQ(figure.AllCards()[3]->LocalScale(), bodyScale);
    EXPECT_GT(figure.AllCards()[50]->LocalScale().x, 0.0f);
}

TEST_F(SpiderCardAniTest, AWalkCrossesFromBelowToAboveWithEveryLegSteppingAndNoCardJumping) {
    SpiderCardAni& figure = Figure();
    figure.Show(game->AllCards(), pictures, 0);
    const Vec3 from{0, -1400, 0}, to{0, 1400, 0};
    engine::SequenceHandle walk = SpiderWalk::Walk(figure, from, to, 6.0f, 0.6f);
    const auto& cards = figure.AllCards();
    std::vector<Vec3> before;
    for (engine::Node* card : cards) before.push_back(card->LocalPosition());
    std::vector<float> lowest(8, 1e9f), highest(8, -1e9f);
    float biggestStep = 0;
    for (int frame = 0; frame < 6 * 60 + 5; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Vec3 p = cards[i]->LocalPosition();
            ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y)) << i;
            biggestStep = std::max(biggestStep, (p - before[i]).Length());
            before[i] = p;
        }
        // How far each leg's tip reaches from the body (in the anchor's units).
        for (int leg = 0; leg < 8; ++leg) {
            const float reach = cards[static_cast<std::size_t>(24 + 11 * leg)]->LocalPosition().Length();
            lowest[static_cast<std::size_t>(leg)] = std::min(lowest[static_cast<std::size_t>(leg)], reach);
            highest[static_cast<std::size_t>(leg)] = std::max(highest[static_cast<std::size_t>(leg)], reach);
        }
    }
    EXPECT_FALSE(walk.IsValid() && walk.IsPlaying());
    EXPECT_EQ(figure.Spdier()->LocalPosition(), to);
    // A leg drawn in to its knee and reaching out again moves its cards smoothly: a
    // card moves at most 0.55 of a 340-unit leg in a 0.15 s ease, under 40 units a frame.
    EXPECT_LT(biggestStep, 40.0f);
    // Every leg stepped: its tip came in to the knee and went out again.
    for (std::size_t leg = 0; leg < 8; ++leg) EXPECT_GT(highest[leg] - lowest[leg], 100.0f) << leg;
}

}  // namespace
}  // namespace tripeaks::test
