#include "presentation/LanguageManager.h"

#include <algorithm>

#include "engine/content/AssetFiles.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/text/TextSystem.h"
#include "presentation/LanguageTable.h"

namespace tripeaks {

LanguageManager* LanguageManager::Instance = nullptr;

LanguageManager::Settings LanguageManager::GameSettings(const engine::AssetFiles& assets,
                                                        engine::FileRequestQueue& files) {
    Settings settings;
    settings.languagelist = ShippedLanguages(assets);
    settings.defaultLanguage = MySystemLanguage::English;
    settings.templateKeys = {
        "总共：", "本月：", "分数:", "时间:", "移动:", "金币不足", "是否观看一个短视频来获取60金币？",
        "花费金币购买此商品？", "您确定要退出吗？", "您确定重置统计记录吗？", "安装Google Play游戏以使用排行榜",
        "安装Google Play游戏以使用成就", "请开启权限后重试", "授权", "取消_权限", "点我进入游戏！", "回来玩纸牌吧",
    };
    settings.streamingAssets = assets.Root().string();
    settings.files = &files;
    return settings;
}

LanguageManager::LanguageManager(Settings settings)
    : settings_(std::move(settings)), currentLanguage(settings_.defaultLanguage) {
    if (!Instance) Instance = this;
}

LanguageManager::~LanguageManager() {
    loading_.Stop();
    if (Instance == this) Instance = nullptr;
}

std::string LanguageManager::GetString(std::string_view key) {
    const std::string wanted(key);
    if (!currentLanguaeInfo) {
        LogMissing(key, "Language text asked before any table was loaded: ");
        return wanted;
    }
    if (auto found = currentLanguaeInfo->find(wanted); found != currentLanguaeInfo->end()) return found->second;
    LogMissing(key, "Language table lacks key: ");
    if (englishInfo) {
        if (auto found = englishInfo->find(wanted); found != englishInfo->end()) return found->second;
    }
    return wanted;
}

std::string LanguageManager::GetString(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= settings_.templateKeys.size()) {
        engine::Log::Error("Language template index out of range: " + std::to_string(id));
        return {};
    }
    return GetString(settings_.templateKeys[static_cast<std::size_t>(id)]);
}

void LanguageManager::LogMissing(std::string_view key, std::string_view reason) {
    // Once per key and run: a lookup in a text refreshed every frame must not flood the log.
    std::string entry(reason);
    entry += key;
    if (loggedKeys_.insert(entry).second) engine::Log::Error(entry);
}

void LanguageManager::AddOnLanguageChange(Listener fun, engine::ObjectHandle owner) {
    onLanguageChange.push_back({std::move(fun), std::move(owner), true});
}

void LanguageManager::AddOnLanguageChange(Listener fun) {
    onLanguageChange.push_back({std::move(fun), {}, false});
}

void LanguageManager::OnLanguageChange() {
    // Listeners may add listeners (those wait for the next load) and may even call this
    // again; the list only shrinks, dropping the listeners of destroyed owners, once the
    // outermost walk is over.
    ++walking_;
    const std::size_t count = onLanguageChange.size();
    for (std::size_t i = 0; i < count && i < onLanguageChange.size(); ++i) {
        if (onLanguageChange[i].owned && !onLanguageChange[i].owner.IsAlive()) continue;
        Listener call = onLanguageChange[i].fun;  // the list may grow while it runs
        if (call) call();
    }
    if (--walking_ == 0) {
        std::erase_if(onLanguageChange, [](const Registered& l) { return l.owned && !l.owner.IsAlive(); });
    }
}

bool LanguageManager::UpdateLoadLanguae(MySystemLanguage newl) {
    const auto& list = settings_.languagelist;
    if (std::find(list.begin(), list.end(), newl) == list.end()) newl = settings_.defaultLanguage;
    if (newl == currentLanguage) return false;
    currentLanguage = newl;
    LoadLanguae();
    return true;
}

void LanguageManager::LoadLanguae() {
    // A newer request replaces one still under way, so a slow old table can never land
    // over the one the player now wants.
    loading_.Stop();
    loading_ = engine::Engine::Instance().StartRoutine(LoadRoutine(currentLanguage), *this);
}

void LanguageManager::HaveDataDo(std::function<void(LanguageManager&)> fun) {
    if (!fun) return;
    if (HaveData()) {
        fun(*this);
    } else {
        haveDataCalls_.push_back(std::move(fun));
    }
}

std::vector<MySystemLanguage> LanguageManager::ShippedLanguages(const engine::AssetFiles& assets) {
    std::vector<MySystemLanguage> found;
    for (int value = 0; value < MySystemLanguageCount; ++value) {
        const auto language = static_cast<MySystemLanguage>(value);
        if (assets.Exists("Language/" + std::string(MySystemLanguageName(language)) + ".json")) found.push_back(language);
    }
    return found;
}

std::string LanguageManager::TablePath(MySystemLanguage language) const {
    std::string path = settings_.streamingAssets;
    path += "/Language/";
    path += MySystemLanguageName(language);
    path += ".json";
    return path;
}

engine::Routine LanguageManager::ReadTable(MySystemLanguage language,
                                           std::optional<std::unordered_map<std::string, std::string>>& out) {
    const std::string path = TablePath(language);
    if (!settings_.files) {
        engine::Log::Error("Language table cannot be read, no file access: " + path);
        co_return;
    }
    const engine::FileRequest request = settings_.files->Load(path);
    const engine::FileResult result = co_await request;
    if (!result.Ok()) {
        engine::Log::Error("Language table load error: " + result.error);
        co_return;
    }
    LanguageTable table = LanguageTable::Parse(result.bytes);
    for (const LanguageTableProblem& problem : table.problems) {
        engine::Log::Error("Language table " + std::string(MySystemLanguageName(language)) + " line " +
                           std::to_string(problem.line) + ": " + problem.reason);
    }
    out = std::move(table.entries);
}

engine::Routine LanguageManager::LoadRoutine(MySystemLanguage language) {
    const auto& list = settings_.languagelist;
    const bool englishShipped =
        std::find(list.begin(), list.end(), MySystemLanguage::English) != list.end();
    // The English table backs up keys a translation lacks; it is read once, before the
    // first other table, so that no text ever shows a bare key while English has it.
    // A read that failed is not tried again (its error is logged); one cut short by a
    // newer load is.
    if (language != MySystemLanguage::English && englishShipped && !englishInfo && !englishTried_) {
        std::optional<std::unordered_map<std::string, std::string>> english;
        co_await ReadTable(MySystemLanguage::English, english);
        englishTried_ = true;
        if (english) englishInfo = std::move(english);
    }

    std::optional<std::unordered_map<std::string, std::string>> loaded;
    co_await ReadTable(language, loaded);
    if (!loaded) co_return;  // the previous table stays
    if (language == MySystemLanguage::English) {
        englishInfo = *loaded;
    }
    currentLanguaeInfo = std::move(loaded);
    // Texts pick their CJK face and line-break rules by the language shown.
    if (engine::TextSystem* texts = engine::TextSystem::Instance()) {
        texts->SetLanguage(std::string(MySystemLanguageTag(language)));
    }
    OnLanguageChange();
    auto calls = std::move(haveDataCalls_);
    haveDataCalls_.clear();
    for (auto& call : calls) call(*this);
}

}  // namespace tripeaks
