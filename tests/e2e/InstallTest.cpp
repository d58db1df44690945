// The installed layout: `cmake --install` into a temporary prefix, then the game started
// from the prefix's bin/ finds its assets in share/tripeaks/assets and plays a game to
// its end headless, with no error line.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "TempDir.h"

namespace tripeaks::test {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

TEST(Install, TheInstalledGameFindsItsAssetsAndPlaysAGame) {
    testsupport::TempDir dir;
    const std::filesystem::path prefix = dir.Path() / "prefix";
    const std::string install = "cmake --install \"" + std::string(TRIPEAKS_BINARY_DIR) + "\" --prefix \"" +
                                prefix.string() + "\" >\"" + (dir.Path() / "install.txt").string() + "\" 2>&1";
    ASSERT_EQ(Status(std::system(install.c_str())), 0) << Read(dir.Path() / "install.txt");
    ASSERT_TRUE(std::filesystem::is_directory(prefix / "share" / "tripeaks" / "assets" / "Bundle"));
    ASSERT_FALSE(std::filesystem::exists(prefix / "bin" / "assets"));

    // Started from elsewhere, so nothing beside the working folder can stand in.
    auto run = [&dir](const std::filesystem::path& binary, const std::string& args, const std::string& name) {
        const std::filesystem::path out = dir.Path() / (name + ".out"), err = dir.Path() / (name + ".err");
        const std::string command = "cd \"" + dir.Path().string() + "\" && \"" + binary.string() + "\" --headless " +
                                    args + " --seed 7 --data-dir \"" + (dir.Path() / name).string() + "\" >\"" +
                                    out.string() + "\" 2>\"" + err.string() + "\"";
        const int status = Status(std::system(command.c_str()));
        std::string errors;
        std::istringstream lines(Read(err));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[error]", 0) == 0) errors += line + "\n";
        return std::tuple{status, Read(out), errors};
    };
    const auto [status, out, errors] = run(prefix / "bin" / "tripeaks", "--autoplay", "installed");
    EXPECT_EQ(status, 0) << errors;
    EXPECT_EQ(out.rfind("won ", 0), 0u) << out << errors;
    // Start-up from the prefix logs nothing the build tree's own start-up does not.
    const auto [installedStatus, installedOut, installedErrors] =
        run(prefix / "bin" / "tripeaks", "--frames 120", "installed-start");
    const auto [treeStatus, treeOut, treeErrors] =
        run(std::filesystem::path(TRIPEAKS_BINARY_DIR) / "tripeaks", "--frames 120", "tree-start");
    EXPECT_EQ(installedStatus, 0);
    EXPECT_EQ(treeStatus, 0);
    EXPECT_EQ(installedErrors, treeErrors);
}

}  // namespace
}  // namespace tripeaks::test
