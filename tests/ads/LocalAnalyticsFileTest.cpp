/*
 * Checks the event file: one JSON object a line, a size bound kept by moving the full file aside,
 * and a status that tells whether the folder can be used. Each test gets its own temporary folder
 * and reads the lines back from disk.
 */
#include "ads/LocalAnalyticsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"

namespace tripeaks {
namespace {

// Gives an empty list when the file cannot be opened.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalAnalyticsFileTest, EachEventIsOneJsonLineWithItsParametersInOrder) {
    testsupport::TempDir dir;
    LocalAnalyticsFile file(dir.Path());
    EXPECT_EQ(file.CheckAndFixDependencies(), "available");
    EXPECT_FALSE(std::filesystem::exists(file.Path())) << "no event, no file";

    file.LogEvent({"game-state-2", {{"para_7", "True"}, {"para_6", "Tripeaks"}}});
    // The line break in the name must be escaped or the event would take two lines. The value is
    // not valid UTF-8, which nlohmann's dump refuses with an exception by default, so the writer
    // has to deal with it.
    file.LogEvent({"quote\"and\nline", {{"bad", std::string("\xff\xfe", 2)}}});
    const std::vector<std::string> lines = Lines(file.Path());
    ASSERT_EQ(lines.size(), 2u);
    // para_7 comes before para_6 as logged; a plain nlohmann::json object would sort the keys.
    EXPECT_EQ(lines[0], R"({"event":"game-state-2","params":{"para_7":"True","para_6":"Tripeaks"}})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "quote\"and\nline");
}

TEST(LocalAnalyticsFileTest, TheFileStaysBelowItsBoundByRotating) {
    testsupport::TempDir dir;
    LocalAnalyticsFile file(dir.Path(), 400);
    // A line takes about 43 bytes, so 100 events make over 4000 and the 400-byte file has to
    // rotate several times.
    for (int i = 0; i < 100; ++i) file.LogEvent({"event" + std::to_string(i), {{"para_1", "x"}}});
    EXPECT_LE(std::filesystem::file_size(file.Path()), 400u);
    std::filesystem::path old = file.Path();
    // Appends to the file name itself; `/=` would make it a folder entry.
    old += ".1";
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_LE(std::filesystem::file_size(old), 400u);
    const std::vector<std::string> lines = Lines(file.Path());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["event"], "event99");
    // Each line must parse alone, so rotating never cuts an event in two.
    for (const std::string& line : Lines(old)) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST(LocalAnalyticsFileTest, AMissingFolderIsNotAvailable) {
    LocalAnalyticsFile file("/nonexistent/tripeaks-analytics");
    EXPECT_NE(file.CheckAndFixDependencies(), "available");
}

}  // namespace
}  // namespace tripeaks
