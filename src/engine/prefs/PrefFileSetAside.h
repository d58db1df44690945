#pragma once
// Moves a rejected preference file out of the way, beside itself, under a timestamped
// name ("prefs.db.corrupt-20261223-012233"), together with its journal side files, so
// a fresh file can be made without losing the old bytes.

#include <chrono>
#include <filesystem>
#include <optional>

namespace engine {

class PrefFileSetAside {
public:
    // Moves `file` and its "-wal"/"-journal" files to the set-aside name taken from
    // `now` (UTC; "-2", "-3"... appended when that name is taken) and removes its
    // "-shm" index, which only describes the moved journal. Returns the new name, or
    // nothing when the file could not be moved or a side file stays in the way.
    static std::optional<std::filesystem::path> Move(const std::filesystem::path& file,
                                                     std::chrono::system_clock::time_point now);

private:
    static std::filesystem::path FreeName(const std::filesystem::path& file,
                                          std::chrono::system_clock::time_point now);
};

}  // namespace engine
