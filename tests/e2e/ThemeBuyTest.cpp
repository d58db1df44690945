// Buying a theme in the running game through the real taps: from a fresh start with
// 300 coins, background 1 costs 239, the counter shows 61, background 1 lies on the
// table and stays bought and chosen after a restart; a chosen card back and face set
// reach the cards on the table at once. And the purchase killed (SIGKILL) at its most
// awkward moments: after its writes but before the frame's commit, right after the
// commit, and at random moments around it: every restart has either the coins or the
// theme (bought and chosen), never neither and never both.
//
// TRIPEAKS_KILLS sets the number of random-moment kills (default 3 here).

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBackgroud.h"
#include "ui/UICoinCount.h"
#include "ui/UIManager.h"

namespace tripeaks::test {
namespace {

constexpr const char* kThemeCell = "GameScene/UI/UIManager/LayerPanel/theme/Window/Pages/";

// A player past the first launches (no guide, no tips) with 300 coins.
void Seed(const std::filesystem::path& dir) {
    engine::PrefStore store(dir / "prefs.db");
    store.SetInt("LAUNCH_COUNT", 3);
    store.SetInt("OPENED_NEWTHEMETIP", 1);
    store.SetInt("COIN_COUNT", 300);
}

std::string Shown(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "(none)";
}

TEST(ThemeBuy, BackgroundOneForTwoHundredThirtyNineCoinsStaysBoughtAndChosenAfterARestart) {
    testsupport::TempDir dir;
    Seed(dir.Path());
    {
        GameRun run(dir.Path());
        run.UntilPlayable();
        run.Script(std::string("tap theme\nwait 0.5\ntap ") + kThemeCell + "Page0/Scroll/Content/bg1/Lock\nwait 0.5\n");
        EXPECT_EQ(run.Panels(), (std::vector<std::string>{"theme", "confirm"}));
        run.Script("tap yes\nwait 0.5\n");
        EXPECT_EQ(run.Panels(), (std::vector<std::string>{"theme", "showres"}));
        EXPECT_EQ(run.Data().CoinCount(), 61);
        auto* counter = dynamic_cast<UICoinCount*>(UIManager::Instance()->FindPanel(UIPanelType::coincount));
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->text->GetText(), "61");
        UIBackgroud& background = run.Scene().Background();
        EXPECT_EQ(background.bgIndex, 1);
        EXPECT_EQ(Shown(background.GetNode().GetComponent<engine::Image>()), "bg1");
        run.Script("wait 3\n");
        EXPECT_EQ(run.Panels(), std::vector<std::string>{"theme"});
        // A back and a face set chosen reach the cards on the table at once (the face
        // set once it is decoded).
        run.Script(std::string("tap Tab1\nwait 0.3\ntap ") + kThemeCell + "Page1/Scroll/Content/cb3\nwait 0.3\n" +
                   "tap Tab2\nwait 0.3\ntap " + kThemeCell + "Page2/Scroll/Content/cf2\n");
        run.Until([&] { return run.Data().SettingCardFront() == 2; }, 600);
        run.Frames(2);
        for (Card* card : run.GetGame().AllCards()) {
            const engine::Node* node = card->GetNode().FindChild("image");
            const std::string shown = Shown(node ? node->GetComponent<engine::Image>() : nullptr);
            EXPECT_EQ(shown, card->Front() ? "2_" + std::to_string(card->GetId()) : std::string("cardback3"));
        }
    }
    GameRun again(dir.Path());
    again.UntilPlayable();
    EXPECT_EQ(again.Data().CoinCount(), 61);
    EXPECT_EQ(again.Data().GetResPrice("LOCK_BG", 1), 0);
    EXPECT_EQ(again.Scene().Background().bgIndex, 1);
    again.Script("tap theme\nwait 0.5\n");
    engine::Node* cell =
        engine::Engine::Instance().GetScene().Root().Find(std::string(kThemeCell) + "Page0/Scroll/Content/bg1");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Find("Lock"), nullptr) << "bought, but covered again after the restart";
}

