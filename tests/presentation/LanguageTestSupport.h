#pragma once
// A streaming-assets folder of language tables on disk, read through the engine's file
// requests, and a language manager over it.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FileRequestQueue.h"
#include "engine/scene/Node.h"
#include "presentation/LanguageManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace languagetest {

// The bytes of a well-formed table.
inline std::string Table(const std::map<std::string, std::string>& entries) {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& [key, value] : entries) text += "{\"key\":\"" + key + "\",\"value\":\"" + value + "\"}\n";
    return text;
}

class LanguageFixture : public testsupport::EngineFixture {
protected:
    testsupport::TempDir assets;
    // Hooked into the engine, so it goes before the engine does (TearDown).
    std::unique_ptr<engine::FileRequestQueue> queue = std::make_unique<engine::FileRequestQueue>(engine);
    engine::FileRequestQueue& files = *queue;
    int refreshes = 0;

    LanguageFixture() {
        std::filesystem::create_directories(assets.Path() / "Language");
        Write("English", Table({{"总共：", "Total: "}, {"分数:", "Score: {0}"}, {"only-en", "English only"}}));
        Write("German", Table({{"总共：", "Gesamt: "}, {"分数:", "Punkte: {0}"}}));
    }

    void TearDown() override {
        queue.reset();
        EngineFixture::TearDown();
    }

    void Write(const std::string& language, const std::string& bytes) {
        std::ofstream(assets.Path() / "Language" / (language + ".json"), std::ios::binary) << bytes;
    }
    std::string PathOf(const std::string& language) const {
        return assets.Path().string() + "/Language/" + language + ".json";
    }

    tripeaks::LanguageManager& Manager(
        std::vector<tripeaks::MySystemLanguage> languages = {tripeaks::MySystemLanguage::English,
                                                             tripeaks::MySystemLanguage::German,
                                                             tripeaks::MySystemLanguage::Japanese},
        engine::FileRequestQueue* queue = nullptr) {
        tripeaks::LanguageManager::Settings settings;
        settings.languagelist = std::move(languages);
        settings.templateKeys = {"总共：", "分数:"};
        settings.streamingAssets = assets.Path().string();
        settings.files = queue ? queue : &files;
        auto* manager = Root().AddChild("Language")->AddComponent<tripeaks::LanguageManager>(std::move(settings));
        manager->AddOnLanguageChange([this] { ++refreshes; });
        return *manager;
    }
    // Long enough for the English read and then the wanted one.
    void Settle() { Frames(8); }
};

}  // namespace languagetest
