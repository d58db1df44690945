// The language manager and the device-following start-up and foreground checks: which
// table is loaded when, what a lookup shows, and what listeners see.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "presentation/LanguageLinser_System.h"
#include "presentation/LanguageManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using tripeaks::DeviceLocale;
using tripeaks::LanguageFileRead;
using tripeaks::LanguageLinser_System;
using tripeaks::LanguageManager;
using tripeaks::MySystemLanguage;

std::string Table(const std::map<std::string, std::string>& entries) {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& [key, value] : entries) text += "{\"key\":\"" + key + "\",\"value\":\"" + value + "\"}\n";
    return text;
}

// Files in memory; a read completes at the start of the frame after the one it was
// requested in, unless reads are held.
class FakeFiles {
public:
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
    bool hold = false;

    LanguageManager::FileRequest Request() {
        return [this](const std::string& path) {
            requested.push_back(path);
            auto read = std::make_shared<LanguageFileRead>();
            pending_.push_back({path, read});
            return std::shared_ptr<const LanguageFileRead>(read);
        };
    }
    void CompleteAll() {
        if (hold) return;
        for (auto& [path, read] : pending_) {
            if (auto file = files.find(path); file != files.end()) {
                read->bytes = file->second;
            } else {
                read->error = "file not found: " + path;
            }
            read->done = true;
        }
        pending_.clear();
    }

private:
    std::vector<std::pair<std::string, std::shared_ptr<LanguageFileRead>>> pending_;
};

class LanguageManagerTest : public testsupport::EngineFixture {
protected:
    const std::string english = "/assets/Language/English.json";
    const std::string german = "/assets/Language/German.json";
    const std::string japanese = "/assets/Language/Japanese.json";

    FakeFiles files;
    std::string deviceLanguage = "de";
    std::string deviceCountry = "DE";
    int refreshes = 0;
    testsupport::LogCapture log;

    LanguageManagerTest() {
        files.files[english] = Table({{"总共：", "Total: "}, {"分数:", "Score: {0}"}, {"only-en", "English only"}});
        files.files[german] = Table({{"总共：", "Gesamt: "}, {"分数:", "Punkte: {0}"}});
        engine.AddHook(engine::FramePhase::Input, [this] { files.CompleteAll(); });
    }

    LanguageManager& Manager(std::vector<MySystemLanguage> languages = {MySystemLanguage::English,
                                                                        MySystemLanguage::German,
                                                                        MySystemLanguage::Japanese}) {
        LanguageManager::Settings settings;
        settings.languagelist = std::move(languages);
        settings.templateKeys = {"总共：", "分数:"};
        settings.streamingAssets = "/assets";
        settings.request = files.Request();
        auto* manager = Root().AddChild("Language")->AddComponent<LanguageManager>(std::move(settings));
        manager->AddOnLanguageChange([this] { ++refreshes; });
        return *manager;
    }
    LanguageLinser_System Device(LanguageManager& manager) {
        return LanguageLinser_System(manager, DeviceLocale{[this] { return deviceLanguage; },
                                                           [this] { return deviceCountry; }});
    }
};

TEST_F(LanguageManagerTest, StartUpLoadsTheDevicesLanguageWithEnglishBehindIt) {
    LanguageManager& manager = Manager();
    EXPECT_EQ(LanguageManager::Instance, &manager);
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::English);
    Device(manager).InitLoadLanguange();
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::German);
    EXPECT_FALSE(manager.HaveData());
    Frames(8);
    ASSERT_TRUE(manager.HaveData());
    EXPECT_EQ(files.requested, (std::vector<std::string>{english, german}));
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    EXPECT_EQ(manager.GetString(1), "Punkte: {0}");
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LanguageManagerTest, StartUpInTheDefaultLanguageLoadsItExactlyOnce) {
    for (const char* code : {"en", "xx", "", "zh"}) {  // "zh": no Chinese table here
        SCOPED_TRACE(code);
        files.requested.clear();
        refreshes = 0;
        deviceLanguage = code;
        LanguageManager& manager = Manager();
        Device(manager).InitLoadLanguange();
        Frames(8);
        EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::English);
        EXPECT_EQ(files.requested, std::vector<std::string>{english});
        EXPECT_EQ(manager.GetString("总共："), "Total: ");
        EXPECT_EQ(refreshes, 1);
        manager.GetNode().Destroy();
        Frames(1);
    }
}

TEST_F(LanguageManagerTest, UnknownHasItsOwnTableWhenListed) {
    deviceLanguage = "xx";
    files.files["/assets/Language/Unknown.json"] = Table({{"总共：", "?"}});
    LanguageManager& manager = Manager({MySystemLanguage::English, MySystemLanguage::Unknown});
    Device(manager).InitLoadLanguange();
    Frames(8);
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::Unknown);
    EXPECT_EQ(manager.GetString("总共："), "?");
}

