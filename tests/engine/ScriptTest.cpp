/*
 * Runs text scripts through a ScriptDriver against a live scene and checks the status, the failure
 * line and what the scene saw. LoadText comes before RunToEnd, which gives 0 when the script was
 * carried out and 2 when a command failed or the frame cap was hit. BinaryTest checks the same
 * from outside, by starting the built game in a shell and reading its exit status, screenshot and
 * error output.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "BuiltContent.h"
#include "UiTestScene.h"
#include "engine/app/ScriptDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewGroup.h"
#include "support/TempDir.h"

namespace {

using engine::Node;
using engine::ScriptDriver;

// Counts back-key presses seen by the scene, as a game behaviour would.
class BackCounter : public engine::Component {
public:
    // Not owned; it must be set before the first frame, since Update reads it unchecked.
    engine::Display* display = nullptr;
    int presses = 0;
    void Update() override { presses += display->Input().BackPressed(); }
};

class ScriptTest : public testsupport::UiTestScene {
protected:
    // Built with the fixture, ahead of SetUp, so the base class must have made display by the end
    // of its constructor.
    ScriptDriver driver{engine, pump, *display};
    int clicks[2] = {0, 0};
    Node* panel = nullptr;

    void SetUp() override {
        panel = Root().AddChild("Panel");
        panel->SetSize({400, 600});
        for (int i = 0; i < 2; ++i) {
            // The two buttons share a name and overlap: both are 50 high and sit 10 apart, so the
            // second, added later, lies in front over the 40 units they have in common.
            Node* ok = Box(*panel, "Ok", {0, static_cast<float>(i * 10)}, {100, 50});
            ok->AddComponent<engine::Button>()->OnClick().AddListener([this, i] { ++clicks[i]; });
        }
    }
    int Run(const std::string& text) {
        driver.LoadText(text, "test");
        return driver.RunToEnd(100000);
    }
};

TEST_F(ScriptTest, CommandsDriveTheRealInputPath) {
    auto* back = Root().AddComponent<BackCounter>();
    back->display = display.get();
    std::int64_t start = engine.GetTime().FrameCount();
    EXPECT_EQ(Run("# a comment\n\nframes 3\ntap Ok\nwait 0.5\ntap-at 200 295\nback\n"), 0);
    EXPECT_EQ(clicks[1], 2) << "the bare name finds the front-most Ok, and tap-at hits it too";
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(back->presses, 1);
    // Each tap takes 2 frames, the 0.5 s wait 30 and back 1, which makes 38 in all.
    EXPECT_EQ(engine.GetTime().FrameCount() - start, 3 + 2 + 30 + 2 + 1);
    EXPECT_TRUE(driver.FailureLine().empty());
    EXPECT_TRUE(driver.Finished());
}

// A run that reaches its frame cap has not carried out the rest: status 2, not success.
TEST_F(ScriptTest, RunningOutOfFramesIsAFailure) {
    driver.LoadText("frames 2\nwait 1\ntap Ok\n", "test");
    EXPECT_EQ(driver.RunToEnd(10), 2);
    EXPECT_EQ(driver.FailureLine(), "test:2: frame cap of 10 frames reached");
    EXPECT_FALSE(driver.Finished());
    EXPECT_EQ(clicks[0] + clicks[1], 0);
}

TEST_F(ScriptTest, PathsAndHiddenFrontNodes) {
    panel->Child(1)->SetActive(false);
    EXPECT_EQ(Run("tap Ok\ntap Panel/Ok\n"), 0);
    EXPECT_EQ(clicks[0], 2) << "an inactive front node is passed over; a path finds the first child";
}

TEST_F(ScriptTest, ACommandThatCannotBeCarriedOutEndsWithStatusTwo) {
    struct Case {
        const char* script;
        const char* line;
    };
    const Case cases[] = {
        {"frames 1\ntap Panel/Missing\ntap Ok\n", "test:2: tap: no node \"Panel/Missing\""},
        {"tap Nowhere\n", "test:1: tap: no node \"Nowhere\""},
        {"jump 3\n", "test:1: unknown command \"jump\""},
        {"wait soon\n", "test:1: wait: expected a number of seconds"},
        {"resize 300by200\n", "test:1: resize: expected WIDTHxHEIGHT"},
        {"tap-at 900 10\n", "test:1: tap-at: the point is off the screen"},
    };
    for (const Case& c : cases) {
        // A new driver per case, so that no failure or unread command carries over from the one
        // before.
        ScriptDriver fresh(engine, pump, *display);
        fresh.LoadText(c.script, "test");
        EXPECT_EQ(fresh.RunToEnd(), 2) << c.script;
        EXPECT_EQ(fresh.FailureLine(), c.line);
    }
    EXPECT_EQ(clicks[0] + clicks[1], 0) << "nothing after a failure runs";

    // The node exists and its path resolves, yet its parent's group hides it, so the message
    // differs from the one for a missing node.
    panel->AddComponent<engine::ViewGroup>()->Show(false);
    ScriptDriver hidden(engine, pump, *display);
    hidden.LoadText("tap Panel/Ok\n", "test");
    EXPECT_EQ(hidden.RunToEnd(), 2);
    EXPECT_EQ(hidden.FailureLine(), "test:1: tap: node \"Panel/Ok\" is hidden");
}

TEST_F(ScriptTest, ResizeScreenshotAndRegisteredCommands) {
    testsupport::TempDir dir;
    std::string file = (dir.Path() / "shot.png").string();
    std::string seen;
    // The arguments reach the handler without the command's own name, and the text it returns is
    // empty when all went well.
    driver.Register("state", [&](ScriptDriver&, const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "expected one file";
        seen = args[0];
        return {};
    });
    EXPECT_EQ(Run("resize 300x200\nframes 1\nscreenshot " + file + "\nstate out.json\nquit\nframes 100\n"), 0);
    EXPECT_EQ(display->GetScreen().Width(), 300);
    EXPECT_EQ(display->GetScreen().Orientation(), engine::ScreenOrientation::Landscape);
    EXPECT_EQ(seen, "out.json");
    EXPECT_TRUE(engine.QuitRequested());
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 300);
    EXPECT_EQ(png->h, 200);
    SDL_FreeSurface(png);
}

// The game binary, when it has been built beside the tests.
class BinaryTest : public ::testing::Test {
protected:
    std::string binary = std::string(TRIPEAKS_BINARY_DIR) + "/tripeaks";
    testsupport::TempDir dir;

    int RunBinary(const std::string& args, std::string& err) {
        std::string errFile = (dir.Path() / "err.txt").string();
        // The dummy drivers let the game run without a display or sound device, and the data
        // folder lies in this test's temporary directory.
        std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + binary + "' --data-dir '" +
                              (dir.Path() / "data").string() + "' " + args + " >/dev/null 2>'" + errFile + "'";
        int status = std::system(command.c_str());
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        err = text.str();
        // The raw status is encoded, so an exit code of 2 has to be unpacked with WEXITSTATUS. A
        // run ended by a signal gives -1, which matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void SetUp() override {
        TRIPEAKS_REQUIRE_BUILT(binary);
    }
};

TEST_F(BinaryTest, HeadlessScreenshotsAndAFailingScript) {
    std::string err;
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        std::string png = (dir.Path() / "s.png").string();
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        ASSERT_EQ(RunBinary("--headless --size " + size + " --frames 30 --screenshot '" + png + "'", err), 0) << err;
        SDL_Surface* shot = IMG_Load(png.c_str());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, w);
        EXPECT_EQ(shot->h, h);
        SDL_FreeSurface(shot);
    }
    std::string script = (dir.Path() / "s.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game opens it.
    std::ofstream(script) << "frames 2\ntap NoSuchButton\n";
    EXPECT_EQ(RunBinary("--headless --script '" + script + "'", err), 2);
    EXPECT_NE(err.find(script + ":2: tap: no node \"NoSuchButton\"\n"), std::string::npos) << err;
}

}  // namespace
