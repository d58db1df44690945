#pragma once
// One audio output: plays one clip at a time, can pause and resume it.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual const std::shared_ptr<const AudioClip>& Clip() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual void Stop() = 0;
    // True while the clip is sounding (a paused clip is not sounding).
    virtual bool IsPlaying() const = 0;
};

}  // namespace engine
