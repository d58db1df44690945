/*
 * Plays sound through SDL_mixer channels, split into a fixed group for pooled samples and further
 * channels handed to single outputs. The device opens the mixer, reserves channels 0 to 15 for the
 * pool and tracks the rest in channelUsed_. An output claims its channel when created and gives it
 * back when destroyed, so the device must outlive its outputs. Without a working mixer,
 * ClaimChannel gives -1 and the pool gives 0, and both kinds of player then do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int PoolGroup = 1;

// Works back from the byte count, because the mixer converts a loaded sample to the format it was
// opened with. With 16-bit stereo at 44100 Hz a sample step is 2 * 2 = 4 bytes, so 352800 bytes
// give 352800 / 176400 = 2 seconds. A null chunk or a closed mixer gives 0.
float ChunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    int bytesPerSample = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSample * frequency);
}

std::shared_ptr<Mix_Chunk> Decode(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    // The 1 hands the file to the mixer, which closes it even when decoding fails, so it must not
    // be closed here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) return nullptr;
    return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

// An output on one mixer channel of its own.
class MixerAudioSource final : public AudioSource {
public:
    MixerAudioSource(AudioDevice& device, int channel) : device_(device), channel_(channel) {}
    // The channel is silenced before it is released, so its next owner does not inherit a running
    // sound.
    ~MixerAudioSource() override {
        if (channel_ >= 0) {
            Mix_HaltChannel(channel_);
            device_.ReleaseChannel(channel_);
        }
    }
    // The channel is not halted here; the new clip is heard from the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) override { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const override { return clip_; }
    void Play() override {
        paused_ = false;
        if (channel_ < 0 || !clip_ || !clip_->Chunk()) return;
        Mix_PlayChannel(channel_, clip_->Chunk(), 0);
    }
    void Pause() override {
        // paused_ is set only for a sounding channel, so UnPause resumes nothing that was stopped
        // or had already ended.
        if (channel_ >= 0 && IsPlaying()) {
            Mix_Pause(channel_);
            paused_ = true;
        }
    }
    void UnPause() override {
        if (channel_ >= 0 && paused_) Mix_Resume(channel_);
        paused_ = false;
    }
    void Stop() override {
        paused_ = false;
        if (channel_ >= 0) Mix_HaltChannel(channel_);
    }
    bool IsPlaying() const override {
        // Mix_Playing also counts a paused channel as playing, hence the separate pause tests.
        return channel_ >= 0 && !paused_ && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
    }

private:
    AudioDevice& device_;
    int channel_;
    bool paused_ = false;
    std::shared_ptr<const AudioClip> clip_;
};

// The pool keeps its samples loaded and plays them on the pool's own channel group.
class MixerSoundPool final : public SoundPool {
public:
    explicit MixerSoundPool(bool open) : open_(open) {}
    int Load(const std::string& path) override {
        std::shared_ptr<Mix_Chunk> chunk = open_ ? Decode(path) : nullptr;
        if (!chunk) {
            if (open_) Log::Error("Sound sample could not be loaded: " + path);
            return 0;
        }
        // Handles count up and are not reused, even after Release, so an old handle finds no
        // sample instead of a different one.
        int handle = nextHandle_++;
        samples_[handle] = std::move(chunk);
        return handle;
    }
    int Play(int handle, float leftVolume, float rightVolume, int /*priority*/, int loop, float /*rate*/) override {
        auto it = samples_.find(handle);
        if (!open_ || it == samples_.end()) return 0;
        int channel = Mix_GroupAvailable(PoolGroup);
        if (channel < 0) channel = Mix_GroupOldest(PoolGroup);  // all streams busy: the oldest gives way
        if (channel < 0) return 0;
        // Halting must come before panning: the mixer drops a channel's effects when its sound
        // ends, so panning set on a busy channel would be lost when the new sample replaces the
        // old one.
        Mix_HaltChannel(channel);
        // Clamping keeps the product within 0 to 255 for the cast; 0.5 becomes 127.
        Uint8 left = static_cast<Uint8>(std::clamp(leftVolume, 0.0f, 1.0f) * 255);
        Uint8 right = static_cast<Uint8>(std::clamp(rightVolume, 0.0f, 1.0f) * 255);
        Mix_SetPanning(channel, left, right);
        if (Mix_PlayChannel(channel, it->second.get(), loop) < 0) return 0;
        // Shifted by one so that channel 0 is reported as stream 1 and 0 can mean that nothing
        // played.
        return channel + 1;
    }
    void Unload(int handle) override { samples_.erase(handle); }
    void Release() override {
        if (open_) Mix_HaltGroup(PoolGroup);
        samples_.clear();
    }

private:
    bool open_;
    int nextHandle_ = 1;
    std::map<int, std::shared_ptr<Mix_Chunk>> samples_;
};

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("No sound: ") + SDL_GetError());
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("No sound: ") + Mix_GetError());
    } else {
        open_ = true;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        // Gives 16 + 8 = 24 channels. The pool's 16 are marked used below, so the first output
        // gets channel 16.
        allocated_ = Mix_AllocateChannels(PoolStreams + 8);
        channelUsed_.assign(static_cast<std::size_t>(allocated_), false);
        Mix_GroupChannels(0, PoolStreams - 1, PoolGroup);
        for (int i = 0; i < PoolStreams; ++i) channelUsed_[static_cast<std::size_t>(i)] = true;
    }
    // Made even without sound, because Pool() dereferences it.
    pool_ = std::make_unique<MixerSoundPool>(open_);
}

AudioDevice::~AudioDevice() {
    // The pool frees its samples while the mixer is still open.
    pool_.reset();
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
}

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const std::string& path) {
    if (!open_) return nullptr;
    std::shared_ptr<Mix_Chunk> chunk = Decode(path);
    if (!chunk) {
        Log::Error("Sound clip could not be loaded: " + path);
        return nullptr;
    }
    float seconds = ChunkSeconds(chunk.get());
    return std::make_shared<AudioClip>(path, std::move(chunk), seconds);
}

int AudioDevice::ClaimChannel() {
    if (!open_) return -1;
    for (std::size_t i = 0; i < channelUsed_.size(); ++i) {
        if (!channelUsed_[i]) {
            channelUsed_[i] = true;
            return static_cast<int>(i);
        }
    }
    // All channels are taken: 24 grow to 48, existing numbers stay valid, and the repeated search
    // finds channel 24.
    allocated_ = Mix_AllocateChannels(allocated_ * 2);
    channelUsed_.resize(static_cast<std::size_t>(allocated_), false);
    return ClaimChannel();
}

void AudioDevice::ReleaseChannel(int channel) {
    if (channel >= 0 && static_cast<std::size_t>(channel) < channelUsed_.size())
        channelUsed_[static_cast<std::size_t>(channel)] = false;
}

std::unique_ptr<AudioSource> AudioDevice::CreateSource() {
    return std::make_unique<MixerAudioSource>(*this, ClaimChannel());
}

void AudioDevice::SetMasterVolume(float volume) {
    // The clamped value is kept even without sound, so MasterVolume still reports it.
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(static_cast<int>(masterVolume_ * MIX_MAX_VOLUME));
}

}  // namespace engine