TEST_F(LanguageManagerTest, ReturningToTheForegroundReloadsOnlyAChangedLanguage) {
    LanguageManager& manager = Manager();
    LanguageLinser_System device = Device(manager);
    device.InitLoadLanguange();
    Frames(8);
    const std::size_t loads = files.requested.size();

    device.CheakLanguangeChange();
    Frames(8);
    EXPECT_EQ(files.requested.size(), loads);
    EXPECT_EQ(refreshes, 1);

    deviceLanguage = "en";
    device.CheakLanguangeChange();
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ") << "the old table serves until the new one is in";
    Frames(8);
    EXPECT_EQ(files.requested.back(), english);
    EXPECT_EQ(manager.GetString("总共："), "Total: ");
    EXPECT_EQ(refreshes, 2);
}

TEST_F(LanguageManagerTest, AKeyTheTableLacksShowsEnglishOrTheKeyAndIsLoggedOnce) {
    LanguageManager& manager = Manager();
    Device(manager).InitLoadLanguange();
    Frames(8);
    EXPECT_EQ(manager.GetString("only-en"), "English only");
    EXPECT_EQ(manager.GetString("nowhere"), "nowhere");
    EXPECT_EQ(manager.GetString("nowhere"), "nowhere");
    EXPECT_EQ(log.CountError("Language table lacks key: nowhere"), 1);
    EXPECT_EQ(log.CountError("Language table lacks key: only-en"), 1);
}

TEST_F(LanguageManagerTest, AFailedLoadKeepsThePreviousTable) {
    LanguageManager& manager = Manager();
    LanguageLinser_System device = Device(manager);
    device.InitLoadLanguange();
    Frames(8);
    deviceLanguage = "ja";  // listed, but its file is missing
    device.CheakLanguangeChange();
    Frames(8);
    EXPECT_TRUE(log.HasError("Language table load error: file not found: " + japanese));
    EXPECT_EQ(manager.CurrentLanguage(), MySystemLanguage::Japanese);
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LanguageManagerTest, TheNewestRequestWinsOverOneStillUnderWay) {
    files.files[japanese] = Table({{"总共：", "合計："}});
    LanguageManager& manager = Manager();
    files.hold = true;
    manager.UpdateLoadLanguae(MySystemLanguage::German);
    Frames(2);
    manager.UpdateLoadLanguae(MySystemLanguage::Japanese);
    files.hold = false;
    Frames(8);
    EXPECT_EQ(manager.GetString("总共："), "合計：");
    EXPECT_EQ(refreshes, 1);
    Frames(8);
    EXPECT_EQ(manager.GetString("总共："), "合計：");
}

TEST_F(LanguageManagerTest, ListenersOfDestroyedOwnersAreNotCalled) {
    LanguageManager& manager = Manager();
    engine::Node* owner = Root().AddChild("Owner");
    int ownerCalls = 0;
    int lateCalls = 0;
    manager.AddOnLanguageChange([&] { ++ownerCalls; }, owner->Handle());
    manager.AddOnLanguageChange([&] {
        manager.AddOnLanguageChange([&] { ++lateCalls; });  // waits for the next load
    });
    manager.LoadLanguae();
    Frames(8);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(lateCalls, 0);
    owner->Destroy();
    Frames(1);
    manager.LoadLanguae();
    Frames(8);
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(LanguageManagerTest, HaveDataDoWaitsForTheFirstTable) {
    LanguageManager& manager = Manager();
    int calls = 0;
    manager.HaveDataDo([&](LanguageManager& m) {
        EXPECT_TRUE(m.HaveData());
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    manager.LoadLanguae();
    Frames(8);
    EXPECT_EQ(calls, 1);
    manager.HaveDataDo([&](LanguageManager&) { ++calls; });
    EXPECT_EQ(calls, 2);
    manager.LoadLanguae();
    Frames(8);
    EXPECT_EQ(calls, 2);
}

TEST_F(LanguageManagerTest, LookupsOutsideTheTablesAreLogged) {
    LanguageManager& manager = Manager();
    EXPECT_EQ(manager.GetString("总共："), "总共：");
    EXPECT_TRUE(log.HasError("Language text asked before any table was loaded: 总共："));
    manager.LoadLanguae();
    Frames(8);
    EXPECT_EQ(manager.GetString(2), "");
    EXPECT_EQ(manager.GetString(-1), "");
    EXPECT_TRUE(log.HasError("Language template index out of range: 2"));
    EXPECT_TRUE(log.HasError("Language template index out of range: -1"));
}

TEST_F(LanguageManagerTest, FaultsOfATableAreLoggedWithTheirLine) {
    files.files[german] = Table({{"总共：", "Gesamt: "}}) + "{\"key\":\"分数:\"}\n" + "{broken\n";
    LanguageManager& manager = Manager();
    Device(manager).InitLoadLanguange();
    Frames(8);
    EXPECT_EQ(manager.GetString("总共："), "Gesamt: ");
    EXPECT_TRUE(log.HasError("Language table German line 2: no string member \"value\""));
    EXPECT_TRUE(log.HasError("Language table German line 3: not a JSON object"));
}

}  // namespace
