/*
 * Loads three samples into a shared pool and plays them by the ids the pool returned. Configure
 * must come before Awake, which loads nothing without a pool. The state is static, so a release by
 * one component ends playback for all.
 */
#include "presentation/AndroidAutio.h"

#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Engine.h"

namespace tripeaks {

void AndroidAutio::Configure(engine::SoundPool* soundPool, std::string folder) {
    pool = soundPool;
    assetsDir = std::move(folder);
}

void AndroidAutio::Awake() {
    if (!pool) return;
    auto path = [](const std::string& file) { return assetsDir.empty() ? file : assetsDir + "/" + file; };
    errorID = pool->Load(path(errorStr));
    flip_cardID = pool->Load(path(flip_cardStr));
    shuffleID = pool->Load(path(shuffleStr));
}

void AndroidAutio::Play(int id) {
    if (!pool || !engine::Engine::HasInstance()) return;
    // A setting that was never stored reads as 1, so sound starts out on.
    if (engine::Engine::Instance().Prefs().GetInt("SETTING_SOUND_CONTROL", 1) != 1) return;
    pool->Play(id, 1.0f, 1.0f, 1, 0, 1.0f);
}

void AndroidAutio::Release() {
    if (!pool) return;
    pool->Unload(errorID);
    pool->Unload(flip_cardID);
    pool->Unload(shuffleID);
    pool->Release();
    errorID = flip_cardID = shuffleID = 0;
    // Quit and destroy both release; with the pool cleared, the second call returns at once.
    pool = nullptr;
}

void AndroidAutio::OnApplicationQuit() { Release(); }
void AndroidAutio::OnDestroy() { Release(); }

}  // namespace tripeaks
