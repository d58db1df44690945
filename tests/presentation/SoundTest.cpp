/*
 * Checks the sound channels and the pool of short effects against fakes, without a real audio
 * output. A fake source writes what it is told to do into a journal and counts its clip down frame
 * by frame, and the fixture ticks the sources in the Tweens phase. A test starts sounds, lets
 * frames pass and compares the journal, so both the order and the timing of the calls count. The
 * effects run on a fake pool, which must be configured before the component that loads the samples
 * is added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "presentation/AndroidAutio.h"
#include "presentation/AudioManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using tripeaks::AndroidAutio;
using tripeaks::AudioManager;
using tripeaks::Soundplayer;

namespace {

// An output whose clip "sounds" for its length in frames of the fake clock.
class FakeSource : public engine::AudioSource {
public:
    // Holds a reference, so the sources write into one journal and the order of calls across
    // channels can be read from it. The journal has to outlive their use.
    explicit FakeSource(std::vector<std::string>& journal) : journal_(journal) {}
    void SetClip(std::shared_ptr<const engine::AudioClip> clip) override { clip_ = std::move(clip); }
    const std::shared_ptr<const engine::AudioClip>& Clip() const override { return clip_; }
    void Play() override {
        // Playing without a clip leaves no trace in the journal, which is how a test can tell that
        // nothing sounded.
        if (!clip_) return;
        journal_.push_back("play " + clip_->Name());
        // Turns seconds into frames at 60 a second. Adding 0.5 before the cut rounds to the
        // nearest: 0.25 s gives 15.5 and so 15 frames, 0.5 s gives 30.
        framesLeft_ = static_cast<int>(clip_->Length() * 60 + 0.5f);
        paused_ = false;
    }
    void Pause() override { paused_ = true; journal_.push_back("pause"); }
    void UnPause() override { paused_ = false; journal_.push_back("resume"); }
    // Ends the sound but keeps the clip, so a later Play would start it from the beginning.
    void Stop() override { framesLeft_ = 0; journal_.push_back("stop"); }
    // A paused source answers false just like a finished one. A channel has to remember by itself
    // that it is paused, or it would take the pause for the end of the clip.
    bool IsPlaying() const override { return framesLeft_ > 0 && !paused_; }
    // Called once per frame by the fixture to let time pass for the sound.
    void Tick() {
        // The remaining time stands still during a pause, so a resumed clip sounds for just the
        // frames it had left.
        if (framesLeft_ > 0 && !paused_) --framesLeft_;
    }

private:
    std::vector<std::string>& journal_;
    std::shared_ptr<const engine::AudioClip> clip_;
    int framesLeft_ = 0;
    bool paused_ = false;
};

class AudioManagerTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> journal;
    // Plain pointers for the ticking; the sources belong to whoever received them from the
    // factory.
    std::vector<FakeSource*> sources;
    AudioManager* manager = nullptr;

    void SetUp() override {
        manager = Root().AddChild("Audio")->AddComponent<AudioManager>();
        // Set before a test plays anything, so that the outputs are fakes. The pointer is noted
        // before the return, which gives the ownership away.
        manager->SetOutputFactory([this] {
            auto source = std::make_unique<FakeSource>(journal);
            sources.push_back(source.get());
            return source;
        });
        // Clip 0 lasts 30 frames and clip 1 lasts 15; the frame counts in the tests follow from
        // these.
        manager->clips = {Clip("a", 0.5f), Clip("b", 0.25f)};
        // The list is read anew in each frame, so sources made in the middle of a test are ticked
        // as well.
        engine.AddHook(engine::FramePhase::Tweens, [this] {
            for (FakeSource* s : sources) s->Tick();
        });
    }
    // The clip carries no sound data, only the name for the journal and the length for the
    // countdown.
    static std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) {
        return std::make_shared<engine::AudioClip>(std::move(name), nullptr, seconds);
    }
};

TEST_F(AudioManagerTest, QueuedClipsPlayOneAfterAnother) {
    Soundplayer* player = manager->Play(0, 0.0f);
    player->Play(1, 0.0f);
    // The first clip starts within the call, before any frame has run, and the second waits in the
    // queue of the same channel.
    EXPECT_EQ(journal, (std::vector<std::string>{"play a"}));
    // After 29 of its 30 frames the first clip still sounds. The three frames below cover its end
    // and the handover to the next.
    Frames(29);
    EXPECT_EQ(journal.size(), 1u);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"play a", "play b"}));
    Frames(20);
    EXPECT_FALSE(player->IsRun());
}

TEST_F(AudioManagerTest, ABusyPoolAddsAChannelAndAnIdleOneIsReused) {
    manager->Play(0, 0.0f);
    // The first channel is busy with a clip of 30 frames, so the second play needs one of its own.
    // After 40 frames both are idle, and the third play must not add another.
    manager->Play(0, 0.0f);
    EXPECT_EQ(manager->AnonymousCount(), 2u);
    Frames(40);
    manager->Play(1, 0.0f);
    EXPECT_EQ(manager->AnonymousCount(), 2u);
}

TEST_F(AudioManagerTest, ADelayedClipOnAPausedChannelWaitsForResumeAndUnpausedTime) {
    Soundplayer* player = manager->GetPlayer("music");
    player->Do([] {}, 10.0f);  // keeps the channel's routine alive
    Frames(1);
    player->Pasue();
    player->Stop();  // empty again, then pause with something running
    player->Do([] {}, 0.0f);
    // The delay of 0.5 s is 30 frames of unpaused time. The 120 paused frames would cover it four
    // times over, yet it must still be complete after the resume: silent at 29 frames, sounding by
    // 32.
    player->Play(manager->clips[0], 0.5f);
    player->Pasue();
    Frames(120);
    // Also shows that Stop and the pauses did not reach an output, since no clip had sounded yet;
    // they would have left entries of their own.
    EXPECT_TRUE(journal.empty());
    player->UnPause();
    Frames(29);
    EXPECT_TRUE(journal.empty());
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"play a"}));
}

TEST_F(AudioManagerTest, PausingASoundingClipPausesItsOutputAndResumeContinues) {
    Soundplayer* player = manager->Play(0, 0.0f);
    Frames(5);
    player->Pasue();
    Frames(100);
    // A paused channel still counts as running, so it is not taken for a free one.
    EXPECT_TRUE(player->IsRun());
    player->UnPause();
    Frames(40);
    // There is no second "play a": the clip goes on from where it was. About 25 of its 30 frames
    // are left, which the 40 frames cover.
    EXPECT_EQ(journal, (std::vector<std::string>{"play a", "pause", "resume"}));
    EXPECT_FALSE(player->IsRun());
}

TEST_F(AudioManagerTest, ANegativeDelayStopsTheSoundingClipAndDropsTheQueue) {
    Soundplayer* player = manager->Play(0, 0.0f);
    player->Play(0, 0.0f);
    player->Play(0, 0.0f);
    Frames(3);
    // A delay below zero means now, in place of everything else on the channel. The two queued
    // clips go as well; otherwise "play a" would follow within the 20 frames, as clip b takes 15.
    player->Play(1, -1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"play a", "stop", "play b"}));
    Frames(20);
    EXPECT_FALSE(player->IsRun());
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(AudioManagerTest, ACallbackThatRestartsItsChannelLeavesTheNewQueueAlone) {
    Soundplayer* player = manager->GetPlayer("fx");
    // With a delay of 0 the callback runs inside Do, so it replaces the channel's routine while
    // that routine is still at work. When the callback returns, the old routine must leave the
    // queue alone, or it could drop the new clip or start it too early.
    player->Do(
        [&] {
            player->Play(1, -1.0f);  // stops this channel's routine and starts a new one
            player->Play(0, 0.0f);   // queued behind it
        },
        0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"play b"}));
    // Clip b takes 15 frames, so after 10 the queued clip must still wait.
    Frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"play b"}));
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"play b", "play a"}));
}

TEST_F(AudioManagerTest, UnknownClipNumbersAndNamedChannelsAreLogged) {
    testsupport::LogCapture log;
    // With two clips, 2 is the first number past the end and -1 the first one below the start.
    // Each gives null and one line in the log.
    EXPECT_EQ(manager->GetClip(2), nullptr);
    EXPECT_EQ(manager->GetClip(-1), nullptr);
    EXPECT_EQ(log.CountError("音效资源下标超出范围"), 2);
    manager->Play(5, 0.0f);  // a play of no clip: nothing sounds, the channel frees itself
    Frames(2);
    EXPECT_TRUE(journal.empty());
    // Asking for an unknown name makes the channel and logs it; asking again gives the same one.
    Soundplayer* named = manager->GetPlayer("voice");
    EXPECT_TRUE(log.HasInfo("not find and creat soound player: voice"));
    EXPECT_EQ(manager->GetPlayer("voice"), named);
    EXPECT_FLOAT_EQ(manager->GetClipLength(1), 0.25f);
}

TEST_F(AudioManagerTest, StopAllEmptiesEveryChannel) {
    manager->Play(0, 0.0f)->Play(1, 0.0f);
    // Still in its delay of 60 frames when everything stops. The 120 frames below would let it
    // sound if it had been missed, and the single "stop" in the journal belongs to the clip that
    // was sounding.
    manager->Play("named", 0, 1.0f);
    manager->StopAll();
    Frames(120);
    EXPECT_EQ(journal, (std::vector<std::string>{"play a", "stop"}));
}

class FakePool : public engine::SoundPool {
public:
    std::vector<std::string> loaded;
    std::vector<int> played;
    bool released = false;
    int Load(const std::string& path) override {
        loaded.push_back(path);
        // Handles count up from 1 in the order of loading, so the three samples get different ones
        // and none of them is 0.
        return static_cast<int>(loaded.size());
    }
    int Play(int handle, float left, float right, int priority, int loop, float rate) override {
        // The arguments are checked here, in the pool, so each effect a test plays goes through
        // these checks: full and equal volume, no loop, normal speed.
        EXPECT_FLOAT_EQ(left, 1.0f);
        EXPECT_FLOAT_EQ(right, left);
        EXPECT_EQ(priority, 1);
        EXPECT_EQ(loop, 0);
        EXPECT_FLOAT_EQ(rate, 1.0f);
        played.push_back(handle);
        return 1;
    }
    void Unload(int) override {}
    void Release() override { released = true; }
};

class AndroidAutioTest : public testsupport::EngineFixture {
protected:
    FakePool pool;
    void SetUp() override {
        // Comes before AddComponent, because the samples are loaded from the given folder without
        // a frame having run.
        AndroidAutio::Configure(&pool, "/assets");
        Root().AddChild("Sound")->AddComponent<AndroidAutio>();
    }
};

TEST_F(AndroidAutioTest, LoadsTheThreeSamplesFromTheReadOnlyAssets) {
    EXPECT_EQ(pool.loaded, (std::vector<std::string>{"/assets/Sound/error.ogg", "/assets/Sound/flip_card.mp3",
                                                     "/assets/Sound/shuffle.wav"}));
    EXPECT_NE(AndroidAutio::ErrorID(), AndroidAutio::ShuffleID());
}

TEST_F(AndroidAutioTest, SoundOffPlaysNothingAndOnAgainPlaysTheNextEffect) {
    // The setting is changed after the samples were loaded, so it has to be read at each play. The
    // effect asked for while sound is off is dropped, not kept for later.
    engine.Prefs().SetInt("SETTING_SOUND_CONTROL", 0);
    AndroidAutio::Play(AndroidAutio::Flip_cardID());
    EXPECT_TRUE(pool.played.empty());
    engine.Prefs().SetInt("SETTING_SOUND_CONTROL", 1);
    AndroidAutio::Play(AndroidAutio::Flip_cardID());
    AndroidAutio::Play(AndroidAutio::Flip_cardID());  // quick plays overlap in the pool
    EXPECT_EQ(pool.played, (std::vector<int>{AndroidAutio::Flip_cardID(), AndroidAutio::Flip_cardID()}));
}

TEST_F(AndroidAutioTest, QuitReleasesThePool) {
    engine.Quit();
    EXPECT_TRUE(pool.released);
    // After the release a play must not reach the pool any more, even with a handle that was valid
    // before.
    AndroidAutio::Play(AndroidAutio::ErrorID());
    EXPECT_TRUE(pool.played.empty());
}

}  // namespace
