/*
 * Reads files in two ways: at once through AssetFiles, and over frames through FileRequestQueue,
 * which the engine drives. Both report a status with either the bytes or an error text. A queued
 * request stays open until a later frame runs its read step, so these tests make the request, run
 * frames, and look at the result after that. Destroying the queue also completes what is pending,
 * with an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/core/Routine.h"
#include "support/EngineFixture.h"

using engine::AssetFiles;
using engine::FileRequest;
using engine::FileResult;
using engine::FileStatus;

namespace {

class ContentFilesTest : public contenttest::ContentFixture {};

// The file exists, so a lenient reader would find it under names such as Board//deals.txt or
// ./Board/deals.txt. Those must be refused by their form, even though they would not leave the
// folder.
TEST_F(ContentFilesTest, NamesThatLeaveTheFolderAreRefused) {
    Write("Board/deals.txt", "1 2 3");
    AssetFiles files(Root());
    for (const char* bad : {"", "/etc/passwd", "../secret", "Board/../../x", "Board\\deals.txt", "Board//deals.txt",
                            "./Board/deals.txt", "Board/."}) {
        FileResult result = files.Read(bad);
        EXPECT_EQ(result.status, FileStatus::BadName) << bad;
        EXPECT_FALSE(files.Resolve(bad)) << bad;
    }
    EXPECT_EQ(files.Read("Board/deals.txt").bytes, "1 2 3");
}

TEST_F(ContentFilesTest, MissingAndUnreadableFilesAreToldApart) {
    Write("Board/deals.txt", "x");
    AssetFiles files(Root());
    FileResult missing = files.Read("Board/none.txt");
    EXPECT_EQ(missing.status, FileStatus::Missing);
    EXPECT_EQ(missing.error, "Asset not found: Board/none.txt");
    // The folder is there but is no file, so it counts as unreadable and not as missing.
    FileResult folder = files.Read("Board");
    EXPECT_EQ(folder.status, FileStatus::Unreadable);
    EXPECT_EQ(folder.error, "Asset unreadable: Board");
    EXPECT_TRUE(files.Exists("Board/deals.txt"));
    EXPECT_FALSE(files.Exists("Board/none.txt"));
}

// Success is told by Ok, never by the bytes being non-empty.
TEST_F(ContentFilesTest, AnEmptyFileIsReadAsEmpty) {
    Write("Board/empty.txt", "");
    FileResult result = AssetFiles(Root()).Read("Board/empty.txt");
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.bytes, "");
}

class FileRequestTest : public testsupport::EngineFixture {
protected:
    // The base class brings the engine here, so the assets folder comes as a member.
    contenttest::AssetsWriter assets;
};

TEST_F(FileRequestTest, ARequestCompletesOnALaterFrameAndARoutineGetsTheBytes) {
    assets.Write("Language/English.json", "{}");
    AssetFiles files(assets.Root());
    engine::FileRequestQueue queue(engine);
    std::vector<std::string> seen;
    // The coroutine reaches its captures through this lambda object, which therefore has to stay
    // alive until the routine has finished.
    auto load = [&]() -> engine::Routine {
        FileRequest request = queue.LoadAsset(files, "Language/English.json");
        seen.push_back("asked@" + std::to_string(engine.GetTime().FrameCount()));
        FileResult result = co_await request;
        seen.push_back(result.bytes + "@" + std::to_string(engine.GetTime().FrameCount()));
    };
    // Brings the frame count to 1. The routine then runs up to its co_await within StartRoutine,
    // giving asked@1, and gets its bytes in the next frame, giving {}@2.
    Frames(1);
    engine.StartRoutine(load());
    FileRequest direct = queue.Load((assets.Root() / "Language/English.json").string());
    EXPECT_FALSE(direct.IsDone());
    Frames(1);
    EXPECT_TRUE(direct.IsDone());
    EXPECT_EQ(direct.Result().bytes, "{}");
    EXPECT_EQ(seen, (std::vector<std::string>{"asked@1", "{}@2"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(FileRequestTest, RequestsMadeDuringAFrameWaitForTheNextOne) {
    assets.Write("a.txt", "a");
    engine::FileRequestQueue queue(engine);
    FileRequest request;
    // Made in the update phase, after this frame's read step.
    engine.AddHook(engine::FramePhase::Update, [&] {
        // The hook runs every frame; without the Valid check the second frame would replace the
        // request with a new one that is not done yet.
        if (!request.Valid()) request = queue.Load("file://" + (assets.Root() / "a.txt").string());
    });
    Frames(1);
    EXPECT_FALSE(request.IsDone());
    Frames(1);
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result().bytes, "a");
}

TEST_F(FileRequestTest, AMissingFileCompletesWithAClearError) {
    engine::FileRequestQueue queue(engine);
    AssetFiles files(assets.Root());
    FileRequest missing = queue.LoadAsset(files, "Board/none.json");
    FileRequest badName = queue.LoadAsset(files, "../outside");
    FileRequest url = queue.Load("file://" + (assets.Root() / "gone.png").string());
    Frames(1);
    ASSERT_TRUE(missing.IsDone() && badName.IsDone() && url.IsDone());
    EXPECT_EQ(missing.Result().status, FileStatus::Missing);
    EXPECT_EQ(missing.Result().error, "File not found: Board/none.json");
    EXPECT_EQ(badName.Result().status, FileStatus::BadName);
    EXPECT_EQ(badName.Result().error, "Not a file name: \"../outside\"");
    EXPECT_EQ(url.Result().error, "File not found: file://" + (assets.Root() / "gone.png").string());
}

TEST_F(FileRequestTest, PendingRequestsEndWithAnErrorWhenTheQueueGoes) {
    // Held by pointer so that it can be destroyed while the engine and the waiting routine live
    // on.
    auto queue = std::make_unique<engine::FileRequestQueue>(engine);
    FileRequest request = queue->Load("/nowhere");
    bool resumed = false;
    auto wait = [&]() -> engine::Routine {
        FileResult result = co_await request;
        // Becomes true only if the routine wakes up and also receives the error status.
        resumed = result.status == FileStatus::Unreadable;
    };
    engine.StartRoutine(wait());
    // No frame has run since the request was made, so it is still pending when the queue goes.
    queue.reset();
    Frames(1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(request.Result().error, "File request cancelled: /nowhere");
}

}  // namespace
