#pragma once
// The player's progress as one portable file: every stored key of the player data with
// its type, in a JSON document with a format name, a version and a checksum, so the
// progress can be carried to another machine or kept as a backup.
//
// An import is checked whole before anything changes: the format, a version this game
// can read (a newer one is refused), the checksum, every entry's type and size, the
// ranges of the settings and counters this game knows, and the saved game (its deal a
// full deck, its move list one that fits the deal, checked by the given function).
// Only then is the current data written to a backup file and replaced by the file's
// in one change of the store. A bad file changes nothing and says why in one line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class PrefStore;
}

namespace tripeaks {

class ProgressArchive {
public:
    static constexpr const char* Format = "tripeaks-progress";
    static constexpr int Version = 1;
    static constexpr std::uintmax_t MaxFileBytes = 8u * 1024 * 1024;

    // Checks a saved game: (layout index, deal text, move list text) -> the reason it
    // cannot be played back, or nothing when it can.
    using SavedGameCheck =
        std::function<std::optional<std::string>(int layout, std::string_view deal, std::string_view moves)>;

    struct Result {
        bool ok = false;
        std::string message;  // the one line for the player or the log
        int keys = 0;
        std::filesystem::path backup;  // where the replaced data went (imports)
    };

    // The document of every key in `store`.
    static nlohmann::json Document(const engine::PrefStore& store);
    // Writes `store` to `file` (replacing it only once the whole document is written).
    static Result Export(const engine::PrefStore& store, const std::filesystem::path& file);
    // Checks `file` and, when it is sound, keeps the current data in a backup file in
    // `backupFolder` and replaces the store's data with the file's.
    static Result Import(engine::PrefStore& store, const std::filesystem::path& file,
                         const std::filesystem::path& backupFolder, const SavedGameCheck& savedGame);
    // Checks a parsed document without changing anything: nothing when it is sound,
    // else the reason.
    static std::optional<std::string> Check(const nlohmann::json& document, const SavedGameCheck& savedGame);
    // Reads and checks `file` whole as Import does, changing nothing: nothing when it
    // could be imported, else the reason.
    static std::optional<std::string> CheckFile(const std::filesystem::path& file, const SavedGameCheck& savedGame);
    // The checksum of a document's entries ("fnv1a64:" and 16 hex digits).
    static std::string Checksum(const nlohmann::json& keys);

private:
    // Reads `file` into `document` and checks it; the reason when it cannot be imported.
    static std::optional<std::string> ReadChecked(const std::filesystem::path& file, const SavedGameCheck& savedGame,
                                                  nlohmann::json& document);
};

}  // namespace tripeaks
