/*
 * Drives a picture pick from the request, through a chooser process or a dropped file, to the
 * stored picture and the callback. OpenCam starts the pick, later frames take in the chooser's
 * answer, and the method registered on the node "theme" is then called by name. A picture is only
 * accepted while a pick is open. The fixture puts the data folder in a temporary place and
 * collects toasts and calls in vectors, which the tests compare whole, so an extra or missing
 * entry fails as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureFiles.h"
#include "engine/app/EventPump.h"
#include "engine/scene/Node.h"
#include "platform/GameJava.h"
#include "platform/PictureImport.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using tripeaks::ChooserProgram;
using tripeaks::DesktopActivity;
using tripeaks::GameJava;

namespace {

class ThemePanel : public engine::Component {};

class GameJavaTest : public testsupport::EngineFixture {
protected:
    testsupport::LogCapture log;
    testsupport::TempDir temp;
    // The bridge is given the address of this pump and of the engine. The tests hold their bridge
    // in a local variable, so it goes before the fixture members it points to and before the
    // vectors its callbacks append to.
    engine::EventPump events{engine};
    std::vector<std::string> toasts;
    std::vector<std::string> calls;

    // A stand-in chooser: a script that prints `output` and leaves with `status`.
    ChooserProgram Chooser(const std::string& output, int status = 0) {
        // The running number keeps the scripts of one test apart (chooser0.sh, chooser1.sh).
        // Several are often written before the first of them is run, so a shared name would leave
        // only the last one's behaviour.
        std::filesystem::path script = temp.Path() / ("chooser" + std::to_string(scripts_++) + ".sh");
        // The output stands between single quotes in the script, so it must not contain one
        // itself. Going through %s, backslashes and percent signs in it are printed as they are.
        platformtest::WriteAll(script, "#!/bin/sh\nprintf '%s\\n' '" + output + "'\nexit " + std::to_string(status) + "\n");
        // Run by the shell with the script as its argument, so a temporary folder
        // mounted without execution rights still works.
        return {"/bin/sh", {script.string()}};
    }

    std::unique_ptr<GameJava> Bridge(std::vector<ChooserProgram> choosers) {
        DesktopActivity activity;
        activity.dataDir = temp.Path() / "data";
        activity.engine = &engine;
        activity.events = &events;
        activity.choosers = std::move(choosers);
        auto bridge = std::make_unique<GameJava>(activity);
        bridge->SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        // The node name and the method names below must match what the tests hand to OpenCam, or
        // the answer finds no receiver. Each call adds one more "theme" node to the root.
        engine::Node* panel = Root().AddChild("theme");
        auto* receiver = panel->AddComponent<ThemePanel>();
        bridge->Messages().Register(*receiver, "DonwLoadBackground", [this] { calls.push_back("bg"); });
        bridge->Messages().Register(*receiver, "DonwLoadCardBack", [this] { calls.push_back("cb"); });
        return bridge;
    }

    // Frames until the chooser has answered (it is a real child process).
    void WaitForChooser(GameJava& bridge) {
        // Gives up after 3000 turns of at least a millisecond each, so a chooser that hangs cannot
        // hang the test. It returns without failing in that case, so the caller has to check the
        // outcome itself. The frame lets the bridge look for the answer and the delay gives the
        // child process real time to run.
        for (int i = 0; i < 3000 && bridge.PickPending(); ++i) {
            Frames(1);
            SDL_Delay(1);
        }
    }

    // Follows from the dataDir set in Bridge: pictures land in its "files" folder.
    std::filesystem::path Stored(const char* name) const { return temp.Path() / "data" / "files" / name; }

private:
    int scripts_ = 0;
};

TEST_F(GameJavaTest, APickedPictureIsStoredAndTheNamedMethodCalledBack) {
    std::filesystem::path picked = temp.Path() / "Pictures" / "beach.jpg";
    // A JPEG on purpose: finding a PNG in the store afterwards shows that the picture was
    // converted and not merely copied.
    platformtest::WritePicture(picked, 300, 200, true);
    auto bridge = Bridge({Chooser(picked.string())});
    bool leaving = false;
    // Has to be set before OpenCam, which calls it before returning: the flag is checked without a
    // frame in between.
    bridge->SetLeavingListener([&] { leaving = true; });
    bridge->OpenCam("DonwLoadBackground", "theme", "selectGameBg", 1080, 1920);
    EXPECT_TRUE(leaving);
    EXPECT_TRUE(calls.empty());  // the answer comes on a later frame
    WaitForChooser(*bridge);
    EXPECT_EQ(calls, (std::vector<std::string>{"bg"}));
    EXPECT_EQ(tripeaks::PictureImport::Sniff(platformtest::ReadAll(Stored(GameJava::USER_BG))),
              tripeaks::PictureKind::Png);
    EXPECT_TRUE(std::filesystem::exists(picked));  // the picked file itself is left alone
    EXPECT_TRUE(toasts.empty());
}

// Covers two ways a chooser can be missing: a program that does not exist, and one that starts but
// leaves with NotHereStatus. Neither ends the pick, and the third program's answer is used.
TEST_F(GameJavaTest, AChooserThatCannotRunHereHandsOnToTheNext) {
    std::filesystem::path picked = temp.Path() / "p.png";
    platformtest::WritePicture(picked, 12, 18);
    // The portal helper leaves with 3 on a desktop without a portal.
    auto bridge = Bridge({{"/nonexistent/portal", {}}, Chooser("", tripeaks::PictureChooser::NotHereStatus),
                          Chooser(picked.string())});
    bridge->OpenCam("DonwLoadCardBack", "theme", "selectCardBack", 170, 258);
    WaitForChooser(*bridge);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb"}));
    EXPECT_TRUE(std::filesystem::exists(Stored(GameJava::USER_CB)));
}

TEST_F(GameJavaTest, WhenNoChooserRunsHereADroppedPictureIsAwaited) {
    auto bridge = Bridge({Chooser("", tripeaks::PictureChooser::NotHereStatus)});
    bridge->OpenCam("DonwLoadBackground", "theme", "selectGameBg", 1080, 1920);
    // Waits for the toast and not with WaitForChooser, since the pick stays pending here and that
    // loop would run through all its turns.
    for (int i = 0; i < 3000 && toasts.empty(); ++i) {
        Frames(1);
        SDL_Delay(1);
    }
    // Without a translator the bridge shows the key itself.
    EXPECT_EQ(toasts, (std::vector<std::string>{"把图片拖到窗口上"}));
    EXPECT_TRUE(bridge->PickPending());
    std::filesystem::path dropped = temp.Path() / "d.png";
    platformtest::WritePicture(dropped, 20, 30);
    EXPECT_TRUE(bridge->AcceptPicture(dropped.string()));
    // No frame has run since AcceptPicture, so the callback is made inside that call.
    EXPECT_EQ(calls, (std::vector<std::string>{"bg"}));
}

TEST_F(GameJavaTest, ACancelledOrUntrustworthyChooserChangesNothing) {
    std::filesystem::path picked = temp.Path() / "p.png";
    platformtest::WritePicture(picked, 10, 10);
    // The picture at `picked` is a good one, so the first case fails by its exit status alone and
    // the last by the characters after the path. Status 1 differs from NotHereStatus: it ends the
    // pick, with no next chooser and no waiting for a drop.
    const std::vector<ChooserProgram> choosers = {
        Chooser(picked.string(), 1),                  // cancelled
        Chooser("p.png"),                             // a relative path
        Chooser(temp.Path().string()),                // a folder
        Chooser(picked.string() + "\x1b[2J"),         // control characters
    };
    for (const ChooserProgram& chooser : choosers) {
        auto bridge = Bridge({chooser});
        bridge->OpenCam("DonwLoadCardBack", "theme", "selectCardBack", 170, 258);
        WaitForChooser(*bridge);
        EXPECT_FALSE(bridge->PickPending());
        // The first argument is the script's path, whose number tells which case failed. `calls`
        // is not cleared between rounds, so a late callback from an earlier chooser would show
        // here too.
        EXPECT_TRUE(calls.empty()) << chooser.args[0];
        EXPECT_FALSE(std::filesystem::exists(Stored(GameJava::USER_CB))) << chooser.args[0];
    }
}

TEST_F(GameJavaTest, APictureDroppedOnTheWindowAnswersThePick) {
    auto bridge = Bridge({{"/nonexistent/chooser", {}}});
    std::filesystem::path dropped = temp.Path() / "d.png";
    platformtest::WritePicture(dropped, 64, 96);
    auto drop = [&](const std::filesystem::path& path) {
        SDL_Event event{};
        event.type = SDL_DROPFILE;
        // In SDL2 the file name of a drop event is heap memory to be released with SDL_free, so a
        // pointer into the path itself would not do.
        event.drop.file = SDL_strdup(path.c_str());
        events.Dispatch(event);
    };
    drop(dropped);  // nothing asked for yet: ignored
    EXPECT_TRUE(calls.empty());
    bridge->OpenCam("DonwLoadCardBack", "theme", "selectCardBack", 170, 258);
    // The toast is there without a frame having run: when no program can even be started, OpenCam
    // asks for a drop at once.
    EXPECT_EQ(toasts, (std::vector<std::string>{"把图片拖到窗口上"}));
    drop(dropped);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb"}));
    EXPECT_TRUE(std::filesystem::exists(Stored(GameJava::USER_CB)));
}

TEST_F(GameJavaTest, ADroppedFileNameStaysReadableForEveryListener) {
    auto bridge = Bridge({{"/nonexistent/chooser", {}}});
    std::vector<std::string> heard;
    events.Subscribe([&](const SDL_Event& event) {
        // Copies the name during delivery. If the bridge released it on hearing the event, this
        // would read freed memory.
        if (event.type == SDL_DROPFILE) heard.push_back(event.drop.file);
    });
    std::filesystem::path dropped = temp.Path() / "d.png";
    platformtest::WritePicture(dropped, 64, 96);
    bridge->OpenCam("DonwLoadCardBack", "theme", "selectCardBack", 170, 258);
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = SDL_strdup(dropped.c_str());
    events.Dispatch(event);  // the bridge hears it first, then the listener after it
    EXPECT_EQ(calls, (std::vector<std::string>{"cb"}));
    EXPECT_EQ(heard, (std::vector<std::string>{dropped.string()}));
}

TEST_F(GameJavaTest, ARefusedPictureShowsAToastAndWritesNothing) {
    auto bridge = Bridge({{"/nonexistent/chooser", {}}});
    std::filesystem::path big = temp.Path() / "big.png";
    std::filesystem::path text = temp.Path() / "notes.png";
    // Only the width is over the limit of 4096; the small height keeps the picture quick to write.
    platformtest::WritePicture(big, 5000, 4);
    // The name ends in .png but the content is text, so the refusal must come from the bytes.
    platformtest::WriteAll(text, "just some words");
    bridge->OpenCam("DonwLoadBackground", "theme", "selectGameBg", 1080, 1920);
    // Removes the request for a drop made by the first OpenCam. The second one's request stays,
    // which is why the expected list has it between the two refusals.
    toasts.clear();
    EXPECT_FALSE(bridge->AcceptPicture(big.string()));
    // The refusal has closed the pick, so the next file needs a new one.
    bridge->OpenCam("DonwLoadBackground", "theme", "selectGameBg", 1080, 1920);
    EXPECT_FALSE(bridge->AcceptPicture(text.string()));
    EXPECT_EQ(toasts, (std::vector<std::string>{"图片太大，请选择不超过4096×4096像素的图片。",
                                                "把图片拖到窗口上",
                                                "该文件不是可用的图片。"}));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(std::filesystem::exists(Stored(GameJava::USER_BG)));
    EXPECT_FALSE(bridge->AcceptPicture(big.string()));  // no pick in progress
}

TEST_F(GameJavaTest, SaveNamesMapToFixedFileNames) {
    EXPECT_EQ(GameJava::FileNameFor("selectGameBg"), "userdefined-background");
    EXPECT_EQ(GameJava::FileNameFor("selectCardBack"), "userdefined_backcard");
    EXPECT_EQ(GameJava::FileNameFor("avatar_2"), "avatar_2");
    // A save name becomes a file name in the data folder, so separators, a leading dot, spaces and
    // an empty name are turned down.
    for (const char* bad : {"", "../prefs.db", "a/b", ".hidden", "x y"}) EXPECT_FALSE(GameJava::FileNameFor(bad)) << bad;
    auto bridge = Bridge({});
    bridge->OpenCam("DonwLoadBackground", "theme", "../prefs.db", 1, 1);
    // The bad name stops the request before a pick is opened, so no drop is awaited either.
    EXPECT_FALSE(bridge->PickPending());
    EXPECT_TRUE(log.HasError("OpenCam: not a save name: ../prefs.db"));
}

}  // namespace