// Where the child kills itself: after the purchase's writes, before the frame's commit;
// after the commit; or not at all (the parent kills it at a random moment).
enum class KillAt { BeforeCommit, AfterCommit, Parent };

[[noreturn]] void Buyer(const std::filesystem::path& dir, KillAt at, int fd) {
    {
        GameRun run(dir);
        run.UntilPlayable(600, false);
        run.Script(std::string("tap theme\nwait 0.4\ntap ") + kThemeCell + "Page0/Scroll/Content/bg1/Lock\nwait 0.4\n");
        engine::Engine& engine = run.app.GetEngine();
        const int before = run.Data().CoinCount();
        DataManager& data = run.Data();
        if (at == KillAt::BeforeCommit)
            engine.AddHook(engine::FramePhase::LateUpdate, [&] {
                if (data.CoinCount() != before) raise(SIGKILL);
            });
        if (at == KillAt::AfterCommit)
            engine.AddHook(engine::FramePhase::Draw, [&] {
                if (data.CoinCount() != before) raise(SIGKILL);
            });
        if (write(fd, "Y\n", 2) != 2) _exit(3);
        run.Script("tap yes\nwait 0.5\n");
        if (write(fd, "D\n", 2) != 2) _exit(3);
        run.Script("wait 5\n");
    }
    _exit(0);
}

struct Stored {
    int coins, price, bg;
};

Stored Read(const std::filesystem::path& dir) {
    engine::PrefStore store(dir / "prefs.db");
    return {store.GetInt("COIN_COUNT", 0), store.GetInt("LOCK_BG1", 239), store.GetInt("SETTING_BG", 0)};
}

TEST(ThemeBuy, AKilledPurchaseKeepsEitherTheCoinsOrTheThemeNeverNeither) {
    const char* wanted = std::getenv("TRIPEAKS_KILLS");
    const int randomKills = wanted ? std::max(1, std::atoi(wanted)) : 3;
    std::vector<KillAt> runs = {KillAt::BeforeCommit, KillAt::AfterCommit};
    for (int i = 0; i < randomKills; ++i) runs.push_back(KillAt::Parent);
    std::mt19937 random(20261225);
    int before = 0, after = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        testsupport::TempDir dir;
        Seed(dir.Path());
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            Buyer(dir.Path(), runs[k], ends[1]);
        }
        close(ends[1]);
        // Waits for the buyer to be one tap from yes; a random kill then lands anywhere in
        // the next few frames (the yes frame among them).
        std::string seen;
        char c;
        while (seen.find('Y') == std::string::npos) {
            pollfd wait{ends[0], POLLIN, 0};
            if (poll(&wait, 1, 300000) <= 0 || read(ends[0], &c, 1) != 1) break;
            seen += c;
        }
        if (runs[k] == KillAt::Parent) {
            usleep(static_cast<useconds_t>(random() % 120000));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(ends[0]);
        ASSERT_NE(seen.find('Y'), std::string::npos) << "run " << k << " never came to the question";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << k << " was not killed";
        const Stored s = Read(dir.Path());
        const bool coinsKept = s.coins == 300 && s.price == 239 && s.bg == 0;
        const bool themeBought = s.coins == 61 && s.price == 0 && s.bg == 1;
        EXPECT_TRUE(coinsKept || themeBought)
            << "run " << k << ": coins " << s.coins << ", price " << s.price << ", background " << s.bg;
        if (runs[k] == KillAt::BeforeCommit) {
            EXPECT_TRUE(coinsKept) << "the frame in flight was committed";
        } else if (runs[k] == KillAt::AfterCommit) {
            EXPECT_TRUE(themeBought) << "the purchase was not whole in its frame's commit";
        }
        (coinsKept ? before : after) += 1;
    }
    std::printf("theme buy kill test: kills=%zu coins-kept=%d theme-bought=%d faults=0 expected\n", runs.size(), before,
                after);
}

}  // namespace
}  // namespace tripeaks::test
