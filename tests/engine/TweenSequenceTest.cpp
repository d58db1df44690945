/*
 * Builds timelines on the fixture's node, steps the engine in frames of a sixtieth of a second and
 * compares the node's values with those the timeline should give at that moment. Callbacks made by
 * Note write to a shared journal, so the tests can check which events fired and in what order as
 * well as positions. Some tests run one long frame instead, to show that events inside it keep
 * their own times. The tests of refused calls capture the log, then check that the sequence kept
 * its length or its callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "support/LogCapture.h"

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::Tween;
using engine::TweenHandle;

namespace {

class TweenSequenceTest : public tweentest::TweenFixture {
protected:
    // Names of the events in the order they fired. gtest makes a new fixture for each test, so it
    // starts empty.
    std::vector<std::string> journal;
    // The callback holds its own copy of the text, because it runs frames after this call has
    // returned; it reaches the journal through the fixture, which must still exist then.
    TweenHandle::Callback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

TEST_F(TweenSequenceTest, AppendJoinAndInsertPlaceMembersOnOneTimeline) {
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 10, 0.5f));                 // 0 .. 0.5
    seq.Join(Tween::MoveY(node, 10, 0.25f));                  // 0 .. 0.25
    seq.Append(Tween::MoveZ(node, 10, 0.5f));                 // 0.5 .. 1.0
    seq.Insert(2.0f, Tween::ScaleX(node, 2, 0.25f));          // 2.0 .. 2.25
    // Join counts from the start of the member placed last, here the insert at 2.0, and not from
    // the end of the timeline. The member's own delay moves it to 2.1, and 2.1 + 0.5 = 2.6 becomes
    // the new end.
    seq.Join(Tween::ScaleY(node, 2, 0.5f).SetDelay(0.1f));    // 2.1 .. 2.6
    EXPECT_FLOAT_EQ(seq.Duration(), 2.6f);
    seq.AppendInterval(0.4f);
    EXPECT_FLOAT_EQ(seq.Duration(), 3.0f);
    seq.AppendCallback(Note("end"));
    seq.SetLoops(2);
    // The closing callback adds no length, so two loops are 2 x 3.0; Duration(false) leaves the
    // loops out.
    EXPECT_FLOAT_EQ(seq.Duration(), 6.0f);
    EXPECT_FLOAT_EQ(seq.Duration(false), 3.0f);
}

TEST_F(TweenSequenceTest, MembersOnTheSameValueChainUpOneAfterAnother) {
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveY(node, 100, 0.5f).SetEase(Ease::Linear));
    seq.Append(Tween::MoveY(node, -100, 0.5f).SetEase(Ease::Linear));
    Frames(15);
    EXPECT_NEAR(node.LocalPosition().y, 50, 1e-3f);
    // The second member has to start from 100, where the first left the node. Had it taken its
    // start when it was created, at 0, it would now be at -50.
    Frames(30);  // 0.75 s: halfway down from 100
    EXPECT_NEAR(node.LocalPosition().y, 0, 1e-3f);
    Frames(15);
    EXPECT_EQ(node.LocalPosition().y, -100);
}

TEST_F(TweenSequenceTest, OneFramePassingSeveralEventsFiresThemAllInTimeOrder) {
    // Members and callbacks are added out of time order on purpose, so running them in the order
    // they were added would fail the test.
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 10, 1.0f).OnComplete(Note("long member ends @1.0")));
    seq.Insert(0.2f, Tween::MoveY(node, 10, 0.2f).OnComplete(Note("short member ends @0.4")));
    seq.InsertCallback(0.5f, Note("callback @0.5"));
    seq.InsertCallback(0.3f, Note("callback @0.3"));
    SequenceHandle inner = Tween::Sequence();
    inner.InsertCallback(0.05f, Note("nested callback @0.75"));
    inner.Append(Tween::MoveZ(node, 10, 0.1f).OnComplete(Note("nested member ends @0.8")));
    // Times inside the nested sequence count from its own start: its callback at 0.05 falls at
    // 0.75 on the outer timeline.
    seq.Insert(0.7f, inner);
    seq.OnComplete(Note("sequence complete"));
    engine.RunFrame(2.0f);  // one long frame past everything
    EXPECT_EQ(journal, (std::vector<std::string>{"callback @0.3", "short member ends @0.4", "callback @0.5",
                                                 "nested callback @0.75", "nested member ends @0.8",
                                                 "long member ends @1.0", "sequence complete"}));
}

TEST_F(TweenSequenceTest, ACallbackSeesTheValuesOfItsOwnMomentWithinALongFrame) {
    float seen = -1;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 100, 1.0f).SetEase(Ease::Linear));
    seq.InsertCallback(0.25f, [&] { seen = node.LocalPosition().x; });
    // The callback falls inside this single frame, so the members must be brought to 0.25 s before
    // it is called and to 0.9 s afterwards. Otherwise it would see 0 or 90 instead of 25.
    engine.RunFrame(0.9f);
    EXPECT_NEAR(seen, 25, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().x, 90, 1e-3f);
}

TEST_F(TweenSequenceTest, NestedSequencesKeepTheirOwnTimelines) {
    SequenceHandle inner = Tween::Sequence();
    inner.Append(Tween::MoveX(node, 10, 0.25f).SetEase(Ease::Linear));
    inner.Append(Tween::MoveX(node, 0, 0.25f).SetEase(Ease::Linear));
    inner.SetLoops(2);
    SequenceHandle outer = Tween::Sequence();
    outer.AppendInterval(0.5f);
    outer.Append(inner);
    outer.Append(Tween::MoveY(node, 10, 0.5f));
    // The interval of 0.5, two inner loops of 0.5 each and the last move of 0.5.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Frames(30);
    EXPECT_NEAR(node.LocalPosition().x, 0, 1e-3f);
    Frames(15);  // 0.25 s into the inner sequence
    EXPECT_NEAR(node.LocalPosition().x, 10, 1e-3f);
    Frames(30);  // its second loop, 0.25 s in
    EXPECT_NEAR(node.LocalPosition().x, 10, 1e-3f);
    // 1.5 s: the inner sequence has just ended, so the move along y has not advanced yet.
    Frames(15);
    EXPECT_NEAR(node.LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().y, 0, 1e-3f);
    Frames(30);
    EXPECT_EQ(node.LocalPosition().y, 10);
}

TEST_F(TweenSequenceTest, RestartLoopsRunTheMembersFromTheirStartEachTime) {
    std::vector<float> atCallback;
    SequenceHandle seq = Tween::Sequence();
    // Seeing 0 on the second and third loops means x was put back before the callback at time 0
    // was called.
    seq.InsertCallback(0, [&] { atCallback.push_back(node.LocalPosition().x); });
    seq.Append(Tween::MoveX(node, 10, 0.5f).SetEase(Ease::Linear));
    seq.Append(Tween::MoveY(node, 10, 0.5f).SetEase(Ease::Linear));
    seq.SetLoops(3, LoopType::Restart);
    Frames(75);  // 1.25 s: second loop, a quarter in
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f);
    EXPECT_EQ(node.LocalPosition().y, 0);  // the second member was sent back to its start
    Frames(105);
    EXPECT_EQ(atCallback, (std::vector<float>{0, 0, 0}));  // once per loop, at the start
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_EQ(node.LocalPosition().y, 10);
}

TEST_F(TweenSequenceTest, GotoAcrossLoopsSetsEveryMemberRightWithoutCallbacks) {
    // Paused, so that the position on the timeline changes through Goto alone.
    SequenceHandle seq = Tween::Sequence().Paused();
    seq.Append(Tween::MoveX(node, 10, 0.5f).SetEase(Ease::Linear).OnComplete(Note("x done")));
    seq.Append(Tween::MoveY(node, 10, 0.5f).SetEase(Ease::Linear));
    seq.InsertCallback(0.6f, Note("callback"));
    seq.SetLoops(3, LoopType::Restart);
    struct Case {
        float time, x, y;
    };
    // Forwards into a later loop, back into an earlier one, to the end and back to 0.
    const Case cases[] = {{1.25f, 5, 0}, {0.75f, 10, 5}, {2.9f, 10, 8}, {3.0f, 10, 10}, {2.1f, 2, 0}, {0, 0, 0}};
    // Each loop lasts 1.0 s, so 1.25 is 0.25 into the second loop: x is halfway at 5 and y is back
    // at 0. At exactly 3.0 the sequence stays at the end of its last loop instead of wrapping
    // round to the start.
    for (const Case& c : cases) {
        seq.Goto(c.time);
        EXPECT_NEAR(node.LocalPosition().x, c.x, 1e-3f) << "at " << c.time;
        EXPECT_NEAR(node.LocalPosition().y, c.y, 1e-3f) << "at " << c.time;
        EXPECT_NEAR(seq.Elapsed(), c.time, 1e-5f);
    }
    // The jumps passed the end of the x member and the callback at 0.6 in both directions.
    EXPECT_TRUE(journal.empty());
    Frames(5);
    EXPECT_EQ(node.LocalPosition().x, 0);  // still paused
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 10, 0.5f).SetEase(Ease::Linear));
    seq.Append(Tween::MoveY(node, 10, 0.5f).SetEase(Ease::Linear));
    seq.InsertCallback(0.75f, Note("middle of the second member"));
    seq.SetLoops(2, LoopType::Yoyo);
    // 1.25 s is 0.25 past the turn at 1.0, so the timeline stands at 1.0 - 0.25 = 0.75.
    Frames(75);  // 0.25 s back from the end: the second member half undone
    EXPECT_NEAR(node.LocalPosition().x, 10, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().y, 5, 1e-3f);
    Frames(45);
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_EQ(node.LocalPosition().y, 0);
    // Crossed once each way.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TweenSequenceTest, AMemberMustBeANewTopLevelTween) {
    testsupport::LogCapture log;
    TweenHandle started = Tween::MoveX(node, 10, 1.0f);
    // One frame is enough for the tween to count as started, which bars it from the sequence
    // below.
    Frames(1);
    SequenceHandle seq = Tween::Sequence();
    seq.Append(started);
    EXPECT_TRUE(log.HasError("Only a new tween that has not started can join a sequence"));
    seq.Append(seq);
    EXPECT_TRUE(log.HasError("A sequence cannot contain itself"));
    TweenHandle member = Tween::MoveY(node, 10, 1.0f);
    seq.Append(member);
    SequenceHandle other = Tween::Sequence();
    other.Append(member);
    // The second error comes from a member that already belongs to another sequence; the first
    // came from the started tween.
    EXPECT_EQ(log.CountError("Only a new tween that has not started can join a sequence"), 2);
    member.Kill();
    EXPECT_TRUE(log.HasError("Kill was called on a tween inside a sequence; control the sequence instead"));
    member.SetLoops(-1);
    EXPECT_TRUE(log.HasError("A tween inside a sequence cannot loop endlessly; it plays once"));
    // Only the one accepted member counts, played once. The refused tween would have made this
    // 2.0, and an endless loop would have made it longer still.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    seq.SetEase(Ease::InQuad);
    EXPECT_TRUE(log.HasError("A sequence has no easing of its own; set the easing of its members"));
}

TEST_F(TweenSequenceTest, ASequenceIsNotChangedFromItsOwnMembersCallbacks) {
    testsupport::LogCapture log;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 10, 0.1f).OnComplete([&] {
        seq.Append(Tween::MoveY(node, 10, 0.1f));
        seq.AppendCallback(Note("late"));
    }));
    for (int i = 0; i < 20; ++i) seq.AppendCallback(Note("callback"));  // room for a reallocation
    Frames(20);
    // One error for each refused call, Append and AppendCallback.
    EXPECT_EQ(log.CountError("A sequence cannot be changed from the callbacks of its own members"), 2);
    EXPECT_EQ(journal.size(), 20u);
    // The refused tween is not lost: it played as a tween of its own.
    EXPECT_EQ(node.LocalPosition().y, 10);
}

TEST_F(TweenSequenceTest, AMemberWhoseTargetIsDestroyedStopsButTheSequenceGoesOn) {
    engine::Node& doomed = *Root().AddChild("doomed");
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(doomed, 10, 0.5f).OnComplete(Note("doomed member")));
    seq.Join(Tween::MoveX(node, 10, 0.5f).OnComplete(Note("other member")));
    seq.OnComplete(Note("sequence"));
    Frames(10);
    // At 10 of its 30 frames, so the member is cut off midway and its completion callback must not
    // fire.
    doomed.Destroy();
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"other member", "sequence"}));
    EXPECT_EQ(node.LocalPosition().x, 10);
}

}  // namespace
