#include <gtest/gtest.h>

#include <vector>

#include "platform/DelayManager.h"
#include "support/EngineFixture.h"

using tripeaks::DelayFun;
using tripeaks::DelayManager;

namespace {

class DelayManagerTest : public testsupport::EngineFixture {
protected:
    DelayManager& delays = DelayManager::Instance();
    std::vector<std::int64_t> fired;
    DelayFun::CallBack Record() {
        return [this] { fired.push_back(engine.GetTime().FrameCount()); };
    }
};

TEST_F(DelayManagerTest, ZeroDelayFiresOnTheFrameAfterScheduling) {
    Frames(1);
    delays.DelayCallBack(0.0f, Record());  // scheduled between frames 1 and 2
    Frames(1);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{3}));
}

TEST_F(DelayManagerTest, OneShotFiresOnceAfterTheDelayAndItsRecordIsReused) {
    DelayFun* record = delays.DelayCallBack(1.51f, Record());
    Frames(200);
    ASSERT_EQ(fired.size(), 1u);
    // 1.51 s is exceeded after 91 steps of 1/60 s; the firing frame is the next one.
    EXPECT_EQ(fired[0], 92);
    EXPECT_FALSE(record->IsRun());
    EXPECT_EQ(delays.DelayCallBack(1.0f, Record()), record);
    EXPECT_EQ(delays.RunList().size(), 1u);
}

TEST_F(DelayManagerTest, LoopCountsFiringsAndLoopZeroRepeatsUntilStopped) {
    delays.DelayCallBack(0.11f, Record(), 3);
    Frames(100);
    ASSERT_EQ(fired.size(), 3u);
    // Each interval is measured from the frame after the previous firing.
    EXPECT_EQ(fired[1] - fired[0], fired[2] - fired[1]);
    EXPECT_EQ(fired[1] - fired[0], 8);

    fired.clear();
    DelayFun* forever = delays.DelayCallBack(0.11f, Record(), 0);
    Frames(100);
    EXPECT_GE(fired.size(), 11u);
    forever->Stop();
    std::size_t before = fired.size();
    Frames(30);
    EXPECT_EQ(fired.size(), before);
}

TEST_F(DelayManagerTest, DestroyedDependenceCancelsTheCallWithoutInvokingIt) {
    engine::Node* owner = Root().AddChild("owner");
    engine::Node* other = Root().AddChild("other");
    DelayFun* record = delays.DelayCallBack(0.5f, Record(), *owner, *other);
    Frames(10);
    other->Destroy();
    Frames(60);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(record->IsRun());
}

TEST_F(DelayManagerTest, PauseAllStopsAllButIgnorePauseAndResumeKeepsAccumulatedTime) {
    std::vector<std::int64_t> ignoring;
    delays.DelayCallBack(0.51f, Record());
    delays.DelayCallBack(0.51f, [&] { ignoring.push_back(engine.GetTime().FrameCount()); }, true);
    Frames(15);  // a quarter of a second counted
    delays.PasueAll();
    Frames(60);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(ignoring.size(), 1u);
    delays.UnPasueAll();
    Frames(16);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired.size(), 1u);  // 15 + 16 steps exceed 0.51 s, fired on the next frame
}

TEST_F(DelayManagerTest, UpdateCallBackReturningTrueAtOnceIsCalledTwice) {
    std::vector<std::pair<float, bool>> calls;
    delays.UpdateCallBack([&](float elapsed, bool final) {
        calls.emplace_back(elapsed, final);
        return true;
    });
    Frames(10);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].second);
    EXPECT_TRUE(calls[1].second);
    EXPECT_FLOAT_EQ(calls[0].first, calls[1].first);
}

TEST_F(DelayManagerTest, UpdateCallBackPollsUntilDone) {
    int polls = 0;
    float finalElapsed = 0;
    delays.UpdateCallBack([&](float elapsed, bool final) {
        if (final) {
            finalElapsed = elapsed;
            return true;
        }
        return ++polls == 5;
    });
    Frames(20);
    EXPECT_EQ(polls, 5);
    EXPECT_NEAR(finalElapsed, 5 * Step, 1e-5);
}

TEST_F(DelayManagerTest, UpdateCallBackFinalCallMayStopAllAndScheduleAnew) {
    // The final call resets everything and schedules the next step, which is handed
    // the update callback's own record: that new call must still fire.
    DelayFun* update = delays.UpdateCallBack([&](float, bool final) {
        if (final) {
            delays.StopAll();
            delays.DelayCallBack(0.0f, Record());
        }
        return true;
    });
    Frames(2);  // frame 2 polls: done, and the final call schedules
    ASSERT_TRUE(update->IsRun());
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{4}));
}

TEST_F(DelayManagerTest, ACallbackMayScheduleAnotherThatIsSteppedInTheSameWalk) {
    delays.DelayCallBack(0.0f, [&] { delays.DelayCallBack(0.0f, Record()); });
    Frames(1);  // first counts
    Frames(1);  // first fires, schedules the second, which counts in the same walk
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{3}));
}

TEST_F(DelayManagerTest, StopAllIdlesEveryRecord) {
    delays.DelayCallBack(0.1f, Record(), 0);
    delays.DelayCallBack(0.2f, Record());
    delays.StopAll();
    Frames(30);
    EXPECT_TRUE(fired.empty());
    for (const auto& record : delays.RunList()) EXPECT_FALSE(record->IsRun());
}

}  // namespace
