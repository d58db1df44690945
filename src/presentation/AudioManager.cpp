/*
 * Plays clips through players that each own one output. Anonymous plays reuse an idle player from
 * a list that grows when all are busy, while named plays keep one player per name in a map.
 * Players stay until the manager itself goes, and pausing, resuming and stopping reach both
 * groups.
 */
#include "presentation/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace tripeaks {

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Awake() {
    if (!instance) instance = this;
}

void AudioManager::OnDestroy() {
    // Runs while the players still exist; they are freed later with the manager's members.
    StopAll();
    if (instance == this) instance = nullptr;
}

std::unique_ptr<Soundplayer> AudioManager::NewPlayer() {
    std::unique_ptr<engine::AudioSource> output =
        factory_ ? factory_() : engine::Engine::Instance().Audio().CreateSource();
    return std::make_unique<Soundplayer>(*this, std::move(output));
}

Soundplayer* AudioManager::FreeAnonymous() {
    for (auto& player : list) {
        if (!player->IsRun()) return player.get();
    }
    list.push_back(NewPlayer());
    return list.back().get();
}

// The manager keeps ownership of the returned player and may hand it out again for another clip
// once it no longer runs.
Soundplayer* AudioManager::Play(std::shared_ptr<const engine::AudioClip> clip, float delay) {
    Soundplayer* player = FreeAnonymous();
    player->Play(std::move(clip), delay);
    return player;
}

Soundplayer* AudioManager::Play(int index, float delay) { return Play(GetClip(index), delay); }

void AudioManager::Play(const std::string& name, std::shared_ptr<const engine::AudioClip> clip, float delay) {
    auto it = dictionary.find(name);
    // A second play under the same name goes to the same player instead of opening another
    // channel.
    if (it == dictionary.end()) it = dictionary.emplace(name, NewPlayer()).first;
    it->second->Play(std::move(clip), delay);
}

void AudioManager::Play(const std::string& name, int index, float delay) { Play(name, GetClip(index), delay); }

Soundplayer* AudioManager::GetPlayer(const std::string& name) {
    auto it = dictionary.find(name);
    if (it == dictionary.end()) {
        engine::Log::Info("not find and creat soound player: " + name);
        it = dictionary.emplace(name, NewPlayer()).first;
    }
    // The map holds the player by unique_ptr, so this pointer stays valid when more names are
    // added.
    return it->second.get();
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetClip(int index) const {
    // An index outside the list gives null, which GetClipLength turns into 0 and the index forms
    // of Play pass on to the player.
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        engine::Log::Error("音效资源下标超出范围");
        return nullptr;
    }
    return clips[static_cast<std::size_t>(index)];
}

float AudioManager::GetClipLength(int index) const {
    auto clip = GetClip(index);
    return clip ? clip->Length() : 0.0f;
}

template <class Fn>
void AudioManager::ForEachPlayer(Fn&& fn) {
    for (auto& player : list) fn(*player);
    for (auto& [name, player] : dictionary) fn(*player);
}

void AudioManager::PauseAll() {
    ForEachPlayer([](Soundplayer& p) { p.Pasue(); });
}

void AudioManager::UnPauseAll() {
    ForEachPlayer([](Soundplayer& p) { p.UnPause(); });
}

void AudioManager::StopAll() {
    ForEachPlayer([](Soundplayer& p) { p.Stop(); });
}

}  // namespace tripeaks
