/*
 * Renames a database file and its journals to a free, time-stamped name, so that a fresh file can
 * start at the old path. The name is checked for the whole set before anything moves. An empty
 * result means that something may still lie at the old path.
 */
#include "engine/prefs/PrefFileSetAside.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Does not follow links, so a dangling link counts as present, and so does a path whose status
// cannot be read.
bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() !=
           std::filesystem::file_type::not_found;
}

// The journal files SQLite keeps beside a database, by the suffix it appends.
constexpr std::array<const char*, 2> kMovedSideFiles = {"-wal", "-journal"};

}  // namespace

std::filesystem::path PrefFileSetAside::FreeName(const std::filesystem::path& file,
                                                 std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The stamp takes 24 characters and a terminator, so it fits.
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), ".corrupt-%Y%m%d-%H%M%S", &utc);

    const std::filesystem::path base = WithSuffix(file, stamp.data());
    std::filesystem::path candidate = base;
    for (int attempt = 2;; ++attempt) {
        bool taken = Exists(candidate);
        for (const char* suffix : kMovedSideFiles) {
            taken = taken || Exists(WithSuffix(candidate, suffix));
        }
        if (!taken) {
            return candidate;
        }
        std::string counter = std::to_string(attempt);
        counter.insert(counter.begin(), '-');
        // Built from the base each time, so a second clash gives "-3", not "-2-3".
        candidate = WithSuffix(base, counter.c_str());
    }
}

std::optional<std::filesystem::path> PrefFileSetAside::Move(
    const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
    const std::filesystem::path target = FreeName(file, now);
    std::error_code error;
    // The main file goes first: if this fails, the journals are still beside it.
    std::filesystem::rename(file, target, error);
    if (error) {
        return std::nullopt;
    }
    // The journal belongs to the moved file: it follows it under the matching name
    // (so SQLite would still read the pair together). Left behind, it would be
    // replayed into the fresh file.
    bool clean = true;
    for (const char* suffix : kMovedSideFiles) {
        const std::filesystem::path side = WithSuffix(file, suffix);
        if (!Exists(side)) {
            continue;
        }
        std::filesystem::rename(side, WithSuffix(target, suffix), error);
        if (error) {
            // Reuses `error`, so a journal that cannot be moved but can be deleted still counts as
            // clean.
            std::filesystem::remove(side, error);
            clean = clean && !error;
        }
    }
    // SQLite rebuilds this index from the journal, so it is dropped, not moved.
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
    clean = clean && !Exists(WithSuffix(file, "-shm"));
    if (!clean) {
        return std::nullopt;
    }
    return target;
}

}  // namespace engine
