// The language manager and the device-following start-up and foreground checks: which
// table is loaded when, what a lookup shows, and what listeners see.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/LanguageLinser_System.h"
#include "presentation/LanguageManager.h"
#include "LanguageTestSupport.h"
#include "platform/MyAndroidJava.h"
#include "engine/content/AssetFiles.h"
#include "support/LogCapture.h"

namespace {

using tripeaks::LanguageLinser_System;
using tripeaks::LanguageManager;
using tripeaks::MySystemLanguage;

// Runs LanguageManager on tables written for the tests, with the device's locale taken from two
// strings that a test may change at will. A typical test sets the locale and the files first, then
// makes a manager, starts a load and calls Settle to let it finish; before that, only pending
// requests and the old texts can be checked. Results are read in three places: what GetString
// returns, how often listeners were refreshed, and which errors LogCapture caught. Some later
// tests turn to the shipped tables and to a locale that comes from the Java bridge.
class LanguageManagerTest : public languagetest::LanguageFixture {
protected:
    std::string deviceLanguage = "de";
    std::string deviceCountry = "DE";
    testsupport::LogCapture log;

    // The lambdas hold this and read the strings at each call, so a test can change deviceLanguage
    // after making the device object and the next check sees it. For start-up a temporary will do:
    // the load goes on in the manager after the object is gone.
    LanguageLinser_System Device(LanguageManager& manager) {
        return LanguageLinser_System(manager, LanguageLinser_System::LocaleSource{[this] { return deviceLanguage; },
                                                           [this] { return deviceCountry; }});
    }
    // With position 0, rfind can match only at the very start of the line, which makes it a prefix
    // test. It serves for load errors, where a test fixes only the beginning of the message.
    bool LoggedStarting(const std::string& prefix) const {
        for (const std::string& line : log.Errors()) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
};

TEST_F(LanguageManagerTest, StartUpLoadsTheDevicesLanguageWithEnglishBehindIt) {
    LanguageManager& manager = Manager();
    EXPECT_EQ(LanguageManager::Instance, &manager);
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::English);
    Device(manager).InitLoadLanguange();
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::German);
    EXPECT_EQ(files.Pending(), 1u);  // English first, German after it
    EXPECT_FALSE(manager.HaveData());
    Settle();
    ASSERT_TRUE(manager.HaveData());
    EXPECT_EQ(files.Pending(), 0u);
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    EXPECT_EQ(manager.GetString("only-en"), "English only");
    EXPECT_EQ(manager.GetString(1), "Punkte: {0}");
    // Two tables were read, yet listeners hear of it once, when both are in. A refresh after
    // English alone would make this 2.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LanguageManagerTest, StartUpInTheDefaultLanguageLoadsItExactlyOnce) {
    // All four codes end at English, so the language wanted is also the fallback; one request has
    // to serve for both.
    for (const char* code : {"en", "xx", "", "zh"}) {  // "zh": no Chinese table here
        SCOPED_TRACE(code);
        refreshes = 0;
        deviceLanguage = code;
        LanguageManager& manager = Manager();
        Device(manager).InitLoadLanguange();
        EXPECT_EQ(files.Pending(), 1u);
        Settle();
        EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::English);
        EXPECT_EQ(manager.GetString("总共："), "Total: ");
        EXPECT_EQ(refreshes, 1);
        // Each round needs a fresh manager. The frame lets the destroyed one go before the next is
        // made.
        manager.GetNode().Destroy();
        Frames(1);
    }
    // Falling back to the default counts as normal: neither the unknown nor the empty code leaves
    // an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LanguageManagerTest, UnknownHasItsOwnTableWhenListed) {
    deviceLanguage = "xx";
    Write("Unknown", languagetest::Table({{"总共：", "?"}}));
    // With Unknown in the list the code xx stays Unknown, whereas in the test above the same code
    // ended at English.
    LanguageManager& manager = Manager({MySystemLanguage::English, MySystemLanguage::Unknown});
    Device(manager).InitLoadLanguange();
    Settle();
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::Unknown);
    EXPECT_EQ(manager.GetString("总共："), "?");
}

