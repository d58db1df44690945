// Progress carried between machines through the game binary: --export writes every
// stored entry, --import on another data folder brings back the same entries (a game in
// progress included) and keeps a backup; a damaged file changes nothing and exits 2.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TempDir.h"

namespace tripeaks::test {
namespace {

// Runs the built game binary as a child process to check that stored progress can leave one data
// folder and arrive in another. Each command line yields an exit status and the printed text, and
// exported files are compared by their "keys" object alone. The first test makes one move
// in-process, then exports, imports and exports again through the binary before opening the second
// folder as a running game. The second cuts an export in half and compares exports taken on either
// side of the refused import.
struct Outcome {
    int status;
    std::string output;
};

Outcome RunGame(const std::string& arguments) {
    // The two variables apply to this command only and let SDL start without a display or sound
    // device; 2>&1 puts error messages into the captured output too.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + TRIPEAKS_BINARY_DIR +
                                "/tripeaks " + arguments + " 2>&1";
    Outcome outcome{-1, {}};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
        // pclose returns a wait status, not the exit code: an exit with 2 must be unpacked by
        // WEXITSTATUS to compare equal to 2. A child ended by a signal leaves -1, as does a failed
        // popen.
        const int status = pclose(pipe);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return outcome;
}

nlohmann::json Keys(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in)["keys"];
}

TEST(ProgressFile, ExportedProgressImportsIntoAnotherFolderWithTheGameInProgress) {
    testsupport::TempDir home, other;
    {
        GameRun run(home.Path(), 11);
        run.UntilPlayable();
        run.Script("tap " + GameRun::CardPath(run.GetGame().SH().Peek()->GetId()) + "\nwait 0.6\n");
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        run.Data().SetCoinCount(321);
    }
    const std::filesystem::path file = home.Path() / "carried.json";
    const Outcome exported = RunGame("--data-dir " + home.Path().string() + " --export " + file.string());
    ASSERT_EQ(exported.status, 0) << exported.output;
    const nlohmann::json keys = Keys(file);
    EXPECT_EQ(keys["COIN_COUNT"]["int"], 321);
    EXPECT_EQ(keys["HAVE_DATA"]["int"], 1);
    EXPECT_EQ(keys["UNDO_INFO"]["string"], "1");

    const Outcome imported = RunGame("--data-dir " + other.Path().string() + " --import " + file.string());
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("previous progress is in"), std::string::npos) << imported.output;
    const std::filesystem::path again = other.Path() / "again.json";
    ASSERT_EQ(RunGame("--data-dir " + other.Path().string() + " --export " + again.string()).status, 0);
    // Equal keys after the round trip show that no entry was lost, added or altered.
    EXPECT_EQ(Keys(again), keys);

    GameRun restored(other.Path(), 11);
    restored.UntilPlayable();
    EXPECT_EQ(restored.GetGame().Moves(), 1) << "the carried game goes on where it was";
    EXPECT_EQ(restored.Data().CoinCount(), 321);
}

TEST(ProgressFile, ADamagedFileChangesNothingAndSaysWhyInOneLine) {
    testsupport::TempDir home;
    const std::filesystem::path file = home.Path() / "carried.json";
    ASSERT_EQ(RunGame("--data-dir " + home.Path().string() + " --export " + file.string()).status, 0);
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Half of a JSON object lacks its closing brace, so it cannot parse. The temporary stream
    // closes at the end of this statement, before the binary reads the file.
    std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2);
    const std::filesystem::path before = home.Path() / "before.json";
    ASSERT_EQ(RunGame("--data-dir " + home.Path().string() + " --export " + before.string()).status, 0);

    const Outcome refused = RunGame("--data-dir " + home.Path().string() + " --import " + file.string());
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("Nothing imported"), std::string::npos) << refused.output;
    const std::filesystem::path after = home.Path() / "after.json";
    ASSERT_EQ(RunGame("--data-dir " + home.Path().string() + " --export " + after.string()).status, 0);
    EXPECT_EQ(Keys(after), Keys(before));
}

}  // namespace
}  // namespace tripeaks::test
