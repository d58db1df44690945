// soundgen: writes one of the game's sound effects as 16-bit 44.1 kHz mono WAV.
//
//   soundgen NAME OUT.wav      NAME is flip_card, error or shuffle
//
// The build encodes the WAV further where the game wants another format.

#include <cstdio>
#include <string>

#include "Effects.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen flip_card|error|shuffle OUT.wav\n");
        return 2;
    }
    auto wave = tripeaks::soundgen::Effects::ByName(argv[1]);
    if (!wave) {
        std::fprintf(stderr, "soundgen: unknown sound %s\n", argv[1]);
        return 2;
    }
    std::string error;
    if (!wave->SaveWav(argv[2], error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