TEST_F(LanguageManagerTest, ReturningToTheForegroundReloadsOnlyAChangedLanguage) {
    LanguageManager& manager = Manager();
    LanguageLinser_System device = Device(manager);
    device.InitLoadLanguange();
    Settle();

    device.CheakLanguangeChange();
    // The locale still gives German, so no file is asked for and the refresh count stays at 1.
    EXPECT_EQ(files.Pending(), 0u);
    Settle();
    EXPECT_EQ(refreshes, 1);

    deviceLanguage = "en";
    device.CheakLanguangeChange();
    EXPECT_EQ(files.Pending(), 1u);
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ") << "the old table serves until the new one is in";
    Settle();
    EXPECT_EQ(manager.GetString("总共："), "Total: ");
    EXPECT_EQ(refreshes, 2);
}

TEST_F(LanguageManagerTest, AKeyTheTableLacksShowsEnglishOrTheKeyAndIsLoggedOnce) {
    LanguageManager& manager = Manager();
    Device(manager).InitLoadLanguange();
    Settle();
    EXPECT_EQ(manager.GetString("only-en"), "English only");
    EXPECT_EQ(manager.GetString("nowhere"), "nowhere");
    EXPECT_EQ(manager.GetString("nowhere"), "nowhere");
    // Asked for twice above, logged once. The next line shows that a key answered from English is
    // logged too, so a gap in a translation doesn't go unnoticed.
    EXPECT_EQ(log.CountError("Language table lacks key: nowhere"), 1);
    EXPECT_EQ(log.CountError("Language table lacks key: only-en"), 1);
}

TEST_F(LanguageManagerTest, WithoutEnglishAMissingKeyShowsItself) {
    // Removed before the load starts, so the English request fails while the German one still goes
    // through.
    std::filesystem::remove(assets.Path() / "Language" / "English.json");
    LanguageManager& manager = Manager();
    Device(manager).InitLoadLanguange();
    Settle();
    EXPECT_TRUE(LoggedStarting("Language table load error: "));
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    EXPECT_EQ(manager.GetString("only-en"), "only-en");
}

