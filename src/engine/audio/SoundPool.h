#pragma once
// A low-latency pool of short samples that stay loaded, played by handle on a limited
// number of simultaneous streams (the oldest stream gives way when all are busy).

#include <string>

namespace engine {

class SoundPool {
public:
    virtual ~SoundPool() = default;
    // Loads a sample from the read-only assets; returns its handle (> 0), or 0 when it
    // could not be loaded (a handle the pool ignores).
    virtual int Load(const std::string& path) = 0;
    // Plays a sample once; returns the stream id, or 0 when nothing played.
    virtual int Play(int handle, float leftVolume, float rightVolume, int priority, int loop, float rate) = 0;
    virtual void Unload(int handle) = 0;
    virtual void Release() = 0;
};

}  // namespace engine
