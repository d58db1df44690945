#pragma once
// The engine's sound output on SDL2_mixer: clips, per-object outputs, a pool of short
// samples and the master volume. When no audio device can be opened (a machine with
// no sound card) everything still works and stays silent; that is logged once.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPool.h"

namespace engine {

class AudioDevice {
public:
    static constexpr int PoolStreams = 16;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }
    // Decodes a file through SDL's file API; null (logged) when it cannot be read.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path);
    // A new output with its own mixer channel.
    std::unique_ptr<AudioSource> CreateSource();
    // The pool of short samples (PoolStreams channels of their own).
    SoundPool& Pool() { return *pool_; }
    // 0 silences every output; 1 is full volume.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // Claims a free mixer channel for an output, growing the mixer when needed.
    int ClaimChannel();
    void ReleaseChannel(int channel);

private:
    bool open_ = false;
    float masterVolume_ = 1;
    int allocated_ = 0;
    std::vector<bool> channelUsed_;
    std::unique_ptr<SoundPool> pool_;
};

}  // namespace engine
