/*
 * Runs the tool's view inside a headless application. The extra launch option decides whether
 * FromOptions builds the viewer or the solving tool, key events are handed straight to the event
 * pump, and the captured log is where the results are read. An application that is ready does not
 * imply a view that is ready, so both are checked.
 */
#include "deals/tool/BoardToolView.h"

#include <SDL.h>

#include <fstream>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "deals/Board.h"
#include "deals/tool/BoardInfos.h"
#include "engine/app/Application.h"
#include "engine/app/EventPump.h"
#include "engine/app/LaunchOptions.h"

namespace tripeaks::Pelorin::Tool {
namespace {

// The data folder lies in the temporary folder, so each test's dir is declared before its app and
// outlives it.
engine::LaunchOptions Headless(const testsupport::TempDir& dir, std::pair<std::string, std::string> extra) {
    engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
    options.assetsDir = std::string(TRIPEAKS_BINARY_DIR) + "/assets";
    options.extra.push_back(std::move(extra));
    return options;
}

// Dispatch bypasses the SDL queue, so the key has been handled when this returns and no frame is
// needed.
void Press(engine::Application& app, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    app.Events().Dispatch(event);
}

TEST(BoardToolView, ViewerShowsTheLineOfTheTypedEntry) {
    testsupport::TempDir dir;
    BoardInfos infos;
    BoardInfo info;
    info.layout = 2;
    info.board = Board::GetRandomBoard(1);
    for (int i = 0; i < 13; ++i) {
        // The deal is the same in all 13 entries; only the line tells them apart. Entry 12 holds
        // card 12, which prints as ♣13.
        info.actions = {i};
        infos.board2.push_back(info);
    }
    const auto file = dir.Path() / "infos.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the view reads it.
    std::ofstream(file) << infos.ToJson();

    testsupport::LogCapture log;
    engine::Application app(Headless(dir, {"--board-viewer", file.string()}));
    ASSERT_TRUE(app.Ready());
    auto view = BoardToolView::FromOptions(app);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Ready());
    // Index 12 (typed over the shown 0), Tab, layout 2, Enter.
    Press(app, SDLK_BACKSPACE);
    Press(app, SDLK_1);
    Press(app, SDLK_2);
    Press(app, SDLK_TAB);
    Press(app, SDLK_BACKSPACE);
    Press(app, SDLK_2);
    Press(app, SDLK_RETURN);
    EXPECT_TRUE(log.HasInfo("♣13\n"));
    // A layout of 9 is clamped to 3, whose list is empty.
    Press(app, SDLK_BACKSPACE);
    Press(app, SDLK_9);
    Press(app, SDLK_RETURN);
    // Enter leaves the layout field active, so Backspace and 9 change the layout without a Tab and
    // the index is still 12.
    EXPECT_TRUE(log.HasError("BoardToolGame index erro: 3 12"));
}

TEST(BoardToolView, ViewerWithoutItsFileIsNotReady) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::Application app(Headless(dir, {"--board-viewer", (dir.Path() / "none.json").string()}));
    ASSERT_TRUE(app.Ready());
    auto view = BoardToolView::FromOptions(app);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Ready());
    // The log was captured before the application started, so this one error covers the start as
    // well as the unreadable file.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(BoardToolView, ToolSolvesTheExampleAndAnswersTheDKey) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::Application app(Headless(dir, {"--board-tool", ""}));
    ASSERT_TRUE(app.Ready());
    auto view = BoardToolView::FromOptions(app);
    ASSERT_TRUE(view && view->Ready());
    // Engine frames drive the search here. The loop stops at the first logged line, or after 120
    // frames, which is 2 s of engine time.
    for (int i = 0; i < 120 && log.Infos().empty(); ++i) app.GetEngine().RunFrame(1.0f / 60.0f);
    ASSERT_FALSE(log.Infos().empty());
    EXPECT_EQ(log.Infos().back().substr(0, 5), "♠6\n");
    Press(app, SDLK_d);  // no collected deal yet
    EXPECT_TRUE(log.HasError("BoardTool index erro: 0"));
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
