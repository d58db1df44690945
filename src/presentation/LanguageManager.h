#pragma once
// The localisation service of the scene: holds the table of the current language, loads
// tables from the streaming assets on demand (an asynchronous file read awaited by a
// routine) and tells its listeners when a new table has arrived. Texts are looked up by
// key; the keys are the Chinese source texts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "presentation/MySystemLanguage.h"

namespace engine {
class AssetFiles;
class FileRequestQueue;
}

namespace tripeaks {

class LanguageManager : public engine::Component {
public:
    using Listener = std::function<void()>;

    // What the scene configures.
    struct Settings {
        // The languages that have a table file.
        std::vector<MySystemLanguage> languagelist = {
            MySystemLanguage::English, MySystemLanguage::ChineseSimplified, MySystemLanguage::German,
            MySystemLanguage::Arabic, MySystemLanguage::Japanese};
        // Used when the device's language is not in `languagelist`.
        MySystemLanguage defaultLanguage = MySystemLanguage::English;
        // Keys for lookup by position (`GetString(int)`).
        std::vector<std::string> templateKeys;
        // The streaming-assets folder; tables are read from <folder>/Language/<name>.json.
        std::string streamingAssets;
        // Reads the table files asynchronously; not owned, must outlive the manager.
        engine::FileRequestQueue* files = nullptr;
    };

    // The game's settings: every table present in `assets`, English as the default, the
    // keys the program looks up directly as `templateKeys`, reads through `files`.
    static Settings GameSettings(const engine::AssetFiles& assets, engine::FileRequestQueue& files);

    // The manager; becomes `Instance` if it is the first one alive.
    explicit LanguageManager(Settings settings);
    ~LanguageManager() override;

    // The first manager created, null when none is alive.
    static LanguageManager* Instance;

    // The text of `key` in the current language. A key the table lacks shows the English
    // text, or the key itself when English lacks it too; each such key is logged once.
    std::string GetString(std::string_view key);
    // The text of `templateKeys[id]`; empty (and logged) for an index out of range.
    std::string GetString(int id);

    // The language whose table is loaded or loading.
    MySystemLanguage CurrentLanguage() const { return currentLanguage; }
    // A table is present.
    bool HaveData() const { return currentLanguaeInfo.has_value(); }

    // Calls `fun` after every table load for as long as `owner` lives (listeners are
    // never removed otherwise). Listeners added while listeners run wait for the next load.
    void AddOnLanguageChange(Listener fun, engine::ObjectHandle owner);
    void AddOnLanguageChange(Listener fun);
    // Calls every listener once, in the order they were added.
    void OnLanguageChange();

    // Makes `newl` (or `defaultLanguage` when it has no table) current and starts loading
    // it when it differs from the current language; returns whether a load started.
    bool UpdateLoadLanguae(MySystemLanguage newl);
    // Starts loading the current language again.
    void LoadLanguae();
    // Calls `fun` with this manager as soon as a table is present (now, if one is).
    void HaveDataDo(std::function<void(LanguageManager&)> fun);

    // The languages whose table file is among `assets` (Language/<name>.json), in value
    // order: a `languagelist` that grows with every table shipped.
    static std::vector<MySystemLanguage> ShippedLanguages(const engine::AssetFiles& assets);

    // The path of a language's table file.
    std::string TablePath(MySystemLanguage language) const;

    // The configured `languagelist`, `defaultLanguage` and `template` keys.
    const std::vector<MySystemLanguage>& Languagelist() const { return settings_.languagelist; }
    MySystemLanguage DefaultLanguage() const { return settings_.defaultLanguage; }
    const std::vector<std::string>& TemplateKeys() const { return settings_.templateKeys; }

private:
    struct Registered {
        Listener fun;
        engine::ObjectHandle owner;
        bool owned = false;
    };

    engine::Routine LoadRoutine(MySystemLanguage language);
    // Reads and parses one table; none when the file cannot be read.
    engine::Routine ReadTable(MySystemLanguage language,
                              std::optional<std::unordered_map<std::string, std::string>>& out);
    void LogMissing(std::string_view key, std::string_view reason);

    Settings settings_;
    MySystemLanguage currentLanguage;
    std::optional<std::unordered_map<std::string, std::string>> currentLanguaeInfo;
    // The English table, shown for keys the current table lacks.
    std::optional<std::unordered_map<std::string, std::string>> englishInfo;
    bool englishTried_ = false;
    std::vector<Registered> onLanguageChange;
    int walking_ = 0;  // depth of OnLanguageChange calls under way
    std::vector<std::function<void(LanguageManager&)>> haveDataCalls_;
    std::unordered_set<std::string> loggedKeys_;
    engine::RoutineHandle loading_;
};

}  // namespace tripeaks
