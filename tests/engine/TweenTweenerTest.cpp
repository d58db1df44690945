/*
 * Runs single tweens on nodes, images, texts, view groups and plain floats, and checks the value
 * partway and at the end. A frame is a sixtieth of a second unless a test passes its own step, so
 * thirty frames are half a second. Many tests choose linear easing so that the expected value is a
 * plain proportion of the time played. Later tests cover looping, time scale, delays, uneven
 * frames and bad arguments, where the tween's handle and the captured log are checked too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "support/LogCapture.h"

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;

namespace {

class TweenTweenerTest : public tweentest::TweenFixture {};

// Compares axis by axis, so a failure shows which axis is off. gtest reports the line in this
// helper, not the line of the calling test.
void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTweenerTest, MoveRunsFromWhereTheNodeStandsWhenItStarts) {
    node.SetLocalPosition({10, 20, 0});
    Tween::Move(node, {110, 220, 30}, 1.0f).SetEase(Ease::Linear);
    // The start is read when the tween first runs, not when it is created. Halfway from (0, 0, 0)
    // is (55, 110, 15); from (10, 20, 0) it would have been (60, 120, 15).
    node.SetLocalPosition({0, 0, 0});  // moved again before the tween's first frame
    Frames(30);
    ExpectVec(node.LocalPosition(), {55, 110, 15});
    Frames(30);
    ExpectVec(node.LocalPosition(), {110, 220, 30});
}

TEST_F(TweenTweenerTest, OneAxisTweensLeaveTheOtherAxesToOtherTweens) {
    Tween::MoveX(node, 60, 1.0f).SetEase(Ease::Linear);
    Tween::MoveY(node, -60, 0.5f).SetEase(Ease::Linear);
    Tween::ScaleY(node, 3, 1.0f).SetEase(Ease::Linear);
    // The y move has ended and the x move is halfway. Each tween may write only its own axis: one
    // that wrote back a whole stored vector would undo the others.
    Frames(30);
    ExpectVec(node.LocalPosition(), {30, -60, 0});
    ExpectVec(node.LocalScale(), {1, 2, 1});
    Frames(30);
    ExpectVec(node.LocalPosition(), {60, -60, 0});
}

TEST_F(TweenTweenerTest, ScaleIsUniformOrPerAxis) {
    engine::Node& other = *Root().AddChild("other");
    Tween::Scale(node, 2.0f, 0.5f);
    Tween::Scale(other, Vec3{0, 2, 4}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // Every axis starts at 1, so halfway to (0, 2, 4) is (0.5, 1.5, 2.5).
    ExpectVec(other.LocalScale(), {0.5f, 1.5f, 2.5f});
    Frames(15);
    ExpectVec(node.LocalScale(), {2, 2, 2});
    ExpectVec(other.LocalScale(), {0, 2, 4});
}

TEST_F(TweenTweenerTest, AbsoluteRotationTakesTheShortWayAndEndsOnTheAnglesAskedFor) {
    struct Case {
        float from, to, mid;
    };
    // Halfway points of linear turns: 350 -> 10 passes 0, -170 -> 170 passes 180.
    const Case cases[] = {{350, 10, 0}, {-170, 170, -180}, {0, 14, 7}, {14, -14, 0}, {90, 0, 45}};
    // The cases share one node. Each tween's 60 frames run out before the next case sets a new
    // start angle, so no two turns overlap.
    for (const Case& c : cases) {
        node.SetLocalEulerAngles({0, 0, c.from});
        Tween::Rotate(node, {0, 0, c.to}, 1.0f).SetEase(Ease::Linear);
        Frames(30);
        float mid = node.LocalEulerAngles().z;
        // The remainder folds the difference into -180 to 180, so angles a full turn apart count
        // as equal: 360 passes for 0, and 180 for -180.
        EXPECT_NEAR(std::remainder(mid - c.mid, 360.0f), 0, 1e-3f) << c.from << " -> " << c.to;
        Frames(30);
        // Here the exact number matters, with no folding: the turn from 350 must end reading 10,
        // not 370.
        EXPECT_NEAR(node.LocalEulerAngles().z, c.to, 1e-4f) << c.from << " -> " << c.to;
    }
}

TEST_F(TweenTweenerTest, AdditiveRotationTurnsAboutTheNodesOwnAxes) {
    node.SetLocalEulerAngles({0, 0, 30});
    Tween::Rotate(node, {0, 0, 360}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(node.LocalEulerAngles().z, 210, 1e-3f);  // a full spin keeps counting
    Frames(30);
    EXPECT_NEAR(node.LocalEulerAngles().z, 390, 1e-3f);

    // Tipped 90 degrees about z, the node's own x axis is the parent's y axis: a quarter
    // turn about it reads back as x 0, y 90, z 90.
    engine::Node& tipped = *Root().AddChild("tipped");
    tipped.SetLocalEulerAngles({0, 0, 90});
    // The turn follows the node's tipped axes. Adding 90 to the stored x angle instead would read
    // back as x 90, y 0.
    Tween::Rotate(tipped, {90, 0, 0}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Frames(30);
    Vec3 e = tipped.LocalEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 90, 1e-3f);
    EXPECT_NEAR(e.y, 90, 1e-3f);
}

TEST_F(TweenTweenerTest, PunchRotationTurnsOutAndSpringsBackToWhereItWas) {
    node.SetLocalEulerAngles({0, 5, 0});
    Tween::PunchRotation(node, {0, 180, 0}, 0.6f, 10, 1.0f).SetEase(Ease::Linear);
    float most = 0, least = 0;
    // 36 frames are the whole 0.6 s. The extremes are sampled once a frame and can miss the true
    // peaks, so the limits below are looser than the punch of 180.
    for (int i = 0; i < 36; ++i) {
        Frames(1);
        // Measured from the resting angle of 5, which the punch swings around.
        float y = node.LocalEulerAngles().y - 5;
        most = std::max(most, y);
        least = std::min(least, y);
    }
    EXPECT_NEAR(node.LocalEulerAngles().y, 5, 1e-4f);
    EXPECT_GT(most, 150.0f);   // out by (close to) the full punch
    EXPECT_LT(least, -50.0f);  // and swinging past rest on the way back
    EXPECT_NEAR(node.LocalEulerAngles().x, 0, 1e-4f);
}

TEST_F(TweenTweenerTest, PunchWithOneVibratoGoesOutOnceAndComesBack) {
    Tween::PunchRotation(node, {0, 0, -90}, 0.3f, 1, 1.0f).SetEase(Ease::Linear);
    // Two legs: out over a third of the time, back over two thirds.
    Frames(6);
    // The outward leg takes 0.1 s, which is 6 frames.
    EXPECT_NEAR(node.LocalEulerAngles().z, -90, 1e-2f);
    Frames(6);
    // 6 of the 12 frames of the way back, so half of the 90 degrees is left.
    EXPECT_NEAR(node.LocalEulerAngles().z, -45, 1e-2f);
    Frames(6);
    EXPECT_NEAR(node.LocalEulerAngles().z, 0, 1e-4f);
}

TEST_F(TweenTweenerTest, PathRunsAtUniformSpeedThroughEveryWaypoint) {
    // Legs of 30, 10 and 20 units from the start (0, 0, 0).
    Tween::Path(node, {{30, 0, 0}, {30, 10, 0}, {10, 10, 0}}, 1.0f).SetEase(Ease::Linear);
    // Time is shared out by length, not by leg: 60 units in 60 frames is one unit a frame. With a
    // third of the time for each leg the node would already be at (30, 5, 0).
    Frames(30);  // 30 of the 60 units
    ExpectVec(node.LocalPosition(), {30, 0, 0}, 1e-3f);
    Frames(10);  // 40 units
    ExpectVec(node.LocalPosition(), {30, 10, 0}, 1e-3f);
    Frames(10);  // 50 units
    // 10 units into the last leg, which runs from x 30 down to 10.
    ExpectVec(node.LocalPosition(), {20, 10, 0}, 1e-3f);
    Frames(10);
    ExpectVec(node.LocalPosition(), {10, 10, 0});
}

TEST_F(TweenTweenerTest, RelativeTweensEndAtAnOffsetFromWhereTheyStarted) {
    // A sideways shake as a looping sequence of offsets: +10, -20, +10, twice.
    node.SetLocalPosition({100, 50, 0});
    engine::SequenceHandle shake = Tween::Sequence().SetLoops(2);
    // Each offset counts from where the previous member ended: 100 + 10 = 110, 110 - 20 = 90, 90 +
    // 10 = 100. The offsets add up to zero, so the second loop shakes about the same place.
    shake.Append(Tween::MoveX(node, 10, 0.1f).SetRelative());
    shake.Append(Tween::MoveX(node, -20, 0.2f).SetRelative());
    shake.Append(Tween::MoveX(node, 10, 0.1f).SetRelative());
    Frames(6);
    EXPECT_NEAR(node.LocalPosition().x, 110, 1e-3f);
    Frames(12);
    EXPECT_NEAR(node.LocalPosition().x, 90, 1e-3f);
    Frames(30);
    EXPECT_NEAR(node.LocalPosition().x, 100, 1e-3f);
    EXPECT_EQ(node.LocalPosition().y, 50);

    engine::Node& walker = *Root().AddChild("walker");
    walker.SetLocalPosition({5, 5, 0});
    float value = 2;
    // All waypoints are offsets from the one starting point: (5, 5) + (10, 10) = (15, 15). Adding
    // them leg by leg would end at (25, 15).
    Tween::Path(walker, {{10, 0, 0}, {10, 10, 0}}, 0.5f).SetRelative();
    Tween::Float([&] { return value; }, [&](float v) { value = v; }, 3, 0.5f).SetRelative();
    Frames(30);
    ExpectVec(walker.LocalPosition(), {15, 15, 0});
    // The start of 2 plus the offset of 3.
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTweenerTest, FadesAndTintsOfImagesTextsAndViewGroups) {
    auto* image = node.AddComponent<engine::Image>();
    auto* group = node.AddComponent<engine::ViewGroup>();
    engine::Node& other = *Root().AddChild("text");
    auto* text = other.AddComponent<engine::Text>("label");
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    text->SetColor({1, 1, 1, 1});
    Tween::Fade(*image, 0, 1.0f).SetEase(Ease::Linear);
    // The image and the group sit on the same node, yet each keeps its own alpha: halfway the
    // image reads 0.5 and the group 0.75, neither multiplied by the other.
    Tween::Fade(*group, 0.5f, 1.0f).SetEase(Ease::Linear);
    Tween::Tint(*text, {0, 0.5f, 1, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->GetColor().r, 0.2f, 1e-6f);  // a fade leaves the colour alone
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
    EXPECT_NEAR(text->GetColor().g, 0.75f, 1e-4f);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(image->Alpha(), 0.0f);
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(text->GetColor(), (engine::Color{0, 0.5f, 1, 0}));
}

TEST_F(TweenTweenerTest, FloatTweenReadsItsStartFromTheGetter) {
    float value = 4;
    Tween::Float([&] { return value; }, [&](float v) { value = v; }, 8, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // Halfway from 4 to 8; a start of 0 would give 4 here.
    EXPECT_NEAR(value, 6, 1e-4f);
    Frames(15);
    EXPECT_EQ(value, 8);
}

TEST_F(TweenTweenerTest, IntervalCallsItsUpdateOncePerFrameForItsDuration) {
    std::vector<std::int64_t> frames;
    TweenHandle interval = Tween::Interval(0.25f, [&] { frames.push_back(Frame()); });
    Frames(30);
    // 0.25 s is 15 frames; the update runs in each of them and no more.
    ASSERT_EQ(frames.size(), 15u);
    // Updates begin in the very first frame and include the one in which the interval runs out.
    EXPECT_EQ(frames.front(), 1);
    EXPECT_EQ(frames.back(), 15);
    EXPECT_FALSE(interval.IsValid());
}

TEST_F(TweenTweenerTest, LoopsRestartOrGoBackAndForth) {
    engine::Node& other = *Root().AddChild("other");
    std::vector<float> ends;
    Tween::MoveX(node, 10, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnStepComplete([&] {
        ends.push_back(node.LocalPosition().x);
    });
    TweenHandle yoyo = Tween::MoveX(other, 10, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    // Both nodes are at 5 here, one on its way out again and one on its way back, so this moment
    // cannot tell the loop types apart. The check at 1.0 s does: the yoyo has returned to 0.
    Frames(45);  // 1.5 loops
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f);
    EXPECT_NEAR(other.LocalPosition().x, 5, 1e-3f);  // on the way back
    Frames(15);
    EXPECT_NEAR(other.LocalPosition().x, 0, 1e-4f);
    Frames(30);
    EXPECT_EQ(node.LocalPosition().x, 10);
    // An odd number of yoyo loops ends at the far value; two would have ended at 0.
    EXPECT_EQ(other.LocalPosition().x, 10);
    // Each loop's end is seen at its exact end value, even inside a frame.
    EXPECT_EQ(ends, (std::vector<float>{10, 10, 10}));
    EXPECT_FALSE(yoyo.IsValid());
}

TEST_F(TweenTweenerTest, EndlessLoopsKeepGoingUntilKilled) {
    int loops = 0;
    TweenHandle pulse = Tween::Scale(node, 1.1f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete(
        [&] { ++loops; });
    Frames(600);  // ten seconds
    // 10 s / 0.3 s = 33.3, so 33 loops have ended and the next is under way.
    EXPECT_EQ(loops, 33);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_TRUE(std::isinf(pulse.Duration()));
    pulse.Kill();
    // The handle is checked one frame after the kill, so the test leaves open whether it becomes
    // invalid at once.
    Frames(1);
    EXPECT_FALSE(pulse.IsValid());
}

TEST_F(TweenTweenerTest, TimeIsScaledUnlessTheTweenIsIndependentOfIt) {
    engine::Node& other = *Root().AddChild("other");
    engine.GetTime().SetTimeScale(0.5f);
    Tween::MoveX(node, 10, 1.0f).SetEase(Ease::Linear);
    Tween::MoveX(other, 10, 1.0f).SetEase(Ease::Linear).SetTimeScaleIndependent(true);
    // Half a second of frames counts as 0.25 s for the scaled tween, giving 2.5, and in full for
    // the independent one, giving 5.
    Frames(30);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(other.LocalPosition().x, 5, 1e-3f);
    // A scale of 0 freezes the first tween where it stands, while the other plays its remaining
    // half second.
    engine.GetTime().SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-3f);
    EXPECT_EQ(other.LocalPosition().x, 10);
}

TEST_F(TweenTweenerTest, ADelayUsesUpPartOfTheFrameAndHandsOnTheRest) {
    Tween::MoveX(node, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.125f);
    Frames(7);  // 0.1167 s: still waiting
    EXPECT_EQ(node.LocalPosition().x, 0);
    // The delay ends inside this frame and only the rest of it moves the node, to about 0.083.
    // Dropping the rest would leave x at 0, and counting the whole frame would give 0.167.
    Frames(1);  // 0.1333 s: 0.0083 s of movement
    EXPECT_NEAR(node.LocalPosition().x, 10 * (8.0f / 60 - 0.125f), 1e-3f);
}

TEST_F(TweenTweenerTest, ValuesDependOnTheTimePlayedNotOnTheFrameSizes) {
    // Uneven frames (23 ms and 41 ms) over a yoyo: the value is the curve's value at the
    // total time, whatever the steps were.
    Tween::MoveX(node, 100, 0.9f).SetEase(Ease::InOutQuad).SetLoops(2, LoopType::Yoyo);
    double played = 0;
    // 16 steps of 0.023 and 15 of 0.041 add up to 0.983 s, just past the turn at 0.9.
    for (int i = 0; i < 31; ++i) {
        float step = i % 2 ? 0.041f : 0.023f;
        engine.RunFrame(step);
        played += step;
    }
    // The formula below holds only on the way back, so the test stops here if the steps no longer
    // reach that loop.
    ASSERT_GT(played, 0.9);
    float back = static_cast<float>(played - 0.9) / 0.9f;  // into the backward loop
    // Going back reads the same curve from its end: 0.083 / 0.9 is about 0.092 into the loop, so
    // the curve is taken at 0.908 and x is about 98.3.
    EXPECT_NEAR(node.LocalPosition().x, 100 * engine::EaseValue(Ease::InOutQuad, 1 - back), 1e-2f);
}

TEST_F(TweenTweenerTest, BadArgumentsAreLoggedAndMadeHarmless) {
    testsupport::LogCapture log;
    // A negative duration is logged and then treated as zero.
    TweenHandle negative = Tween::MoveX(node, 5, -1.0f);
    TweenHandle noLoops = Tween::MoveY(node, 5, 1.0f).SetLoops(0);
    Tween::Path(node, {}, 1.0f);
    EXPECT_TRUE(log.HasError("Tween duration must not be negative, not -1"));
    EXPECT_TRUE(log.HasError("Tween loops must be -1 (endless) or at least 1, not 0"));
    EXPECT_TRUE(log.HasError("A path tween needs at least one waypoint; the node stays where it is"));
    // The refused loop count leaves a single play of 1.0 s.
    EXPECT_EQ(noLoops.Duration(), 1.0f);
    Frames(1);
    EXPECT_EQ(node.LocalPosition().x, 5);  // zero length: at its end on the first frame
    EXPECT_FALSE(negative.IsValid());
}

}  // namespace
