/*
 * Moves the whole preference store to and from one JSON file. Exporting turns each stored value
 * into an object tagged with its type and adds a format name, a version and a checksum over the
 * entries. Importing parses and checks the complete file first, then exports the current store as
 * a backup, and only after that replaces the store's contents and saves. The checks run from the
 * outer document down to single entries and finally the saved game, and later steps rely on the
 * earlier ones having passed, because the value readers do no checking of their own.
 */
#include "data/ProgressArchive.h"

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/HonestStatistics.h"
#include "data/MyString.h"
#include "data/Utility.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {

namespace {

using Json = nlohmann::json;
// Limits on the entries of a file being checked. They are inclusive: 10000 entries or a name of
// 256 bytes still pass, one more is refused.
constexpr std::size_t kMaxKeyLength = 256;
constexpr std::size_t kMaxStringBytes = 1024 * 1024;
constexpr std::size_t kMaxEntries = 10000;

// Both ends are allowed values.
struct Range {
    int min, max;
};

// The ints this game reads with a meaning, and what it accepts for them. Keys it does
// not know (another part's, a later version's own) need only a sound type.
const std::map<std::string, Range, std::less<>>& KnownRanges() {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Built on the first call and shared by later ones.
    static const std::map<std::string, Range, std::less<>> ranges = [] {
        std::map<std::string, Range, std::less<>> r;
        for (std::string_view flag :
             {MyString::SETTING_SOUND_CONTROL, MyString::SETTING_LOCK_ORIENTATION, MyString::SETTING_WINANIMATION,
              MyString::SETTING_AUTOHINTS, MyString::SETTING_LEFTHANDMODE, MyString::SETTING_AUTOHIDEMENU,
              MyString::SETTING_SHOW_WINNABLE,
              MyString::HAVE_DATA, MyString::IS_UNDO, MyString::IS_SHOW_DEAD_PANEL})
            r.emplace(flag, Range{0, 1});
        r.emplace(MyString::GAMEDATA_DIFFICULT, Range{0, 3});
        r.emplace(MyString::GAME_MODE, Range{0, 2});
        r.emplace(MyString::SETTING_DIFFICULTY, Range{1, 15});
        r.emplace(MyString::SETTING_ORIENTATION, Range{0, 5});
        for (std::string_view counter :
             {MyString::COIN_COUNT, MyString::REAL_PLAY_COUNT, MyString::REAL_WIN_COUNT, MyString::LOST_STREAK,
              MyString::LAUNCH_COUNT, MyString::CURRENT_MOVES, MyString::UNDO_COUNT, MyString::HINT_COUNT,
              MyString::SETTING_CARDS_FRONT, MyString::SETTING_CARDS_BACK, MyString::SETTING_BG,
              HonestStatistics::RANDOM_WON, HonestStatistics::LOST_WINNABLE, HonestStatistics::LOST_UNWINNABLE,
              HonestStatistics::LOST_UNDECIDED})
            r.emplace(counter, Range{0, kMax});
        // One key for each statistic and layout, the index appended in decimal: GAMES_WON0 to
        // GAMES_WON3. The four layouts match the 0 to 3 accepted for GAMEDATA_DIFFICULT above.
        for (int layout = 0; layout < 4; ++layout)
            for (std::string_view stat :
                 {MyString::GAMES_WON, MyString::GAMES_LOST, MyString::WINS_WITHOUT_UNDO, MyString::MAX_COMBO_COUNT,
                  MyString::CURRENT_WINNING_STREAK, MyString::HIGHTEST_WINNING_STREAK})
                r.emplace(std::string(stat) + std::to_string(layout), Range{0, kMax});
        return r;
    }();
    return ranges;
}

// Wraps a value in an object whose single member name is its type, so the int 5 becomes {"int":5}
// and the float 5 becomes {"float":5.0}. Without the tag an import could not tell which setter of
// the store to use. A value that is neither int nor float is taken as a string.
Json Entry(const engine::PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return Json{{"int", *i}};
    if (const float* f = std::get_if<float>(&value)) {
        // JSON has no NaN or infinity; they are kept as text so the file stays exact.
        if (std::isnan(*f)) return Json{{"float", "nan"}};
        if (std::isinf(*f)) return Json{{"float", *f > 0 ? "inf" : "-inf"}};
        return Json{{"float", *f}};
    }
    return Json{{"string", std::get<std::string>(value)}};
}

// The value of a checked entry.
engine::PrefValue ValueOf(const Json& entry) {
    // Must only see entries that CheckEntry accepted: the last return assumes a "string" member
    // when the other two types are absent.
    if (entry.contains("int")) return entry["int"].get<int>();
    if (entry.contains("float")) {
        const Json& f = entry["float"];
        if (f.is_string()) {
            const std::string text = f.get<std::string>();
            if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
            // CheckEntry lets through just three texts for a float, so what is neither "nan" nor
            // "inf" here is "-inf".
            return text == "inf" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        }
        return f.get<float>();
    }
    return entry["string"].get<std::string>();
}

// Returns empty when the entry is sound, otherwise the reason as a phrase that Import can put
// behind its own message.
std::optional<std::string> CheckEntry(const std::string& key, const Json& entry) {
    // Shortened to 40 bytes because a name from the file can be of any length at this point.
    const std::string where = "the entry \"" + key.substr(0, 40) + "\" ";
    if (key.empty() || key.size() > kMaxKeyLength) return "an entry has no usable name";
    // Exactly one member makes begin() valid below and leaves no doubt about which type ValueOf
    // will pick.
    if (!entry.is_object() || entry.size() != 1) return where + "is not one typed value";
    const std::string type = entry.begin().key();
    const Json& value = entry.begin().value();
    if (type == "int") {
        // A number written with a fraction or exponent parses as floating point, so 5.0 is refused
        // for an int even though its value is whole.
        if (!value.is_number_integer()) return where + "is not a whole number";
        // Positive numbers parse as unsigned: read them so, not through a signed cast.
        if (value.is_number_unsigned() &&
            value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return where + "is out of range";
        // Safe to narrow, since larger unsigned values have already returned. Read straight as
        // signed, 18446744073709551615 would turn into -1 and slip through the int limits.
        const long long number = value.is_number_unsigned() ? static_cast<long long>(value.get<unsigned long long>())
                                                             : value.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return where + "is out of range";
        // The narrower limits apply to listed names only: HAVE_DATA with 2 is refused, while an
        // unlisted name may hold 2 or any other int.
        if (auto range = KnownRanges().find(key); range != KnownRanges().end()) {
            if (number < range->second.min || number > range->second.max) return where + "is out of range";
        }
        return std::nullopt;
    }
    if (type == "float") {
        if (value.is_number()) {
            const double number = value.get<double>();
            // Compared as a double, before any conversion to float: 1e39 is a valid double but
            // lies beyond the largest float.
            if (std::fabs(number) > std::numeric_limits<float>::max()) return where + "is out of range";
            return std::nullopt;
        }
        if (value.is_string() && (value == "nan" || value == "inf" || value == "-inf")) return std::nullopt;
        return where + "is not a number";
    }
    if (type == "string") {
        if (!value.is_string()) return where + "is not a text";
        if (value.get_ref<const std::string&>().size() > kMaxStringBytes) return where + "is too long";
        return std::nullopt;
    }
    return where + "has an unknown type";
}

// An absent key and a key holding another type both give the fallback. It expects entries that
// have passed CheckEntry, as get<int>() does not check the range.
int IntOf(const Json& keys, std::string_view key, int fallback) {
    auto it = keys.find(std::string(key));
    if (it == keys.end() || !it->contains("int")) return fallback;
    return (*it)["int"].get<int>();
}

// Gives an empty text when the key is absent or is not a string.
std::string StringOf(const Json& keys, std::string_view key) {
    auto it = keys.find(std::string(key));
    if (it == keys.end() || !it->contains("string")) return {};
    return (*it)["string"].get<std::string>();
}

std::string Now() { return Utility::DateTime2Str(Utility::Clock::now()); }

// A backup name of its own: the time, and a number when that name is taken.
std::filesystem::path BackupPath(const std::filesystem::path& folder) {
    // Local time to the second, so two imports within one second would get the same name. The loop
    // below then tries "-2", "-3" and so on until a name is unused, which keeps an earlier backup
    // from being overwritten.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path path = folder / ("progress-backup-" + std::string(stamp) + ".json");
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / ("progress-backup-" + std::string(stamp) + "-" + std::to_string(n) + ".json");
    return path;
}

// Writes to a neighbour named file + ".partial" and renames it afterwards, so a write that breaks
// off midway leaves an existing target file as it was.
bool WriteWhole(const Json& document, const std::filesystem::path& file) {
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // Replacing invalid UTF-8 keeps dump() from throwing on a stored text with broken bytes.
        // Checksum() dumps with the same handler, so its hash matches the text that is later read
        // back.
        out << document.dump(1, '\t', false, Json::error_handler_t::replace) << '\n';
        // Closed by hand before the test, because buffered bytes may reach the disk only now and a
        // full disk would otherwise go unnoticed.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

}  // namespace

std::string ProgressArchive::Checksum(const Json& keys) {
    // FNV-1a over the compact text of the entries (keys sorted): it finds damage and
    // hand edits, it is no signature.
    std::uint64_t hash = 14695981039346656037ull;
    // The bytes are taken as unsigned; a negative char would be sign-extended and change the upper
    // bits of the hash. Hashing a fresh compact dump instead of the file's own bytes means that
    // re-indenting the file does not alter the checksum.
    for (unsigned char c : keys.dump(-1, ' ', false, Json::error_handler_t::replace)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator. The zero padding keeps the length fixed, which
    // matters because checksums are compared as text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("fnv1a64:") + text;
}

Json ProgressArchive::Document(const engine::PrefStore& store) {
    Json keys = Json::object();
    // The store is only read. Json objects sort their names, so the order in which Entries()
    // yields them has no effect on the checksum.
    for (const auto& [key, value] : store.Entries()) keys[key] = Entry(value);
    Json document;
    document["format"] = Format;
    document["version"] = Version;
    document["exported"] = Now();
    // Has to come before the move on the next line, which leaves `keys` without its entries.
    document["checksum"] = Checksum(keys);
    document["keys"] = std::move(keys);
    return document;
}

// Also used by Import to make its backup, so a backup has the same form as any exported file. The
// count in the result is the number of entries in the document.
ProgressArchive::Result ProgressArchive::Export(const engine::PrefStore& store, const std::filesystem::path& file) {
    Json document = Document(store);
    const int count = static_cast<int>(document["keys"].size());
    if (!WriteWhole(document, file)) return {false, "The progress could not be written to " + file.string(), 0, {}};
    return {true, "Exported " + std::to_string(count) + " entries to " + file.string(), count, {}};
}

// Returns empty when the document may be imported, otherwise the first problem found.
std::optional<std::string> ProgressArchive::Check(const Json& document, const SavedGameCheck& savedGame) {
    // The object test comes first because value() throws on anything else. A missing member yields
    // null here, which equals neither the format name nor a checksum and is no integer, so absence
    // is refused by the same comparisons as a wrong value.
    if (!document.is_object() || document.value("format", Json()) != Format) return "not a Tripeaks progress file";
    const Json version = document.value("version", Json());
    if (!version.is_number_integer() || version.get<long long>() < 1) return "the file has no valid version";
    // Versions from 1 up to the current one are accepted.
    if (version.get<long long>() > Version) return "the file was made by a newer version of the game";
    if (!document.contains("keys") || !document["keys"].is_object()) return "the file holds no entries";
    const Json& keys = document["keys"];
    if (keys.size() > kMaxEntries) return "the file holds too many entries";
    // Covers the entries alone; the "exported" time is outside the checksum. It is computed after
    // the entry count has been limited.
    if (document.value("checksum", Json()) != Checksum(keys)) return "the file is damaged (its checksum does not match)";
    // Has to finish before IntOf and StringOf are used below, which count on well-formed entries.
    for (const auto& [key, entry] : keys.items())
        if (std::optional<std::string> problem = CheckEntry(key, entry)) return problem;
    // The deal and undo texts are examined only when the file claims a game in progress. A missing
    // layout counts as 0 and missing texts as empty, leaving the verdict to the callback; an empty
    // callback skips the playback test.
    if (IntOf(keys, MyString::HAVE_DATA, 0) == 1) {
        const std::string deal = StringOf(keys, MyString::INITIAL_BRAND);
        const int layout = IntOf(keys, MyString::GAMEDATA_DIFFICULT, 0);
        if (savedGame) {
            if (std::optional<std::string> problem = savedGame(layout, deal, StringOf(keys, MyString::UNDO_INFO)))
                return "the saved game cannot be played back: " + *problem;
        }
    }
    return std::nullopt;
}

// Shared by CheckFile and Import, so both apply the same rules. `document` may be filled even when
// a problem is returned, and is fit for use only when the result is empty.
std::optional<std::string> ProgressArchive::ReadChecked(const std::filesystem::path& file,
                                                      const SavedGameCheck& savedGame, Json& document) {
    std::error_code error;
    // The size is taken from the file system so that an oversized file is turned away before any
    // of it is parsed.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return "the file cannot be read";
    if (size > MaxFileBytes) return "the file is too large";
    std::ifstream in(file, std::ios::binary);
    // The last argument turns exceptions off: a syntax error gives a discarded value instead. A
    // file that could not be opened ends the same way, as empty input is not valid JSON.
    document = Json::parse(in, nullptr, false);
    if (document.is_discarded()) return "the file is not valid JSON";
    return Check(document, savedGame);
}

// A trial run of the checks Import makes; the parsed document is dropped and no store is involved.
std::optional<std::string> ProgressArchive::CheckFile(const std::filesystem::path& file,
                                                      const SavedGameCheck& savedGame) {
    Json document;
    return ReadChecked(file, savedGame, document);
}

// Replaces the store and does not merge: a key that the file lacks is gone afterwards. The
// refusals all return before the store is changed, with a count of 0 and no backup path.
ProgressArchive::Result ProgressArchive::Import(engine::PrefStore& store, const std::filesystem::path& file,
                                                const std::filesystem::path& backupFolder,
                                                const SavedGameCheck& savedGame) {
    auto refuse = [&file](const std::string& why) {
        return Result{false, "Nothing imported from " + file.string() + ": " + why, 0, {}};
    };
    Json document;
    if (std::optional<std::string> problem = ReadChecked(file, savedGame, document)) return refuse(*problem);

    // Taken after the file has passed, so a refused file leaves no backup behind.
    const std::filesystem::path backup = BackupPath(backupFolder);
    Result kept = Export(store, backup);
    if (!kept.ok) return refuse("the current progress could not be backed up first");

    // One change of the store: everything goes and the file's entries come in the same
    // commit, so a kill keeps either the old progress or the new one.
    store.DeleteAll();
    int count = 0;
    for (const auto& [key, entry] : document["keys"].items()) {
        // The alternative held by the value selects the setter, so a key comes back with the type
        // it was exported with.
        engine::PrefValue value = ValueOf(entry);
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
        ++count;
    }
    // Commits the deletion and the new entries together, so no Save() may be added between
    // DeleteAll() and this point.
    store.Save();
    return {true, "Imported " + std::to_string(count) + " entries from " + file.string() + "; the previous progress is in " +
                      backup.string(),
            count, backup};
}

}  // namespace tripeaks
