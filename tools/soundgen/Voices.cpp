/*
 * Mixes every voice into a Wave by addition, so bursts and tones may overlap and be added in
 * whatever order suits. A burst sends random samples through a filter made fresh for it, a tone
 * sums three sines over one running phase, and both are shaped by the same envelope. The Noise
 * generator belongs to the caller and moves on with each sample, so bursts that share one depend
 * on the order and length of those before them.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tripeaks::soundgen {

// Zero would map to itself for ever, which is why the constructor turns seed 0 into 1. The divisor
// is half of the largest state, so 4294967295 gives exactly 1 and state 1 lands just above -1.
double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

Biquad::Biquad(Kind kind, double frequency, double q) {
    const double w = 2.0 * std::numbers::pi * frequency / Wave::Rate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case Kind::LowPass:
            b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
            break;
        case Kind::HighPass:
            b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
            break;
        case Kind::BandPass:
            b0 = alpha; b1 = 0; b2 = -alpha;
            break;
    }
    // Dividing by a0 here saves Step a division per sample. It takes a q above 0 and a frequency
    // between 0 and half the sample rate to keep alpha positive and the filter stable.
    const double a0 = 1 + alpha;
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * cw / a0; a2_ = (1 - alpha) / a0;
}

double Biquad::Step(double in) {
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other way round both delays would hold the newest sample.
    x2_ = x1_; x1_ = in;
    y2_ = y1_; y1_ = out;
    return out;
}

double Envelope::At(double t, double span) const {
    if (t < 0 || t >= span) {
        return 0;
    }
    // The fall is timed from the end of the attack, where both branches give 1. With the defaults,
    // t = 0.052 is one decay later and gives about 0.37. An attack of 0 skips the first branch, so
    // nothing is divided by it.
    double level = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack)
                              : std::exp(-(t - attack) / decay);
    const double left = span - t;
    if (left < release) {
        level *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
    }
    return level;
}

void AddNoiseBurst(Wave& wave, const NoiseBurst& burst, Noise& noise) {
    Biquad filter(burst.filter, burst.frequency, burst.q);
    const auto first = static_cast<std::size_t>(std::lround(burst.start * Wave::Rate));
    const auto count = static_cast<std::size_t>(std::lround(burst.span * Wave::Rate));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Wave::Rate;
        // Samples past the end of the wave are dropped by Add but still draw noise, so the wave's
        // length does not change what later bursts get.
        wave.Add(first + i, filter.Step(noise.Next()) * burst.amplitude * burst.envelope.At(t, burst.span));
    }
}

void AddTone(Wave& wave, const Tone& tone) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * Wave::Rate));
    const auto count = static_cast<std::size_t>(std::lround(tone.span * Wave::Rate));
    // Without a target the ratio below is 1 and the pitch holds. A glide from 440 to 220 Hz passes
    // 311 Hz halfway, not 330.
    const double end = tone.glideTo > 0 ? tone.glideTo : tone.frequency;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Wave::Rate;
        // Exponential glide sounds even to the ear; phase is accumulated so the pitch
        // change is smooth.
        const double frequency = tone.frequency * std::pow(end / tone.frequency, t / tone.span);
        phase += 2.0 * std::numbers::pi * frequency / Wave::Rate;
        const double voice = std::sin(phase) + tone.second * std::sin(2 * phase) + tone.third * std::sin(3 * phase);
        wave.Add(first + i, voice * tone.amplitude * tone.envelope.At(t, tone.span));
    }
}

}  // namespace tripeaks::soundgen
