// The daily calendar in the running game: shown from the panel manager, the back key
// closing the guide and then the screen. With TRIPEAKS_DAILY_SHOTS=<folder> it also
// writes pictures of it in portrait and landscape in four languages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameRun.h"
#include "TempDir.h"
#include "daily/DailyCulture.h"
#include "daily/UIDailyPanel.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/LanguageManager.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

const char* const kDaily = "GameScene/UI/UIManager/LayerDaily/DailyChalleng";

bool Shown(GameRun& run, const std::string& path) {
    engine::Node* node = run.app.GetEngine().GetScene().Root().Find(path);
    return node && engine::ViewGroup::EffectiveAlpha(*node) > 0;
}

TEST(DailyScreen, TheBackKeyClosesTheGuideThenTheCalendar) {
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    ASSERT_TRUE(UIManager::Instance());
    ASSERT_TRUE(UIManager::Instance()->HasDaily());
    UIManager::Instance()->ShowDaily();
    run.Frames(10);
    EXPECT_TRUE(Shown(run, kDaily));
    EXPECT_TRUE(Shown(run, std::string(kDaily) + "/Guide"));
    EXPECT_TRUE(UIManager::Instance()->WhetherWindowDisplay());

    run.Script("back\nwait 0.5\n");
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(Shown(run, kDaily));
    EXPECT_FALSE(Shown(run, std::string(kDaily) + "/Guide"));

    run.Script("back\nwait 0.5\n");
    EXPECT_FALSE(Shown(run, kDaily));
    EXPECT_FALSE(UIManager::Instance()->WhetherWindowDisplay());
}

TEST(DailyScreen, PicturesInPortraitAndLandscape) {
    const char* shots = std::getenv("TRIPEAKS_DAILY_SHOTS");
    if (!shots) GTEST_SKIP() << "set TRIPEAKS_DAILY_SHOTS to a folder for the pictures";
    testsupport::TempDir dir;
    GameRun run(dir.Path());
    run.UntilPlayable();
    UIManager::Instance()->ShowDaily();
    auto* panel = run.app.GetEngine().GetScene().Root().Find(kDaily)->GetComponent<UIDailyPanel>();
    ASSERT_TRUE(panel);
    const std::string folder = shots;
    run.Script("resize 1080x1920\nwait 0.5\nscreenshot " + folder + "/daily_guide_portrait.png\nback\nwait 0.5\n");
    struct Look {
        MySystemLanguage language;
        const char* code;
        const char* country;
    } looks[] = {{MySystemLanguage::English, "en", "US"},
                 {MySystemLanguage::German, "de", "DE"},
                 {MySystemLanguage::Japanese, "ja", "JP"},
                 {MySystemLanguage::Arabic, "ar", "EG"}};
    for (const Look& look : looks) {
        LanguageManager::Instance->UpdateLoadLanguae(look.language);
        panel->SetCulture(DailyCulture(look.code, look.country));
        run.Frames(30);
        const std::string name = folder + "/daily_" + look.code;
        run.Script("resize 1080x1920\nwait 0.3\nscreenshot " + name + "_portrait.png\nresize 1920x1080\nwait 0.3\nscreenshot " +
                   name + "_landscape.png\n");
        EXPECT_EQ(run.failure, "");
    }
}

}  // namespace
}  // namespace tripeaks::test
