// The shipped language tables against the key catalogue (assets/Language/keys.txt, kept
// current by tools/langkeys): every table begins with the byte-order mark, parses without
// a fault, holds every catalogued key with a non-empty text, and gives the format texts
// exactly the placeholders their callers fill in.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "presentation/LanguageTable.h"
#include "presentation/MySystemLanguage.h"
#include "ShippedLanguageFiles.h"

namespace {

namespace fs = std::filesystem;

using shippedlanguage::ReadFile;
using shippedlanguage::ShippedTables;
const fs::path& languageFolder = shippedlanguage::LanguageFolder();


// Reads the file anew on each call and returns one key per line in file order, without sorting or
// dropping repeats, since the catalogue test checks both. Blank lines are left out and never count
// as keys.
std::vector<std::string> CatalogueKeys() {
    std::vector<std::string> keys;
    std::istringstream lines(ReadFile(languageFolder / "keys.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) keys.push_back(line);
    }
    return keys;
}


// Keys whose texts are format strings, with the number of arguments their callers pass.
struct FormatKey {
    const char* key;
    // A count of n stands for the placeholders {0} to {n-1}, so 2 asks for {0} and {1}.
    int arguments;
};
// Keys are compared byte for byte, so the kind of colon matters: these use the ASCII one, while
// some other catalogued keys end in the full-width one.
constexpr FormatKey formatKeys[] = {
    {"分数:", 1},                            // score
    {"时间:", 2},                            // minutes, seconds
    {"移动:", 1},                            // moves
    {"花费金币购买此商品？", 1},              // price
    {"是否观看一个短视频来获取60金币？", 1},  // coins
};

TEST(LanguageCatalogue, ListsTheKeysTheProgramLooksUpDirectly) {
    const std::vector<std::string> keys = CatalogueKeys();
    const std::set<std::string> catalogued(keys.begin(), keys.end());
    for (const char* key : {"总共：", "本月：", "分数:", "时间:", "移动:", "金币不足", "是否观看一个短视频来获取60金币？",
                            "花费金币购买此商品？", "您确定要退出吗？", "您确定重置统计记录吗？",
                            "安装Google Play游戏以使用排行榜", "安装Google Play游戏以使用成就", "请开启权限后重试",
                            "授权", "取消_权限", "点我进入游戏！", "回来玩纸牌吧", "活局模式", "随机模式",
                            "每日挑战模式"}) {
        EXPECT_TRUE(catalogued.count(key)) << "not catalogued: " << key;
    }
    // std::string compares bytes, so the order wanted is that of the UTF-8 bytes and not that of a
    // locale's collation.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << "keys.txt must be sorted";
    // The set drops repeats, so a key listed twice makes it smaller than the list.
    EXPECT_EQ(catalogued.size(), keys.size()) << "keys.txt must not repeat a key";
}

TEST(LanguageCatalogue, ShipsTheFirstFiveTables) {
    const std::vector<std::string> tables = ShippedTables();
    for (const char* name : {"English", "ChineseSimplified", "German", "Arabic", "Japanese"}) {
        EXPECT_NE(std::find(tables.begin(), tables.end(), name), tables.end()) << "missing table " << name;
    }
    // The other direction: a table may be added freely, but its file name has to read back as a
    // language.
    for (const std::string& name : tables) {
        EXPECT_TRUE(tripeaks::MySystemLanguageFromName(name).has_value())
            << name << ".json is named after no language, the game would never read it";
    }
}

class ShippedTable : public ::testing::TestWithParam<std::string> {
protected:
    // GetParam() is the table's name without its extension. The order of these two members
    // matters, as the table is parsed from bytes, which must be initialised first.
    std::string bytes = ReadFile(languageFolder / (GetParam() + ".json"));
    tripeaks::LanguageTable table = tripeaks::LanguageTable::Parse(bytes);
};

TEST_P(ShippedTable, BeginsWithTheByteOrderMarkAndParsesWithoutFault) {
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "the loader skips the first three bytes";
    // Each problem is a failure of its own that does not stop the test, so one run lists all the
    // faulty lines.
    for (const auto& problem : table.problems) {
        ADD_FAILURE() << GetParam() << ".json line " << problem.line << ": " << problem.reason;
    }
}

TEST_P(ShippedTable, HoldsEveryCataloguedKeyWithAText) {
    for (const std::string& key : CatalogueKeys()) {
        const auto found = table.entries.find(key);
        if (found == table.entries.end()) {
            ADD_FAILURE() << GetParam() << " lacks key " << key;
        } else {
            EXPECT_FALSE(found->second.empty()) << GetParam() << " has an empty text for " << key;
        }
    }
}

TEST_P(ShippedTable, GivesFormatTextsExactlyTheirPlaceholders) {
    for (const FormatKey& format : formatKeys) {
        const auto found = table.entries.find(format.key);
        if (found == table.entries.end()) continue;  // reported by the catalogue check
        const std::string& text = found->second;
        // Being a set, it ignores order and repeats: "{1}:{0}" passes for two arguments, and so
        // does a text that uses {0} twice. A group such as "{0:00}" is kept as written and does
        // not match "{0}".
        std::set<std::string> seen;  // every "{...}" group, and every lone brace
        for (std::size_t at = text.find_first_of("{}"); at != std::string::npos; at = text.find_first_of("{}", at)) {
            // A group is a "{" whose next brace is "}". In "a{b{0}" the first "{" is followed by
            // another "{", so it is recorded alone and the search goes on behind it to find "{0}".
            // The lone brace then makes the set differ from the wanted one.
            const std::size_t close = text[at] == '{' ? text.find_first_of("{}", at + 1) : std::string::npos;
            const std::size_t end = close != std::string::npos && text[close] == '}' ? close + 1 : at + 1;
            seen.insert(text.substr(at, end - at));
            // end lies at least one character past the current brace, so the loop always moves on.
            at = end;
        }
        std::set<std::string> wanted;
        for (int i = 0; i < format.arguments; ++i) wanted.insert("{" + std::to_string(i) + "}");
        EXPECT_EQ(seen, wanted) << GetParam() << ": text of " << format.key << " is \"" << text << "\"";
    }
}

// One instance of each test per shipped table, named after it. GoogleTest accepts only letters,
// digits and underscores in such names, so a table's file name has to keep to them.
INSTANTIATE_TEST_SUITE_P(Language, ShippedTable, ::testing::ValuesIn(ShippedTables()),
                         [](const auto& info) { return info.param; });

}  // namespace
