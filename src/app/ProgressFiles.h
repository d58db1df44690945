#pragma once
// The settings' export and import on the desktop: one progress file of a fixed name in
// the data folder, written and read as `--export` and `--import` do (ProgressArchive).
//
// An import asked for in the game is checked whole at once and, when sound, copied
// aside and carried out at the next start, before anything of the game reads the
// player's data: the running game keeps its own copies of the data it shows (the game
// in progress, the daily record) and would write them back over an import made under
// it. The replaced data goes to ProgressArchive's backup file as with `--import`.
//
// Every operation answers with one line for the player: a text key and the file's path
// for its placeholder; the archive's own reason goes to the developer log.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class PrefStore;
}

namespace tripeaks {

class ProgressFiles {
public:
    static constexpr const char* FileName = "tripeaks-progress.json";
    static constexpr const char* PendingName = "tripeaks-progress.pending.json";
    // The lines for the player (keys with the path as {0}).
    static constexpr const char* exportedKey = "进度已保存到 {0}";             // lang-key: "进度已保存到 {0}"
    static constexpr const char* notWrittenKey = "无法写入 {0}";              // lang-key: "无法写入 {0}"
    static constexpr const char* stagedKey = "{0} 将在下次启动时导入";         // lang-key: "{0} 将在下次启动时导入"
    static constexpr const char* importedKey = "已从 {0} 导入进度，旧进度已备份";  // lang-key: "已从 {0} 导入进度，旧进度已备份"
    static constexpr const char* refusedKey = "无法导入 {0}，进度没有改变";     // lang-key: "无法导入 {0}，进度没有改变"

    struct Line {
        bool ok = false;
        std::string key;   // the text key of the line
        std::string path;  // its {0}
    };

    // Works on `store` (outlives it) and the data folder `folder`.
    ProgressFiles(engine::PrefStore& store, std::filesystem::path folder);

    std::filesystem::path File() const { return folder / FileName; }
    std::filesystem::path Pending() const { return folder / PendingName; }

    // Writes every stored entry to File() now.
    Line Export() const;
    // Checks File() whole (size, format, version, checksum, values, the saved game) and,
    // when sound, sets it aside for the next start; a bad or missing file changes nothing.
    Line StageImport() const;
    // At start, before the game reads its data: imports the file set aside (keeping the
    // current data as the archive's backup) and removes it; nothing when none waits.
    std::optional<Line> ApplyPending() const;

private:
    engine::PrefStore& store;
    std::filesystem::path folder;
};

}  // namespace tripeaks
