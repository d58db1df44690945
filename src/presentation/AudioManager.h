#pragma once
// The general-purpose player on the engine's sound output: clips queued with delays on
// pooled anonymous channels or on named ones. No game event plays through it; the
// master volume silences it with the sound setting.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "presentation/Soundplayer.h"

namespace tripeaks {

class AudioManager : public engine::Component {
public:
    using OutputFactory = std::function<std::unique_ptr<engine::AudioSource>()>;

    static AudioManager* Instance() { return instance; }

    std::vector<std::shared_ptr<const engine::AudioClip>> clips;

    // Outputs come from the engine's audio device unless a factory is given (tests).
    void SetOutputFactory(OutputFactory factory) { factory_ = std::move(factory); }

    Soundplayer* Play(std::shared_ptr<const engine::AudioClip> clip, float delay);
    Soundplayer* Play(int index, float delay);
    void Play(const std::string& name, std::shared_ptr<const engine::AudioClip> clip, float delay);
    void Play(const std::string& name, int index, float delay);
    Soundplayer* GetPlayer(const std::string& name);
    // The clip of that number; none (logged) when out of range.
    std::shared_ptr<const engine::AudioClip> GetClip(int index) const;
    float GetClipLength(int index) const;
    void PauseAll();
    void UnPauseAll();
    void StopAll();

    std::size_t AnonymousCount() const { return list.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Soundplayer* FreeAnonymous();
    std::unique_ptr<Soundplayer> NewPlayer();
    template <class Fn>
    void ForEachPlayer(Fn&& fn);

    static AudioManager* instance;
    std::vector<std::unique_ptr<Soundplayer>> list;
    std::map<std::string, std::unique_ptr<Soundplayer>> dictionary;
    OutputFactory factory_;
};

}  // namespace tripeaks
