#include "Effects.h"

#include <cmath>
#include <numbers>

#include "Voices.h"

namespace tripeaks::soundgen {

Wave Effects::FlipCard() {
    Wave wave(0.16);
    Noise noise(0x5eed01);
    // The edge of the card brushing the one below it, just before the snap.
    AddNoiseBurst(wave, {.start = 0.0, .span = 0.012, .amplitude = 0.18, .filter = Biquad::Kind::HighPass,
                         .frequency = 4500, .q = 0.7, .envelope = {.attack = 0.008, .decay = 0.01, .release = 0.004}},
                  noise);
    // The snap itself: bright but band-limited so it never stings.
    AddNoiseBurst(wave, {.start = 0.008, .span = 0.05, .amplitude = 1.0, .filter = Biquad::Kind::BandPass,
                         .frequency = 3200, .q = 0.9, .envelope = {.attack = 0.0012, .decay = 0.009, .release = 0.01}},
                  noise);
    // Papery body of the card landing flat.
    AddNoiseBurst(wave, {.start = 0.009, .span = 0.09, .amplitude = 0.55, .filter = Biquad::Kind::LowPass,
                         .frequency = 1400, .q = 0.7, .envelope = {.attack = 0.0015, .decay = 0.022, .release = 0.02}},
                  noise);
    // A faint knock of the table underneath.
    AddTone(wave, {.start = 0.009, .span = 0.08, .amplitude = 0.22, .frequency = 180, .glideTo = 120,
                   .envelope = {.attack = 0.002, .decay = 0.02, .release = 0.02}});
    wave.Finish(0.7, 0.02);
    return wave;
}

Wave Effects::Error() {
    Wave wave(0.36);
    // Two falling notes a major third apart, sine-like with a little warmth from the
    // second harmonic; soft attacks and long-ish tails read as "no" without alarm.
    AddTone(wave, {.start = 0.0, .span = 0.14, .amplitude = 0.8, .frequency = 392, .glideTo = 380, .second = 0.22,
                   .third = 0.05, .envelope = {.attack = 0.006, .decay = 0.07, .release = 0.03}});
    AddTone(wave, {.start = 0.12, .span = 0.24, .amplitude = 0.9, .frequency = 311, .glideTo = 296, .second = 0.22,
                   .third = 0.05, .envelope = {.attack = 0.008, .decay = 0.09, .release = 0.06}});
    wave.Finish(0.5, 0.03);
    return wave;
}

Wave Effects::Shuffle() {
    Wave wave(1.2);
    Noise noise(0x5eed03);
    const double riffleStart = 0.04;
    const double riffleLength = 0.72;
    const int ticks = 52;
    // The soft hiss of the two halves sliding into each other.
    AddNoiseBurst(wave, {.start = riffleStart, .span = riffleLength + 0.05, .amplitude = 0.035,
                         .filter = Biquad::Kind::BandPass, .frequency = 1900, .q = 0.4,
                         .envelope = {.attack = 0.12, .decay = 0.9, .release = 0.12}},
                  noise);
    for (int i = 0; i < ticks; ++i) {
        // Ticks are sparse at both ends and dense in the middle of the riffle.
        const double u = (i + 0.5 * noise.Between(-0.35, 0.35) + 0.5) / ticks;
        const double warped = u + 0.45 * std::sin(2 * std::numbers::pi * u) / (2 * std::numbers::pi);
        const double at = riffleStart + riffleLength * warped;
        const double hump = 0.6 + 0.4 * std::sin(std::numbers::pi * u);
        // The two halves sound a touch different, as they do from each thumb.
        const double colour = (i % 2 == 0) ? 3300 : 2700;
        AddNoiseBurst(wave, {.start = at, .span = 0.016, .amplitude = hump * noise.Between(0.45, 0.8),
                             .filter = Biquad::Kind::BandPass, .frequency = colour * noise.Between(0.85, 1.15),
                             .q = 1.3, .envelope = {.attack = 0.0006, .decay = 0.0045, .release = 0.004}},
                      noise);
        AddNoiseBurst(wave, {.start = at, .span = 0.02, .amplitude = hump * 0.22, .filter = Biquad::Kind::LowPass,
                             .frequency = 900, .q = 0.7,
                             .envelope = {.attack = 0.0008, .decay = 0.006, .release = 0.006}},
                      noise);
    }
    // The cards arching back together, then squared with a soft tap.
    AddNoiseBurst(wave, {.start = 0.8, .span = 0.22, .amplitude = 0.3, .filter = Biquad::Kind::LowPass,
                         .frequency = 2200, .q = 0.6, .envelope = {.attack = 0.05, .decay = 0.06, .release = 0.05}},
                  noise);
    AddNoiseBurst(wave, {.start = 1.02, .span = 0.1, .amplitude = 0.7, .filter = Biquad::Kind::LowPass,
                         .frequency = 700, .q = 0.7, .envelope = {.attack = 0.0015, .decay = 0.016, .release = 0.03}},
                  noise);
    AddTone(wave, {.start = 1.02, .span = 0.09, .amplitude = 0.18, .frequency = 150, .glideTo = 110,
                   .envelope = {.attack = 0.002, .decay = 0.025, .release = 0.03}});
    wave.Finish(0.7, 0.04);
    return wave;
}

std::optional<Wave> Effects::ByName(std::string_view name) {
    if (name == "flip_card") return FlipCard();
    if (name == "error") return Error();
    if (name == "shuffle") return Shuffle();
    return std::nullopt;
}

}  // namespace tripeaks::soundgen
