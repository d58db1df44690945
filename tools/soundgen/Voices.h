#pragma once
// The few synthesis voices the effects are made of: filtered noise bursts and soft
// tones, each shaped by a click-free envelope (raised-cosine attack, exponential decay,
// raised-cosine release at the end of its span).

#include <cstdint>

#include "Wave.h"

namespace tripeaks::soundgen {

// Deterministic white noise (xorshift32), so every build produces the same samples.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    // Next value, uniform in -1..1.
    double Next();
    // Next value, uniform in lo..hi.
    double Between(double lo, double hi) { return lo + (hi - lo) * (Next() * 0.5 + 0.5); }

private:
    std::uint32_t state_;
};

// Second-order filter (bilinear-transform biquad) used to colour the noise.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double frequency, double q);
    double Step(double in);

private:
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Envelope {
    double attack = 0.002;   // seconds to full level
    double decay = 0.05;     // time constant of the exponential fall, seconds
    double release = 0.01;   // raised-cosine fade at the end of the span, seconds
    // Level at time t (seconds) of a voice lasting `span` seconds.
    double At(double t, double span) const;
};

struct NoiseBurst {
    double start = 0;        // seconds into the sound
    double span = 0.05;      // seconds
    double amplitude = 1;
    Biquad::Kind filter = Biquad::Kind::BandPass;
    double frequency = 3000;  // filter centre or corner, Hz
    double q = 0.8;
    Envelope envelope;
};

struct Tone {
    double start = 0;
    double span = 0.2;
    double amplitude = 1;
    double frequency = 440;   // Hz at the start
    double glideTo = 0;       // Hz at the end of the span; 0 keeps the pitch
    double second = 0;        // level of the second harmonic
    double third = 0;         // level of the third harmonic
    Envelope envelope;
};

void AddNoiseBurst(Wave& wave, const NoiseBurst& burst, Noise& noise);
void AddTone(Wave& wave, const Tone& tone);

}  // namespace tripeaks::soundgen
