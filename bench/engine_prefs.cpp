// The preference store on a real file: the cost of a frame that writes 100 values and
// commits them (goal: at most 2 ms), and of one read (goal: at most 50 ns).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace {

// A fresh folder under the temporary directory, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() / ("tripeaks-bench-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::filesystem::path File() const { return path_ / "prefs.db"; }

private:
    std::filesystem::path path_;
};

// Key names shaped like the game's ("STATISTICS_WIN_COUNT_2").
std::vector<std::string> Keys(const char* stem, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back(std::string(stem) + std::to_string(i));
    }
    return keys;
}

// 100 changed values (70 ints, 20 floats, 10 strings of a saved-game size), then the
// end-of-frame commit of all of them in one transaction.
void BM_HundredWritesThenEndFrame(benchmark::State& state) {
    BenchFolder folder;
    engine::PrefStore store(folder.File());
    const std::vector<std::string> intKeys = Keys("STATISTICS_INT_VALUE_", 70);
    const std::vector<std::string> floatKeys = Keys("STATISTICS_FLOAT_VALUE_", 20);
    const std::vector<std::string> stringKeys = Keys("GAMEDATA_STRING_VALUE_", 10);
    std::string text(300, 'm');
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : intKeys) {
            store.SetInt(key, frame);
        }
        for (const std::string& key : floatKeys) {
            store.SetFloat(key, static_cast<float>(frame) * 0.5f);
        }
        text[static_cast<std::size_t>(frame) % text.size()] = static_cast<char>('a' + frame % 26);
        for (const std::string& key : stringKeys) {
            store.SetString(key, text);
        }
        store.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredWritesThenEndFrame)->Unit(benchmark::kMicrosecond);

// A frame that changed nothing: EndFrame must cost next to nothing.
void BM_EndFrameUnchanged(benchmark::State& state) {
    BenchFolder folder;
    engine::PrefStore store(folder.File());
    store.SetInt("COIN_COUNT", 1);
    store.Save();
    for (auto _ : state) {
        store.EndFrame();
    }
}
BENCHMARK(BM_EndFrameUnchanged);

// Stores 500 ints under the game-shaped keys and flushes them; returns the keys.
std::vector<std::string> Store500(engine::PrefStore& store) {
    std::vector<std::string> keys = Keys("STATISTICS_WIN_COUNT_", 500);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store.SetInt(keys[i], static_cast<int>(i));
    }
    store.Sync();
    return keys;
}

// One read of an int among 500 stored values, by a string_view key.
void BM_ReadInt(benchmark::State& state) {
    BenchFolder folder;
    engine::PrefStore store(folder.File());
    const std::vector<std::string> keys = Store500(store);
    const std::string_view key = keys[257];
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(key, -1));
    }
}
BENCHMARK(BM_ReadInt);

// A read of a key that is not stored (the default is returned).
void BM_ReadMissing(benchmark::State& state) {
    BenchFolder folder;
    engine::PrefStore store(folder.File());
    Store500(store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("SETTING_NOT_STORED_KEY", -1));
    }
}
BENCHMARK(BM_ReadMissing);

}  // namespace

BENCHMARK_MAIN();
