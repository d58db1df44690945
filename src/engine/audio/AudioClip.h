#pragma once
// A decoded sound sample, shared by every output that plays it.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::shared_ptr<Mix_Chunk> chunk, float lengthSeconds)
        : name_(std::move(name)), chunk_(std::move(chunk)), length_(lengthSeconds) {}

    const std::string& Name() const { return name_; }
    Mix_Chunk* Chunk() const { return chunk_.get(); }
    // Seconds of sound.
    float Length() const { return length_; }

private:
    std::string name_;
    std::shared_ptr<Mix_Chunk> chunk_;
    float length_;
};

}  // namespace engine