TEST_F(LanguageManagerTest, AFailedLoadKeepsThePreviousTable) {
    LanguageManager& manager = Manager();
    LanguageLinser_System device = Device(manager);
    device.InitLoadLanguange();
    Settle();
    deviceLanguage = "ja";  // listed, but its file is missing
    device.CheakLanguangeChange();
    Settle();
    EXPECT_TRUE(LoggedStarting("Language table load error: "));
    // The current language is the one last asked for, not the one whose texts are shown: it is
    // Japanese here while lookups still answer in German.
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::Japanese);
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    // The 1 comes from the German load; a failed load changes no text and so calls no listener.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LanguageManagerTest, TheNewestRequestWinsOverOneStillUnderWay) {
    Write("Japanese", languagetest::Table({{"总共：", "合計："}}));
    engine::FileRequestQueue held(engine.GetTime());  // completes only when stepped
    LanguageManager& manager = Manager({MySystemLanguage::English, MySystemLanguage::German,
                                        MySystemLanguage::Japanese}, &held);
    manager.UpdateLoadLanguae(MySystemLanguage::German);
    // Without a Step of the held queue these frames leave the German request open, so the Japanese
    // one overtakes it.
    Frames(2);
    manager.UpdateLoadLanguae(MySystemLanguage::Japanese);
    // Each round lets the queue move on and then gives the manager a frame to take up the result.
    // The rounds go on past the first answer so that a late German table would have its chance to
    // show.
    for (int frame = 0; frame < 8; ++frame) {
        held.Step();
        Frames(1);
    }
    EXPECT_EQ(manager.GetString("总共："), "合計：");
    // One refresh in all: the overtaken German load reached no listener.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LanguageManagerTest, ListenersOfDestroyedOwnersAreNotCalled) {
    LanguageManager& manager = Manager();
    engine::Node* owner = Root().AddChild("Owner");
    int ownerCalls = 0;
    int lateCalls = 0;
    // The handle ties the listener to the owner node, and the manager drops the call once that
    // node is gone.
    manager.AddOnLanguageChange([&] { ++ownerCalls; }, owner->Handle());
    manager.AddOnLanguageChange([&] {
        manager.AddOnLanguageChange([&] { ++lateCalls; });  // waits for the next load
    });
    manager.LoadLanguae();
    Settle();
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(lateCalls, 0);
    owner->Destroy();
    Frames(1);
    manager.LoadLanguae();
    Settle();
    EXPECT_EQ(ownerCalls, 1);
    // The second load calls the listener added during the first one. That same load adds another,
    // which has to wait in turn, so the count is 1 and not 2.
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(LanguageManagerTest, AListenerMayRefreshEveryoneAgainWhileOwnersGo) {
    LanguageManager& manager = Manager();
    std::vector<engine::Node*> owners;
    int calls = 0;
    bool nested = false;
    // The nested flag ends the recursion: the inner OnLanguageChange calls this listener again,
    // and without the early return it would go on calling itself. The owners are filled in below,
    // before the first walk, so indexes 0 and 1 exist by then.
    manager.AddOnLanguageChange([&] {  // runs before the owned listeners below
        if (nested) return;
        nested = true;
        owners[0]->Destroy();
        owners[1]->Destroy();
        Frames(1);  // gone now
        manager.OnLanguageChange();
    });
    for (int i = 0; i < 4; ++i) {
        owners.push_back(Root().AddChild("Owner" + std::to_string(i)));
        manager.AddOnLanguageChange([&calls] { ++calls; }, owners.back()->Handle());
    }
    manager.OnLanguageChange();
    // Trace: the nested walk skips owners 0 and 1 and calls 2 and 3, giving 2; the outer walk then
    // resumes, must also pass over the two that vanished under it, and calls 2 and 3 again, giving
    // 4.
    EXPECT_EQ(calls, 2 + 2);  // the two living owners, in the nested walk and in the outer one
    calls = 0;
    manager.OnLanguageChange();
    // The flag is still set, so this is one plain walk over the two owners left.
    EXPECT_EQ(calls, 2);
}

TEST_F(LanguageManagerTest, HaveDataDoWaitsForTheFirstTable) {
    LanguageManager& manager = Manager();
    int calls = 0;
    manager.HaveDataDo([&](LanguageManager& m) {
        EXPECT_TRUE(m.HaveData());
        ++calls;
    });
    // No table is in yet, so the callback is kept rather than run or dropped.
    EXPECT_EQ(calls, 0);
    manager.LoadLanguae();
    Settle();
    EXPECT_EQ(calls, 1);
    manager.HaveDataDo([&](LanguageManager&) { ++calls; });
    // With data at hand the callback runs inside HaveDataDo, without a frame in between.
    EXPECT_EQ(calls, 2);
    manager.LoadLanguae();
    Settle();
    // Both callbacks are spent after one call; a later load doesn't run them again, unlike the
    // listeners of AddOnLanguageChange.
    EXPECT_EQ(calls, 2);
}

TEST_F(LanguageManagerTest, LookupsOutsideTheTablesAreLogged) {
    LanguageManager& manager = Manager();
    EXPECT_EQ(manager.GetString("总共："), "总共：");
    EXPECT_TRUE(log.HasError("Language text asked before any table was loaded: 总共："));
    manager.LoadLanguae();
    Settle();
    // An index beyond the template keys has no key to show in its place, so the text is empty. The
    // bounds are tested on both sides: 2 above the range and -1 below it.
    EXPECT_EQ(manager.GetString(2), "");
    EXPECT_EQ(manager.GetString(-1), "");
    EXPECT_TRUE(log.HasError("Language template index out of range: 2"));
    EXPECT_TRUE(log.HasError("Language template index out of range: -1"));
}

