#pragma once
// The three sound effects on the low-latency sample pool: kept loaded for the whole
// run, played only while "SETTING_SOUND_CONTROL" is on (read on every call, since the
// pool does not follow the master volume).

#include <string>

#include "engine/audio/SoundPool.h"
#include "engine/scene/Component.h"

namespace tripeaks {

class AndroidAutio : public engine::Component {
public:
    static inline const std::string errorStr = "Sound/error.ogg";
    static inline const std::string flip_cardStr = "Sound/flip_card.mp3";
    static inline const std::string shuffleStr = "Sound/shuffle.wav";

    static int ErrorID() { return errorID; }
    static int Flip_cardID() { return flip_cardID; }
    static int ShuffleID() { return shuffleID; }

    // Plays sample `id` once at full volume when sound is on; does nothing otherwise.
    static void Play(int id);

    // The pool and the assets folder the samples are read from; set before the
    // component is added (the app passes the engine's pool and streaming assets).
    static void Configure(engine::SoundPool* pool, std::string assetsDir);

    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Release();

    static inline engine::SoundPool* pool = nullptr;
    static inline std::string assetsDir;
    static inline int errorID = 0;
    static inline int flip_cardID = 0;
    static inline int shuffleID = 0;
};

}  // namespace tripeaks
