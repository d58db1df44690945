/*
 * Drives tweens and sequences frame by frame and checks what their handles do to position, state
 * and callbacks. Callbacks append their name and the current frame number to a shared journal, so
 * one comparison covers which events fired, in what order and when. The expected numbers rest on
 * frames of 1/60 s: 30 frames are half a second. Tweens are created first, then frames are run,
 * and control calls are made between frames or from inside callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::Tween;
using engine::TweenHandle;

namespace {

class TweenControlTest : public tweentest::TweenFixture {
protected:
    // Starts empty in each test, because the framework builds a new fixture object for each one.
    std::vector<std::string> journal;
    // The text is copied into the callback, but the frame number is read when it fires, so an
    // entry such as "start@1" tells when the event happened, not when it was registered.
    TweenHandle::Callback Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Frame())); };
    }
};

// The duration of 0.05 s is three frames. The first frame already moves the tween, so the end
// falls in frame 3, where update, loop, complete and kill follow in that order. A fourth frame
// shows that nothing fires afterwards.
TEST_F(TweenControlTest, ANewTweenStartsOnTheNextTweenPhaseAndCallbacksComeInOrder) {
    Tween::MoveX(node, 10, 0.05f)
        .SetEase(Ease::Linear)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("loop"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    EXPECT_EQ(node.LocalPosition().x, 0);  // nothing happens before a frame
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "update@1", "update@2", "update@3", "loop@3",
                                                 "complete@3", "kill@3"}));
}

TEST_F(TweenControlTest, TweensMadeInACallbackStartOnTheNextFrame) {
    TweenHandle second;
    // The second tween is born while frame 6 is still being processed. It must not be stepped in
    // that same frame, or it would start at 6 and gain a frame.
    Tween::MoveX(node, 10, 0.1f).OnComplete([&] { second = Tween::MoveY(node, 10, 0.1f).OnStart(Note("second")); });
    Frames(6);  // the first ends in frame 6
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(node.LocalPosition().y, 0);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"second@7"}));
}

TEST_F(TweenControlTest, PausePlayAndElapsedTime) {
    TweenHandle t = Tween::MoveX(node, 10, 1.0f).SetEase(Ease::Linear).Paused();
    Frames(10);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0);
    EXPECT_EQ(node.LocalPosition().x, 0);
    t.Play();
    // 15 frames are 0.25 s, a quarter of the way. The ten paused frames before must not count.
    Frames(15);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
    t.Pause();
    Frames(15);
    EXPECT_NEAR(node.LocalPosition().x, 2.5f, 1e-3f);
    t.Play();
    // The remaining 0.75 s take exactly 45 frames, so time spent paused would show up here as a
    // wrong end.
    Frames(45);
    EXPECT_FALSE(t.IsValid());  // completed and removed
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0);  // an inert handle answers as for a finished tween
}

TEST_F(TweenControlTest, AKeptTweenCanBeRestartedRewoundAndSentAnywhere) {
    int starts = 0, completes = 0;
    TweenHandle t = Tween::MoveX(node, 10, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .OnStart([&] { ++starts; })
                        .OnComplete([&] { ++completes; });
    // Ten frames more than the 30 it needs, to show that it rests at its end and completes once.
    Frames(40);
    EXPECT_TRUE(t.IsValid());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completes, 1);

    t.Restart();
    EXPECT_EQ(node.LocalPosition().x, 0);  // back at its start values at once
    Frames(15);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f);
    // A restart counts as a new start, so the start callback fires again.
    EXPECT_EQ(starts, 2);

    t.Rewind();
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_FALSE(t.IsPlaying());
    Frames(10);
    EXPECT_EQ(node.LocalPosition().x, 0);

    t.Goto(0.4f);  // silently, staying paused
    // 0.4 s of 0.5 s is 80 percent of the way to 10.
    EXPECT_NEAR(node.LocalPosition().x, 8, 1e-3f);
    EXPECT_EQ(completes, 1);
    // The second argument makes it play on from there: 0.1 s plus six frames is 0.2 s, hence 4 out
    // of 10.
    t.Goto(0.1f, true);
    Frames(6);
    EXPECT_NEAR(node.LocalPosition().x, 4, 1e-3f);
    EXPECT_EQ(starts, 3);  // a rewound tween starts afresh
    Frames(30);
    // The restarted run was rewound halfway and the silent jump fired nothing, so this run, with
    // 0.3 s or 18 frames left, brings the second completion.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenControlTest, GotoTheEndOfAnAutoKilledTweenRemovesItWithoutCompleting) {
    TweenHandle t = Tween::MoveX(node, 10, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The jump sets the value at once and silently. Removal waits for the next frame, so the
    // handle can still report completion in between.
    t.Goto(1.0f);
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"kill@1"}));
    EXPECT_FALSE(t.IsValid());
}

TEST_F(TweenControlTest, CompleteJumpsToTheEndAndFiresEverythingStillOwed) {
    // A sequence can be a member of another one. The inner one occupies 0.5 s to 1.0 s of the
    // outer, right after the callback that sits at 0.5 s.
    SequenceHandle inner = Tween::Sequence();
    inner.Append(Tween::ScaleX(node, 2, 0.5f).OnComplete(Note("inner member")));
    inner.OnComplete(Note("inner"));
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 10, 0.5f).OnComplete(Note("first")));
    seq.AppendCallback(Note("callback"));
    seq.Append(inner);
    seq.OnComplete(Note("sequence")).OnKill(Note("kill"));
    Frames(36);  // the first member has completed (at 0.5 s, frame 30)
    seq.Complete();
    // At frame 36 the inner sequence is 0.1 s in. Completing fires what is left from the inside
    // out: member, inner sequence, outer sequence, then kill. The entries of frame 30 are not
    // fired again.
    EXPECT_EQ(journal, (std::vector<std::string>{"first@30", "callback@30", "inner member@36", "inner@36",
                                                 "sequence@36", "kill@36"}));
    EXPECT_EQ(node.LocalScale().x, 2);
    EXPECT_FALSE(seq.IsValid());
    journal.clear();
    seq.Complete();  // an inert handle does nothing
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenControlTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    // A loop count of -1 repeats without end, so there is no final value to jump to; the current
    // loop decides.
    TweenHandle pulse = Tween::ScaleX(node, 3, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(
        Note("complete"));
    Frames(90);  // halfway back in the second loop
    pulse.Complete();
    // The second loop runs back from 3 to 1, so its end is the starting scale and not the target
    // value.
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@90"}));
}

TEST_F(TweenControlTest, KillIsNotComplete) {
    TweenHandle t = Tween::MoveX(node, 10, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(
        Note("kill"));
    Frames(30);
    t.Kill();
    EXPECT_EQ(journal, (std::vector<std::string>{"kill@30"}));
    // More than the half second that was left, so a tween that was still running would have
    // reached 10.
    Frames(60);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3f);  // left where it was
    EXPECT_FALSE(t.IsValid());
    // Calls on a dead handle must neither fire the kill callback again nor bring the tween back.
    t.Kill();
    t.Restart();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenControlTest, ControlsCalledFromATweensOwnCallbacksTakeEffectAfterItsStep) {
    int loops = 0;
    // Declared before the tween is made because the callback refers to it. The handle is assigned
    // before a frame can run the callback.
    TweenHandle t;
    t = Tween::MoveX(node, 10, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        // Asking for a restart inside the completion callback must win over the automatic removal.
        // The first two completions restart it and the third lets it go: three plays of 15 frames
        // fit in the 60.
        if (++loops < 3) t.Restart();  // replay it by hand
    });
    Frames(60);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(t.IsValid());

    // Completing from its own update callback ends it once, with its remaining events.
    int completes = 0;
    TweenHandle u;
    // Completing from inside the update must not run into itself again; the second frame below
    // would expose another completion.
    u = Tween::MoveY(node, 10, 1.0f).OnUpdate([&] { u.Complete(); }).OnComplete([&] { ++completes; });
    Frames(2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(node.LocalPosition().y, 10);
}

TEST_F(TweenControlTest, KillingASequenceFromAMembersCallbackStopsItThere) {
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveX(node, 10, 0.1f).OnComplete([&] { seq.Kill(); }));
    seq.AppendCallback(Note("after the kill"));
    seq.Append(Tween::MoveY(node, 10, 0.1f));
    seq.OnComplete(Note("complete")).OnKill(Note("kill"));
    // One large step crosses both moves and the callback at once. The kill must therefore be
    // noticed between members, or the later ones would still be played in this frame.
    engine.RunFrame(1.0f);  // one frame past everything
    EXPECT_EQ(journal, (std::vector<std::string>{"kill@1"}));
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_EQ(node.LocalPosition().y, 0);
    EXPECT_FALSE(seq.IsValid());
}

TEST_F(TweenControlTest, TagsAndIdsKillOrCompleteGroupsAtOnce) {
    // The fixture has an object called engine too, but before a double colon the language looks up
    // only namespaces and types, so this still names the namespace.
    engine::Node& a = *Root().AddChild("a");
    engine::Node& b = *Root().AddChild("b");
    Tween::MoveX(a, 10, 1.0f).SetTag("MOVE").OnComplete(Note("a"));
    Tween::MoveX(b, 10, 1.0f).SetTag("MOVE").OnComplete(Note("b"));
    Tween::MoveY(a, 10, 1.0f).SetTag("Hint").OnComplete(Note("hint")).OnKill(Note("hint killed"));
    Tween::MoveY(b, 10, 1.0f).SetId("PanelAni").OnComplete(Note("panel"));
    Frames(1);
    // The group calls return how many tweens they ended, and the callbacks come in order of
    // creation here.
    EXPECT_EQ(Tween::Complete("MOVE"), 2);
    EXPECT_EQ(a.LocalPosition().x, 10);
    EXPECT_EQ(b.LocalPosition().x, 10);
    EXPECT_EQ(Tween::Kill("Hint"), 1);
    EXPECT_EQ(Tween::CompleteById("PanelAni"), 1);
    // The completed tween no longer counts for its id, even before another frame has run.
    EXPECT_EQ(Tween::KillById("PanelAni"), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@1", "hint killed@1", "panel@1"}));
    // Killing left this move partway, and its completion callback did not fire.
    EXPECT_NE(a.LocalPosition().y, 10);
    Frames(1);
    // The manager's count is checked after one more frame, which gives it the chance to drop the
    // ended tweens.
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenControlTest, GroupCompletionLeavesTweensMadeByTheCompletionsAlone) {
    // A completed move that starts another move of the same tag must not loop forever.
    std::function<void()> again;
    int made = 0;
    again = [&] {
        ++made;
        // The completion callback makes a new tween with the very tag being completed. The group
        // call must cover the tweens present when it began: one is completed, made rises from 1 to
        // 2, and the newcomer is left running.
        Tween::MoveX(node, static_cast<float>(made), 1.0f).SetTag("MOVE").OnComplete(again);
    };
    again();
    EXPECT_EQ(Tween::Complete("MOVE"), 1);
    EXPECT_EQ(made, 2);
}

TEST_F(TweenControlTest, KillTargetEndsTheTweensOfOneObject) {
    engine::Node& other = *Root().AddChild("other");
    TweenHandle mine = Tween::MoveX(node, 10, 1.0f);
    TweenHandle mineToo = Tween::Scale(node, 2.0f, 1.0f).OnComplete(Note("completed"));
    TweenHandle theirs = Tween::MoveX(other, 10, 1.0f);
    // An interval has no object of its own, so the explicit target is what ties this sequence to
    // the node and makes it the third one counted.
    SequenceHandle linked = Tween::Sequence().SetTarget(node);
    linked.AppendInterval(1);
    Frames(1);
    // The second argument asks for completion before removal, which is why the scale reaches 2.
    EXPECT_EQ(Tween::KillTarget(node, true), 3);
    EXPECT_EQ(node.LocalScale().x, 2);  // completed first, as asked
    EXPECT_EQ(journal, (std::vector<std::string>{"completed@1"}));
    EXPECT_FALSE(mine.IsValid());
    EXPECT_FALSE(linked.IsValid());
    EXPECT_TRUE(theirs.IsValid());
}

TEST_F(TweenControlTest, TheTweensOfADestroyedTargetEndQuietly) {
    engine::Node& doomed = *Root().AddChild("doomed");
    TweenHandle t = Tween::MoveX(doomed, 10, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill")).OnUpdate(
        Note("update"));
    float scale = 1;
    // This tween works through a getter and a setter and knows no node, so the target set here is
    // what ends it when the node goes.
    TweenHandle f = Tween::Float([&] { return scale; }, [&](float v) { scale = v; }, 2, 1.0f).SetTarget(doomed);
    Frames(2);
    // Drops the update entries of the first two frames, so the journal shows just what follows the
    // destruction. Not even the kill callback may appear.
    journal.clear();
    doomed.Destroy();
    Frames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.IsValid());
    EXPECT_FALSE(f.IsValid());
    Frames(100);
    EXPECT_TRUE(journal.empty());
    // The setter was no longer called, or the value would have reached 2 within the 100 frames.
    EXPECT_LT(scale, 2);
}

TEST_F(TweenControlTest, AHandleOutlivesItsEngine) {
    TweenHandle t = Tween::MoveX(node, 10, 1.0f);
    Frames(1);
    // From here on the handle has to answer by itself: queries give the values of a finished tween
    // and controls do nothing.
    owner.reset();
    EXPECT_FALSE(t.IsValid());
    t.Kill();
    t.Complete();
    EXPECT_FALSE(t.IsPlaying());
}

}  // namespace
