#pragma once
// The persistent key/value preference store: typed int, float and string values.
//
// Reads come from memory. Writes are visible at once and are committed to the SQLite
// file in one transaction by Save() and by EndFrame() when a value changed during the
// frame (WAL journal). Sync() also runs a full checkpoint (pause and quit). A store
// opened without a file path keeps everything in memory (tests).
//
// A value stored under one type and read as another gives the reader's default.
// A corrupt, truncated or foreign file is moved aside under a timestamped name, an
// error is logged and the store starts empty: never a crash, never an overwrite.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefMap.h"

namespace engine {

class PrefStore {
public:
    // In-memory store: nothing is written anywhere.
    PrefStore();
    // Store backed by the SQLite file at `file` (created with its folder when missing).
    explicit PrefStore(const std::filesystem::path& file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // Every stored key with its value, sorted by key (export, diagnostics).
    std::vector<std::pair<std::string, PrefValue>> Entries() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change made since the last commit, in one transaction.
    void Save();
    // Called by the frame loop after each frame: commits when something changed.
    void EndFrame();
    // Save() plus a full checkpoint of the journal into the main file (pause, quit).
    void Sync();

    // The file this store writes, empty for an in-memory store.
    const std::filesystem::path& FilePath() const;
    // Where a rejected file was moved, when the last open had to set one aside.
    const std::optional<std::filesystem::path>& SetAsidePath() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