TEST_F(LanguageManagerTest, FaultsOfATableAreLoggedWithTheirLine) {
    Write("German", languagetest::Table({{"总共：", "Gesamt: "}}) + "{\"key\":\"分数:\"}\n" + "{broken\n");
    LanguageManager& manager = Manager();
    Device(manager).InitLoadLanguange();
    Settle();
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    EXPECT_TRUE(log.HasError("Language table German line 2: no string member \"value\""));
    EXPECT_TRUE(log.HasError("Language table German line 3: not a JSON object"));
}

TEST_F(LanguageManagerTest, ShippedLanguagesAreTheTablesInTheAssets) {
    Write("Japanese", languagetest::Table({{"总共：", "合計："}}));
    Write("german", languagetest::Table({}));  // named after no language
    std::filesystem::remove(assets.Path() / "Language" / "German.json");
    // The file name must match a language's name exactly, so german doesn't count. Comparing
    // vectors fixes the order as well.
    EXPECT_EQ(LanguageManager::ShippedLanguages(engine::AssetFiles(assets.Path())),
              (std::vector<MySystemLanguage>{MySystemLanguage::English, MySystemLanguage::Japanese}));
    const auto shipped =
        LanguageManager::ShippedLanguages(engine::AssetFiles(std::filesystem::path(TRIPEAKS_SOURCE_DIR) / "assets"));
    // Every language has its table; only Unknown has none (it stands for the default).
    std::vector<MySystemLanguage> everyLanguage;
    // Goes through the values from 0 up, so the expected list is in the enum's order. A language
    // added to the enum without a table in the assets fails the comparison below.
    for (int value = 0; value < tripeaks::MySystemLanguageCount; ++value) {
        const auto language = static_cast<MySystemLanguage>(value);
        if (language != MySystemLanguage::Unknown) everyLanguage.push_back(language);
    }
    EXPECT_EQ(shipped, everyLanguage);
}

TEST_F(LanguageManagerTest, TheGameSettingsReadTheShippedTables) {
    const engine::AssetFiles shipped(std::filesystem::path(TRIPEAKS_SOURCE_DIR) / "assets");
    auto* manager = Root().AddChild("Game")->AddComponent<LanguageManager>(LanguageManager::GameSettings(shipped, files));
    EXPECT_EQ(manager->DefaultLanguage(), MySystemLanguage::English);
    deviceLanguage = "ja";
    Device(*manager).InitLoadLanguange();
    Settle();
    EXPECT_EQ(manager->GetString(0), "合計：");
    EXPECT_EQ(manager->GetString(2), "スコア：{0}");
    // The number of template keys is fixed here; adding or removing one means changing it too.
    EXPECT_EQ(manager->TemplateKeys().size(), 17u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LanguageManagerTest, TheBridgesLanguageOverrideSelectsTheTable) {
    struct Case {
        const char* lang;
        MySystemLanguage expected;
    };
    // The cases cover a bare code, both separators, a trailing encoding that must be ignored, a
    // region without a table of its own, and in, the old code for Indonesian that Java still uses.
    for (const Case& c : {Case{"de", MySystemLanguage::German}, Case{"zh-TW", MySystemLanguage::ChineseTW},
                          Case{"zh_HK.UTF-8", MySystemLanguage::ChineseHK}, Case{"ar-EG", MySystemLanguage::Arabic},
                          Case{"in", MySystemLanguage::Indonesian}}) {
        tripeaks::DesktopActivity activity;
        activity.lang = c.lang;
        tripeaks::MyAndroidJava::Install(std::make_unique<tripeaks::MyAndroidJava>(activity));
        LanguageManager& manager = Manager();
        // No load is needed: the language is worked out from the bridge's locale alone.
        EXPECT_EQ(LanguageLinser_System(manager, LanguageLinser_System::FromBridge()).CurrentLanguange(), c.expected)
            << c.lang;
        manager.GetNode().Destroy();
        Frames(1);
    }
    // The installed bridge is shared by the whole process, so it is reset for the tests that
    // follow.
    tripeaks::MyAndroidJava::ResetInstance();
}

}  // namespace
