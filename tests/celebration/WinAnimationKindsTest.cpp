// The card choreographies on a fixed clock: when each kind's targets start and land,
// the callbacks of Play, the loops along closed paths, the staggered strokes and the
// degenerate inputs that must not produce NaN positions.

#include <gtest/gtest.h>

#include <cmath>

#include "WinAnimationTestSupport.h"
#include "celebration/DelayPathAnimation.h"
#include "celebration/FadeAnimation.h"
#include "celebration/LoopPathAnimation.h"
#include "celebration/MoveAnimation.h"
#include "celebration/PunchWaveAnimation.h"
#include "celebration/RadialAnimation.h"
#include "celebration/ScaleAnimation.h"
#include "celebration/ShowPathAnimation.h"
#include "celebration/SnowflakeAniamtion.h"
#include "celebration/VerticalFlightAnimation.h"
#include "celebration/WinAniKit.h"
#include "engine/ui/RectLayout.h"

using engine::Vec3;
using namespace tripeaks;

namespace {

constexpr int kLinear = winani::kLinear;

// The checks are EXPECT, not ASSERT, so one call reports every axis that is off and carries on.
// The node's name goes into the message because most callers check several cards, where a bare
// number would not say which card failed.
void ExpectAt(const engine::Node* node, Vec3 expected, float tolerance = 0.05f) {
    const Vec3 p = node->LocalPosition();
    EXPECT_NEAR(p.x, expected.x, tolerance) << node->Name();
    EXPECT_NEAR(p.y, expected.y, tolerance) << node->Name();
    EXPECT_NEAR(p.z, expected.z, tolerance) << node->Name();
}

// Infinity is rejected as well as NaN, since a division by a zero length or time can give either
// one.
bool Finite(Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

class WinAnimationKindsTest : public winanitest::WinAnimationFixture {};

TEST_F(WinAnimationKindsTest, RiseOfFiftyTwoCardsLandsTheLastOneAtExactlyTheGivenTime) {
    WinTargets cards = MakeCards(52);
    const std::vector<Vec3> places = winanitest::Grid(52);
    DownToCenterAnimation rise;
    // Each start follows the last by a tenth of one card's travel d, so 52 cards need d * (1 + 51
    // * 0.1) = 6.1 d, which makes d about 0.098 s here. Grid fills its rows from the bottom up, so
    // index order is already height order and card 51 is in the top row.
    rise.Setting(places, 0.6f, 0.1f, kLinear, 1.0f, true);
    rise.Play(cards);
    // d = 0.6 / 6.1: the first card (lowest) lands after d, the last starts at 0.502 s.
    Advance(0.1f);
    ExpectAt(cards[0], places[0]);
    EXPECT_LT(cards[51]->LocalPosition().y, -1000.0f) << "the highest card has not started";
    // This stops 0.047 s into the last card's 0.098 s of travel, about half way, so the card must
    // still be short of its place. The next step goes just past 0.6 s, so the two checks together
    // pin the landing from both sides.
    Advance(0.449f);  // 0.549 s
    EXPECT_LT(cards[51]->LocalPosition().y, places[51].y - 1.0f);
    Advance(0.055f);  // 0.604 s
    for (int i = 0; i < 52; ++i) ExpectAt(cards[i], places[i]);
}

TEST_F(WinAnimationKindsTest, EqualHeightsRiseInTheGivenOrder) {
    WinTargets cards = MakeCards(2);
    DownToCenterAnimation rise;
    // With a stagger of a whole travel, the cards go strictly one after the other: 1 s = d * (1 +
    // 1), so the second leaves at 0.5 s. Both places have the same height, so a sort by height
    // that does not keep ties in order could swap them.
    rise.Setting(std::vector<Vec3>{{-50, 0, 0}, {50, 0, 0}}, 1.0f, 1.0f, kLinear, 1.0f, true);
    rise.Play(cards);
    Advance(0.3f);  // d = 0.5: only the first has left the bottom
    // The start line is 200 units under the lower edge of a 1920-high screen centred on zero,
    // which is -1160.
    const float bottom = -1920.0f / 2 - 200;
    EXPECT_GT(cards[0]->LocalPosition().y, bottom + 1);
    EXPECT_NEAR(cards[1]->LocalPosition().y, bottom, 0.01f);
}

TEST_F(WinAnimationKindsTest, RotationWaveTurnsBackFromTheCardSortedLastAtHalfTime) {
    WinTargets cards = MakeCards(3);
    RotateYAnimation wave;
    // The 2 s cover two waves of 1 s each. All angles have to be back at zero at the 1 s mark, so
    // the check there would catch a first wave that runs into the second.
    wave.Setting(std::vector<Vec3>{{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}}, 2.0f, 0.05f, kLinear, true);
    wave.Play(cards);
    Advance(0.5f);
    EXPECT_GT(std::abs(cards[0]->LocalEulerAngles().y), 1.0f) << "the first wave is under way";
    Advance(0.5f);  // 1 s: the first wave is over
    for (const engine::Node* card : cards) EXPECT_NEAR(card->LocalEulerAngles().y, 0.0f, 0.01f);
    // Just after the turnaround only the starting end of the second wave has moved. Checking card
    // 2 and card 0 together shows the order is reversed, which a plain repeat of the first wave
    // would fail.
    Advance(0.05f);
    EXPECT_GT(std::abs(cards[2]->LocalEulerAngles().y), 1.0f) << "the card sorted last turns first";
    EXPECT_NEAR(cards[0]->LocalEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(WinAnimationKindsTest, ScalePulsesOutAndBackTwiceInItsTime) {
    WinTargets cards = MakeCards(1);
    ScaleAnimation pulse;
    // Two pulses are four legs, out and back twice, which is why loop reads 4. Each leg lasts 1.3
    // / 4 = 0.325 s, the step used below, so every check falls on a turning point.
    pulse.Setting(1.1f, 1.3f, 2, kLinear);
    EXPECT_EQ(pulse.loop, 4);
    bool done = false;
    pulse.Play(cards, [&] { done = true; });
    Advance(0.325f);
    EXPECT_NEAR(cards[0]->LocalScale().x, 1.1f, 1e-3f);
    Advance(0.325f);
    EXPECT_NEAR(cards[0]->LocalScale().x, 1.0f, 1e-3f);
    Advance(0.325f);
    EXPECT_NEAR(cards[0]->LocalScale().x, 1.1f, 1e-3f);
    EXPECT_FALSE(done);
    // Slightly longer than a leg, so that rounding in the summed frame times cannot leave the
    // sequence just short of its end with the callback still to come.
    Advance(0.33f);
    EXPECT_NEAR(cards[0]->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(done);
}

TEST_F(WinAnimationKindsTest, PlayReportsItsEndOnceWhetherPlayedOutOrCompletedButNotWhenKilled) {
    struct Case {
        const char* name;
        int how;  // 0 played out, 1 completed early, 2 killed
        int completions;
    };
    for (const Case& c : {Case{"played out", 0, 1}, Case{"completed", 1, 1}, Case{"killed", 2, 0}}) {
        SCOPED_TRACE(c.name);
        // The case name is the prefix because cards of earlier cases stay under the root. Distinct
        // names keep failure messages clear.
        WinTargets cards = MakeCards(2, c.name);
        FadeAnimation fade;
        fade.Setting(0.0f, 0.5f, kLinear, 0.1f);
        int completions = 0;
        engine::SequenceHandle s = fade.Play(cards, [&] { ++completions; });
        EXPECT_TRUE(fade.isPlaying());
        Advance(0.1f);
        if (c.how == 0) Advance(0.6f);
        if (c.how == 1) s.Complete();
        if (c.how == 2) s.Kill();
        // These further frames come after the end in every case, so a callback that ran a second
        // time would show up in the count.
        Advance(0.05f);
        EXPECT_FALSE(fade.isPlaying());
        EXPECT_EQ(completions, c.completions);
        const float alpha = cards[1]->FindChild("image")->GetComponent<engine::Image>()->Alpha();
        // A killed fade stops part way, so its alpha has no fixed value to compare. Completing
        // early must still land on the final alpha, just as playing out does.
        if (c.how != 2) {
            EXPECT_FLOAT_EQ(alpha, 0.0f);
        }
    }
}

TEST_F(WinAnimationKindsTest, OnPlayingRunsEveryFrameWhileTheSequencePlays) {
    WinTargets cards = MakeCards(1);
    engine::Node& host = *Root().AddChild("host");
    ScaleAnimation pulse;
    pulse.Setting(1.2f, 0.5f, 1, kLinear);
    int frames = 0;
    pulse.Play(cards, {}, [&] { ++frames; }, &host);
    // These frames last twice as long as the half-second pulse, so the upper bound also shows that
    // the calls stop with the sequence. Without that, the count would come near 60.
    Frames(60);
    // Waits one frame, then every frame of the half second (29 or 30 frames).
    EXPECT_GE(frames, 28);
    EXPECT_LE(frames, 30);
}

TEST_F(WinAnimationKindsTest, LoopPathTravelsWholeAndFractionalCircuitsFromEachSlot) {
    // A 100-unit square, 400 units round; four cards take slots at 100, 200, 300, 400.
    const std::vector<Vec3> square = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    // An end is the card's slot plus loop * 400, taken round the square. For 0.727 that is 290.8:
    // card 0 goes from 100 to 390.8, which is 90.8 down the closing side, at y = 9.2. Card 1 goes
    // from 200 to 490.8, wraps to 90.8 and stands on the first side.
    struct Case {
        float loop;
        std::vector<Vec3> ends;  // worked out by hand along the square
    };
    const std::vector<Case> cases = {
        {0.727f, {{0, 9.2f, 0}, {90.8f, 0, 0}, {100, 90.8f, 0}, {9.2f, 100, 0}}},
        {1.0f, {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}}},
        {1.5f, {{0, 100, 0}, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        WinTargets cards = MakeCards(4, "loop" + std::to_string(c.loop));
        // Starting well away from the square means the slot checks at 0.5 s pass only if the cards
        // were really moved there first.
        for (engine::Node* card : cards) card->SetLocalPosition({500, 500, 0});
        LoopPathAnimation loop;
        loop.Setting(square, 1.0f, kLinear, c.loop, 1.0f, 0.5f);
        // Only four corners are given, so a length of 400 and not 300 shows that the side from the
        // last corner back to the first has been added.
        EXPECT_FLOAT_EQ(loop.lengthNodes.back(), 400.0f);
        loop.Play(cards);
        Advance(0.5f);
        ExpectAt(cards[0], {100, 0, 0});  // in their slots
        ExpectAt(cards[3], {0, 0, 0});
        // The circuit takes 1 s after the 0.5 s move into the slots. The extra 0.02 s makes sure
        // it has ended before the positions are read.
        Advance(1.02f);
        for (int i = 0; i < 4; ++i) ExpectAt(cards[i], c.ends[i], 0.1f);
    }
}

TEST_F(WinAnimationKindsTest, LoopPathScalesItsPointsBySize) {
    LoopPathAnimation loop;
    loop.Setting(std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}}, 1, kLinear, 1, 3.0f, 0);
    // The third point is the first one repeated to close the path. Lengths are measured after
    // scaling: 30 out and 30 back give 60, where unscaled points would give 20.
    ASSERT_EQ(loop.path.size(), 3u);
    EXPECT_EQ(loop.path[1], (Vec3{30, 0, 0}));
    EXPECT_FLOAT_EQ(loop.lengthNodes.back(), 60.0f);
}

TEST_F(WinAnimationKindsTest, StaggeredPathEndsTheGroupAtTheGivenTime) {
    WinTargets cards = MakeCards(3);
    DelayPathAnimation run;
    run.Setting(std::vector<Vec3>{{0, 0, 0}, {300, 0, 0}}, 2.0f, 0.5f, kLinear, 1);
    // The spread of the starts is taken out of the total: 2.0 - 0.5 leaves 1.5 s of travel for
    // each card. The last card starts 0.5 s late and therefore lands at 2.0 s.
    EXPECT_FLOAT_EQ(run.time, 1.5f);
    run.Play(cards);
    Advance(1.51f);
    ExpectAt(cards[0], {300, 0, 0});
    // Started 0.5 s later: 1.009 s of its 1.5 s travel.
    EXPECT_NEAR(cards[2]->LocalPosition().x, 300.0f * 1.009f / 1.5f, 0.5f);
    Advance(0.5f);
    ExpectAt(cards[2], {300, 0, 0});
}

TEST_F(WinAnimationKindsTest, SnowflakeSplitsFiftyTwoCardsOverSixStrokesAsEightEachAndTwelve) {
    WinTargets cards = MakeCards(52);
    std::vector<std::vector<Vec3>> strokes;
    // Each stroke is level and has its own height, so a card's y alone tells which stroke it is
    // on, however far along it has come.
    for (int s = 0; s < 6; ++s) strokes.push_back({{0, 100.0f * s, 0}, {100, 100.0f * s, 0}});
    SnowflakeAniamtion flake;
    flake.Setting(strokes, 3.0f, 0.1f, 3, 1.0f, kLinear);
    EXPECT_FLOAT_EQ(flake.time, 1.0f);
    flake.Play(cards);
    Advance(0.5f);
    // 52 / 6 gives 8 cards a stroke with 4 left over, and the last stroke takes those too. The cap
    // at 5 expresses this: cards 48 to 51 would have i / 8 = 6, a stroke that does not exist.
    for (int i = 0; i < 52; ++i) EXPECT_NEAR(cards[i]->LocalPosition().y, 100.0f * std::min(i / 8, 5), 1e-3f) << i;
}

TEST_F(WinAnimationKindsTest, ShortSnowflakeLegsNeverRunBackwardsInTime) {
    // Legs of 0.1 s with a 0.3 s spread would give a negative travel time.
    WinTargets cards = MakeCards(4);
    SnowflakeAniamtion flake;
    // 0.3 s over three legs is 0.1 s each, and taking off the 0.3 s spread would leave -0.2 s. The
    // sequence must still finish and call back, not merely keep its positions finite.
    flake.Setting({{{0, 0, 0}, {100, 0, 0}}}, 0.3f, 0.3f, 3, 1.0f, kLinear);
    bool done = false;
    flake.Play(cards, [&] { done = true; });
    Advance(3.0f);
    EXPECT_TRUE(done);
    for (const engine::Node* card : cards) EXPECT_TRUE(Finite(card->LocalPosition()));
}

TEST_F(WinAnimationKindsTest, ShowPathPlacesCardsAlongStrokesWithoutCountingTheJumpBetweenThem) {
    WinTargets cards = MakeCards(4);
    ShowPathAnimation show;
    show.Setting(std::vector<std::vector<Vec3>>{{{0, 0, 0}, {100, 0, 0}}, {{500, 0, 0}, {500, 100, 0}}}, 1.0f, 1.0f);
    // The strokes are 100 long each, and the 400 units between (100, 0) and (500, 0) add nothing.
    // Four cards share the 200, so they stand at 50, 100, 150 and 200.
    EXPECT_EQ(show.lengthNodes, (std::vector<float>{0, 100, 200}));
    show.Play(cards);
    // No frame has run yet, so this and the positions below show that Play itself hides the cards
    // and puts them in place. Time only reveals them.
    for (const engine::Node* card : cards) EXPECT_FALSE(card->ActiveSelf());
    ExpectAt(cards[0], {50, 0, 0});
    // A distance of exactly 100 belongs to both the end of the first stroke and the start of the
    // second. The card must take the first, or it would stand at (500, 0).
    ExpectAt(cards[1], {100, 0, 0});
    ExpectAt(cards[2], {500, 50, 0});
    ExpectAt(cards[3], {500, 100, 0});
    Advance(0.3f);
    EXPECT_TRUE(cards[1]->ActiveSelf());
    EXPECT_FALSE(cards[2]->ActiveSelf());
    Advance(0.75f);
    for (const engine::Node* card : cards) EXPECT_TRUE(card->ActiveSelf());
}

TEST_F(WinAnimationKindsTest, FlightsInAndOutFollowTheRayFromTheCentreAndParkUntilStarted) {
    WinTargets cards = MakeCards(2);
    const std::vector<Vec3> places = {{100, 0, 0}, {0, 0, 0}};  // the second has no direction
    CenterToAroundAnimation out;
    out.Setting(places, 0.5f, kLinear, 1.0f);
    out.Play(cards);
    EXPECT_EQ(cards[0]->LocalPosition(), winani::kParking);
    // Half the diagonal of the 1080 x 1920 screen plus 200, about 1301.5, which is beyond the
    // corners in every direction.
    const float radius = std::hypot(1080.0f, 1920.0f) / 2 + 200;
    Advance(0.51f);
    ExpectAt(cards[0], {radius, 0, 0}, 0.5f);
    // A place at the centre gives a zero vector that cannot be normalised, so the flight falls
    // back to straight up.
    ExpectAt(cards[1], {0, radius, 0}, 0.5f);

    AroundToCenterAnimation in;
    in.Setting(places, 0.5f, kLinear, 1.0f);
    in.Play(cards);
    Advance(0.25f);
    // Half of the 0.5 s flight is half of the way from 1301.5 to 100, about 700.7. The card covers
    // some 2400 units a second, so even a tolerance of 3 allows little more than a millisecond of
    // drift.
    ExpectAt(cards[0], {(radius + 100) / 2, 0, 0}, 3.0f);
    Advance(0.27f);
    ExpectAt(cards[0], places[0]);
    ExpectAt(cards[1], places[1]);
}

TEST_F(WinAnimationKindsTest, DegeneratePathsGiveNoNaNPositions) {
    WinTargets cards = MakeCards(3);
    LoopPathAnimation onePoint;
    // The whole path has length zero, so any share of it computed by division would be 0 / 0.
    onePoint.Setting(std::vector<Vec3>{{5, 5, 0}}, 1, kLinear, 1.5f, 1, 0.2f);
    onePoint.Play(cards);
    DelayPathAnimation repeated;
    // Here only the first segment has no length. The cards must pass through it and still reach
    // the far end.
    repeated.Setting(std::vector<Vec3>{{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}, 1, 0.2f, kLinear, 1);
    WinTargets more = MakeCards(2, "more");
    repeated.Play(more);
    Advance(1.5f);
    for (const engine::Node* card : cards) {
        EXPECT_TRUE(Finite(card->LocalPosition()));
        ExpectAt(card, {5, 5, 0});
    }
    for (const engine::Node* card : more) ExpectAt(card, {10, 0, 0});
}

TEST_F(WinAnimationKindsTest, MoveStoresItsPathAsOffsetsFromTheFirstPoint) {
    MoveAnimation fromPoints;
    fromPoints.Setting(std::vector<Vec3>{{0, 0, 0}}, std::vector<Vec3>{{10, 10, 0}, {20, 10, 0}, {20, 40, 0}}, 1, 1);
    // The first point is subtracted from the others and then dropped, so three points leave two
    // offsets: (20, 10) - (10, 10) = (10, 0) and (20, 40) - (10, 10) = (10, 30).
    EXPECT_EQ(fromPoints.path, (std::vector<Vec3>{{10, 0, 0}, {10, 30, 0}}));
    WinTargets starts = MakeCards(1);
    starts[0]->SetLocalPosition({100, 0, 0});
    MoveAnimation fromTargets;
    // Given targets in place of start points, Setting takes the starts from where those nodes
    // stand and keeps the path as it is, already as offsets.
    fromTargets.Setting(starts, std::vector<Vec3>{{0, 50, 0}}, 1.0f, kLinear);
    EXPECT_EQ(fromTargets.path, (std::vector<Vec3>{{0, 50, 0}}));
    // A different card is played on purpose. It ends at (100, 50), the stored start plus the
    // offset, so the start comes from Setting and not from the node being moved.
    WinTargets card = MakeCards(1, "mover");
    fromTargets.Play(card);
    Advance(1.02f);
    ExpectAt(card[0], {100, 50, 0});
}

TEST_F(WinAnimationKindsTest, APivotMovedInPlaceLeavesTheNodeAndItsChildrenWhereTheyAreOnScreen) {
    struct Case {
        const char* name;
        engine::Vec2 anchorMin, anchorMax, size;
    };
    for (const Case& c : {Case{"sized", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}},
                          Case{"stretched", {0, 0}, {1, 1}, {0, 0}},
                          Case{"stretched and grown", {0, 0}, {1, 1}, {40, -60}}}) {
        SCOPED_TRACE(c.name);
        engine::Node* box = Root().AddChild("box");
        box->Rect().anchorMin = c.anchorMin;
        box->Rect().anchorMax = c.anchorMax;
        box->SetSize(c.size);
        box->SetLocalPosition({15, -25, 0});
        engine::Node* child = box->AddChild("child");
        child->SetSize({50, 70});
        child->SetLocalPosition({10, 20, 0});
        auto bounds = [](const engine::Node* n) { return engine::RectLayout::ScreenBounds(*n); };
        const engine::Rect boxBefore = bounds(box), childBefore = bounds(child);
        // The pivots are applied one after another but always compared with the bounds from before
        // the first, so small errors that add up would show too. The child is checked because
        // correcting only the box's own position would drag its children along.
        for (engine::Vec2 pivot : {engine::Vec2{0.5f, 0.0f}, engine::Vec2{0.2f, 0.9f}, engine::Vec2{0.5f, 0.5f}}) {
            winani::SetPivotInPlace(*box, pivot);
            EXPECT_EQ(box->Rect().pivot, pivot);
            for (auto [before, after] : {std::pair{boxBefore, bounds(box)}, std::pair{childBefore, bounds(child)}}) {
                EXPECT_NEAR(after.x, before.x, 1e-3f);
                EXPECT_NEAR(after.y, before.y, 1e-3f);
                EXPECT_NEAR(after.width, before.width, 1e-3f);
                EXPECT_NEAR(after.height, before.height, 1e-3f);
            }
        }
        // Back at the centre, it is where it started.
        EXPECT_NEAR((box->LocalPosition() - Vec3{15, -25, 0}).Length(), 0.0f, 1e-4f);
        box->Destroy();
    }
}

}  // namespace

#include "celebration/AnimationCallBack.h"

namespace {

class AnimationCallBackTest : public winanitest::WinAnimationFixture {};

TEST_F(AnimationCallBackTest, HandlersRunOnceWhenTheWatchedAnimationReachesItsEndAndAgainAfterReEnabling) {
    engine::Node& node = *Root().AddChild("entrance");
    // The node stays inactive until the progress source and the handler are in place, so the
    // watcher is first enabled with both set.
    node.SetActive(false);
    auto* watcher = node.AddComponent<tripeaks::WinAniCallBack>();
    float t = 0;
    int calls = 0;
    // The lambda reads t by reference, so the test moves the watched animation along simply by
    // assigning to t.
    watcher->ani = [&] { return t; };
    watcher->callBack.push_back([&] { ++calls; });
    node.SetActive(true);
    Frames(5);
    EXPECT_EQ(calls, 0);
    t = 0.99f;
    Frames(1);
    EXPECT_EQ(calls, 0);
    t = 1.0f;
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1) << "once per enabling";
    // t is still 1 here, so the second call comes from the re-enabling alone and needs no new run
    // of the animation.
    node.SetActive(false);
    node.SetActive(true);
    Frames(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
