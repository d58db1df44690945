// The game's animations built from the library's pieces the way the game describes
// them: the flight of a played card, the staggered rise of a celebration, the rotation
// waves, the pulse of a scale celebration and the opening of a panel.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/ui/ViewGroup.h"

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::RotateMode;
using engine::SequenceHandle;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;

namespace {

class TweenScenarioTest : public tweentest::TweenFixture {
protected:
    std::vector<Node*> MakeNodes(int count) {
        std::vector<Node*> nodes;
        for (int i = 0; i < count; ++i) nodes.push_back(Root().AddChild("card" + std::to_string(i)));
        return nodes;
    }
};

// A played card's flight onto the waste pile: rise and fall, a linear slide, a full
// spin, then four landing steps of t/4.
TEST_F(TweenScenarioTest, CardFlightLastsThreePointOneSixTimesItsTimeAndLandsAtTwoPointOneSix) {
    const float t = 0.25f;  // 2.16t = 0.54 s, 3.16t = 0.79 s
    const float y0 = 100, h = 220, xw = -200, yw = -400;
    const float q = t * 0.25f;
    node.SetLocalPosition({150, 60, 0});
    bool completed = false;
    SequenceHandle flight = Tween::Sequence().SetTag("MOVE").OnComplete([&] { completed = true; });
    flight.Append(Tween::MoveY(node, y0 + h * 0.5f, 1.2f * t).SetEase(Ease::OutSine));
    flight.Append(Tween::MoveY(node, yw, 0.96f * t).SetEase(Ease::InSine));
    flight.Insert(0, Tween::MoveX(node, xw, 2.16f * t).SetEase(Ease::Linear));
    flight.Insert(0, Tween::Rotate(node, {0, 0, 360}, 2.16f * t, RotateMode::LocalAxisAdd));
    flight.Append(Tween::ScaleX(node, 1.2f, q));
    flight.Append(Tween::ScaleX(node, 1.0f, q));
    flight.Join(Tween::ScaleY(node, 1.12f, q));
    flight.Append(Tween::ScaleX(node, 1.1f, q));
    flight.Join(Tween::ScaleY(node, 1.0f, q));
    flight.Append(Tween::Scale(node, Vec3{1, 1, 1}, q));
    EXPECT_NEAR(flight.Duration(), 3.16f * t, 1e-5f);

    Frames(18);  // 0.3 s = 1.2t: the top of the arc
    EXPECT_NEAR(node.LocalPosition().y, y0 + h * 0.5f, 1e-2f);
    Frames(14);  // 0.533 s: still in the air, no landing step yet
    EXPECT_GT(node.LocalPosition().x, xw);
    EXPECT_EQ(node.LocalScale(), Vec3::One());
    Frames(1);  // 0.55 s: landed, first step under way
    EXPECT_EQ(node.LocalPosition().x, xw);
    EXPECT_EQ(node.LocalPosition().y, yw);
    EXPECT_NEAR(node.LocalEulerAngles().z, 360, 1e-3f);
    EXPECT_GT(node.LocalScale().x, 1.0f);
    EXPECT_EQ(node.LocalScale().y, 1.0f);
    Frames(6);  // 0.65 s: third step (width 1 -> 1.1, height 1.12 -> 1)
    EXPECT_GT(node.LocalScale().y, 1.0f);
    EXPECT_FALSE(completed);
    Frames(8);  // 0.783 s
    EXPECT_FALSE(completed);
    Frames(1);  // 0.8 s
    EXPECT_TRUE(completed);
    EXPECT_EQ(node.LocalScale(), Vec3::One());
}

TEST_F(TweenScenarioTest, ALayoutChangeCompletesEveryRunningCardMoveAtOnce) {
    Node& other = *Root().AddChild("other");
    int arrived = 0;
    Tween::Move(node, {10, 20, 0}, 0.5f).SetTag("MOVE").OnComplete([&] { ++arrived; });
    Tween::Move(other, {-10, 5, 0}, 0.5f).SetTag("MOVE").OnComplete([&] { ++arrived; });
    Frames(5);
    Tween::Complete("MOVE");
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(node.LocalPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(other.LocalPosition(), (Vec3{-10, 5, 0}));
}

// The rise-in family: each target snaps below the screen and then rises to its place;
// n targets over `time` with overlap m, so each motion lasts time / (m (n - 1) + 1).
TEST_F(TweenScenarioTest, TheStaggeredRiseOfFiftyTwoCardsEndsAtItsTime) {
    const int n = 52;
    const float m = 0.1f, time = 0.6f, below = -1000;
    const float d = time / (m * static_cast<float>(n - 1) + 1);
    EXPECT_NEAR(d, 0.098f, 5e-4f);
    std::vector<Node*> cards = MakeNodes(n);
    std::vector<double> landed(n, -1);
    SequenceHandle rise = Tween::Sequence();
    for (int j = 0; j < n; ++j) {
        Node& card = *cards[j];
        Vec3 p{static_cast<float>(j * 10), static_cast<float>(j * 5), 0};
        card.SetLocalPosition({p.x, below, 0});
        SequenceHandle snap = Tween::Sequence();
        snap.Append(Tween::Move(card, {p.x, below, 0}, 0.001f));
        rise.Insert(0, snap);
        rise.Insert(m * d * static_cast<float>(j) + 0.001f, Tween::Move(card, p, d).SetEase(Ease::OutQuad).OnComplete([&, j] {
            landed[j] = rise.Elapsed();
        }));
    }
    EXPECT_NEAR(rise.Duration(), 0.601f, 1e-4f);
    Frames(30);  // 0.5 s: the last card has not left yet
    EXPECT_EQ(cards.back()->LocalPosition().y, below);
    Frames(1);  // 0.5167 s: it is on its way (it starts at 0.5026 s)
    EXPECT_GT(cards.back()->LocalPosition().y, below);
    Frames(6);
    for (int j = 0; j < n; ++j) {
        EXPECT_NEAR(landed[j], m * d * j + 0.001 + d, 1e-5) << "card " << j;
        EXPECT_EQ(cards[j]->LocalPosition().y, static_cast<float>(j * 5));
    }
    EXPECT_NEAR(landed.back(), 0.601, 1e-5);
    EXPECT_NEAR(m * d * (n - 1), 0.502, 1e-3);
}

// Rotation waves: a punch of 180 degrees about the vertical axis passes along the cards,
// then back from the last card to the first.
TEST_F(TweenScenarioTest, RotationWavesEndTheFirstWaveAtHalfTimeAndRunBack) {
    const int n = 4;
    const float m = 0.5f, time = 2.0f;
    const float d = time / (m * static_cast<float>(n - 1) + 1) / 2;  // 0.4 s
    std::vector<Node*> cards = MakeNodes(n);
    SequenceHandle waves = Tween::Sequence();
    double firstWaveEnd = 0;
    for (int j = 0; j < n; ++j) {
        TweenHandle punch = Tween::PunchRotation(*cards[j], {0, 180, 0}, d, 1, 1).SetEase(Ease::Linear);
        if (j == n - 1) punch.OnComplete([&] { firstWaveEnd = waves.Elapsed(); });
        waves.Insert(m * d * static_cast<float>(j), punch);
    }
    for (int k = 0; k < n; ++k)
        waves.Insert(time / 2 + m * d * static_cast<float>(k),
                     Tween::PunchRotation(*cards[n - 1 - k], {0, -180, 0}, d, 1, 1).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(waves.Duration(), time);

    Frames(6);  // 0.1 s: the first card turns out the positive way, the last waits
    EXPECT_GT(cards[0]->LocalEulerAngles().y, 0);
    EXPECT_EQ(cards[n - 1]->LocalEulerAngles().y, 0);
    Frames(54);  // 1.0 s
    EXPECT_NEAR(firstWaveEnd, 1.0, 1e-5);
    for (Node* card : cards) EXPECT_NEAR(card->LocalEulerAngles().y, 0, 1e-3f);
    Frames(3);  // 1.05 s: the reverse wave begins with the card sorted last
    EXPECT_LT(cards[n - 1]->LocalEulerAngles().y, 0);
    EXPECT_EQ(cards[0]->LocalEulerAngles().y, 0);
    Frames(57);
    for (Node* card : cards) EXPECT_NEAR(card->LocalEulerAngles().y, 0, 1e-3f);
    EXPECT_FALSE(waves.IsValid());
}

// A scale pulse: Setting(1.1, 1.3, 2, linear) stores four half-pulses of 0.325 s.
TEST_F(TweenScenarioTest, ScalePulseMakesFourHalfPulsesAndEndsAtScaleOne) {
    const float scale = 1.1f, time = 1.3f;
    const int loop = 2 * 2;
    std::vector<float> atTurns;
    std::vector<double> turnTimes;
    SequenceHandle pulse = Tween::Sequence();
    pulse.Insert(0, Tween::Scale(node, scale, time / static_cast<float>(loop))
                        .SetEase(Ease::Linear)
                        .SetLoops(loop, LoopType::Yoyo)
                        .OnStepComplete([&] {
                            atTurns.push_back(node.LocalScale().x);
                            turnTimes.push_back(pulse.Elapsed());
                        }));
    EXPECT_FLOAT_EQ(pulse.Duration(), time);
    Frames(10);
    EXPECT_NEAR(node.LocalScale().x, 1 + 0.1f * (10.0f / 60) / 0.325f, 1e-4f);
    Frames(70);
    EXPECT_EQ(atTurns, (std::vector<float>{1.1f, 1.0f, 1.1f, 1.0f}));
    ASSERT_EQ(turnTimes.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(turnTimes[i], 0.325 * (i + 1), 1e-5);
    EXPECT_EQ(node.LocalScale(), Vec3::One());
    EXPECT_FALSE(pulse.IsValid());
}

// A panel opening: alpha 0 -> 1 and scale 0.9 -> 1 over aniTime with a quadratic
// ease-out; when the scale completes the group takes touches.
TEST_F(TweenScenarioTest, PanelOpenFadesAndGrowsThenBecomesInteractable) {
    const float aniTime = 0.3f;
    auto* group = node.AddComponent<engine::ViewGroup>();
    auto open = [&] {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksTouches(false);
        node.SetLocalScale({0.9f, 0.9f, 0.9f});
        Tween::Fade(*group, 1, aniTime).SetEase(Ease::OutQuad).SetId("PanelAni");
        Tween::Scale(node, 1.0f, aniTime).SetEase(Ease::OutQuad).SetId("PanelAni").OnComplete([&] {
            group->SetInteractable(true);
            group->SetBlocksTouches(true);
        });
    };
    open();
    Frames(9);  // halfway: OutQuad(0.5) = 0.75
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
    EXPECT_NEAR(node.LocalScale().x, 0.975f, 1e-4f);
    EXPECT_FALSE(group->Interactable());
    Frames(9);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(node.LocalScale(), Vec3::One());
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksTouches());

    // Before an interstitial every running panel animation is completed at once.
    open();
    Frames(3);
    EXPECT_EQ(Tween::CompleteById("PanelAni"), 2);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
}

}  // namespace
