#pragma once
// A mono sound being synthesised: float samples in -1..1 at a fixed rate, mixed into
// at any time offset, finished (DC removed, normalised, faded) and written as WAV.

#include <filesystem>
#include <string>
#include <vector>

namespace tripeaks::soundgen {

class Wave {
public:
    static constexpr int Rate = 44100;

    // A silent sound of the given length in seconds.
    explicit Wave(double seconds);

    std::size_t Length() const { return samples_.size(); }
    // Adds `value` to sample `index`; indices past the end are ignored.
    void Add(std::size_t index, double value);
    double At(std::size_t index) const { return samples_[index]; }

    // Removes any DC offset, scales the loudest sample to `peak` and fades the last
    // `fadeSeconds` to silence with a raised cosine, so the sound never ends on a step.
    void Finish(double peak, double fadeSeconds);

    // Writes 16-bit PCM mono WAV; false with `error` set on failure.
    bool SaveWav(const std::filesystem::path& file, std::string& error) const;

private:
    std::vector<double> samples_;
};

}  // namespace tripeaks::soundgen
