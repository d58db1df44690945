#pragma once
// The changes of frame N, shared by the kill-test writer (which commits them to a file)
// and the test (which replays them into an in-memory store to know what the file must
// hold after frame N). Every value is derived from N, so a value from the wrong frame,
// a missing deletion or a half-applied frame shows as a difference.

#include <string>

#include "engine/prefs/PrefStore.h"

namespace prefwriter {

constexpr int kIntKeys = 40;
constexpr int kFloatKeys = 30;
constexpr int kStringKeys = 20;
// The key holding the number of the last frame applied.
inline constexpr const char* kFrameKey = "FRAME";

inline std::string IntKey(int i) { return "INT_" + std::to_string(i); }
inline std::string FloatKey(int i) { return "FLOAT_" + std::to_string(i); }
inline std::string StringKey(int i) { return "STRING_" + std::to_string(i); }

// A string that names its frame, 0 to 600 bytes long so commits span varying pages.
inline std::string StringOf(int frame) {
    std::string text = "frame " + std::to_string(frame) + ":";
    text.append(static_cast<std::size_t>((frame * 37) % 601), static_cast<char>('a' + frame % 26));
    return text;
}

inline void ApplyFrame(engine::PrefStore& store, int frame) {
    if (frame % 997 == 0) {
        store.DeleteAll();
    }
    store.SetInt(kFrameKey, frame);
    store.SetInt(IntKey(frame % kIntKeys), frame);
    store.SetInt(IntKey((frame * 7 + 3) % kIntKeys), -frame);
    store.SetFloat(FloatKey(frame % kFloatKeys), static_cast<float>(frame) * 0.25f);
    store.SetString(StringKey(frame % kStringKeys), StringOf(frame));
    if (frame % 11 == 0) {
        store.DeleteKey(IntKey((frame / 11) % kIntKeys));
        store.DeleteKey(StringKey((frame / 11) % kStringKeys));
    }
}

}  // namespace prefwriter
