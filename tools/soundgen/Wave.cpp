/*
 * Collects samples as plain doubles with no limit while voices are added, then finishes them in
 * place and writes them out behind a 44-byte WAV header. Finish belongs after the last Add and
 * before SaveWav, which does not call it and simply clips whatever lies outside -1..1.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace tripeaks::soundgen {

namespace {

// Lowest byte first, as WAV requires, whatever the byte order of the machine.
void PutU32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

}  // namespace

// Rounds up, so a length that ends within a sample still gets that sample.
Wave::Wave(double seconds) : samples_(static_cast<std::size_t>(std::ceil(seconds * Rate)), 0.0) {}

void Wave::Add(std::size_t index, double value) {
    if (index < samples_.size()) {
        samples_[index] += value;
    }
}

// The peak is measured after the filter and the fade, since both change the levels; scaling
// earlier would leave the loudest sample off `peak`. A second call would filter and fade the sound
// again.
void Wave::Finish(double peak, double fadeSeconds) {
    if (samples_.empty()) {
        return;
    }
    // A gentle one-pole high-pass (about 25 Hz) takes out DC and sub-bass rumble that
    // small phone speakers would only turn into distortion.
    const double r = std::exp(-2.0 * std::numbers::pi * 25.0 / Rate);
    double previousIn = 0;
    double previousOut = 0;
    for (double& s : samples_) {
        // For a constant input the difference is 0 after the first sample and the output shrinks
        // by r, about 0.996, each step. The input must be saved before s is overwritten.
        const double out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
    // A fade longer than the sound covers all of it. Over 4 samples the factors are 1, 0.85, 0.5
    // and 0.15.
    const std::size_t fade = std::min(samples_.size(), static_cast<std::size_t>(fadeSeconds * Rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(fade);
        samples_[samples_.size() - fade + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * t);
    }
    double loudest = 0;
    for (double s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent wave stays silent instead of being divided by zero.
    if (loudest > 0) {
        for (double& s : samples_) {
            s *= peak / loudest;
        }
    }
}

bool Wave::SaveWav(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 header bytes plus the data. One second
    // holds 88200 data bytes, so 88236 is written.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);                   // format chunk size
    PutU16(out, 1);                    // PCM
    PutU16(out, 1);                    // mono
    PutU32(out, Rate);
    PutU32(out, Rate * 2);             // bytes per second
    PutU16(out, 2);                    // block align
    PutU16(out, 16);                   // bits per sample
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (double s : samples_) {
        // Without the clamp a sample above 1 would wrap to a negative value in the 16-bit cast.
        // Full scale is 32767 on both sides.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    out.close();  // a full disk shows only when the buffer is written out
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace tripeaks::soundgen
