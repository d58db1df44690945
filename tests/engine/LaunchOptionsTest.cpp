/*
 * Runs the command line parser on argument lists and checks the options it returns or the exact
 * error text it writes. A successful parse yields an options object and a refused one yields
 * nothing, with the reason in the caller's error string. Besides syntax, the parser checks
 * combinations of options and looks at the assets folder on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace {

using engine::ParseLaunchOptions;

TEST(LaunchOptionsTest, ReadsEveryKindOfOption) {
    std::string error;
    // The headless flag is needed here because a frame count is refused without it.
    auto options = ParseLaunchOptions({"--headless", "--size", "1920x1080", "--frames", "120", "--seed", "7",
                                       "--data-dir", "/tmp/d", "--lang", "zh-TW", "--layout-test", "2", "--gallery"},
                                      error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->width, 1920);
    EXPECT_EQ(options->height, 1080);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->lang, "zh-TW");
    // These two options have no field of their own: they are looked up by name, a value through
    // Extra and a bare switch through HasFlag.
    EXPECT_EQ(options->Extra("--layout-test"), "2");
    EXPECT_TRUE(options->HasFlag("--gallery"));
    EXPECT_FALSE(options->HasFlag("--board-tool"));
}

TEST(LaunchOptionsTest, DefaultsToAPortraitWindow) {
    std::string error;
    auto options = ParseLaunchOptions({}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->width, 540);
    EXPECT_EQ(options->height, 960);
    EXPECT_FALSE(options->headless);
}

TEST(LaunchOptionsTest, MalformedCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A size of 10x10 has the right form but is still refused, with the same message as a missing
    // height. The seed 99999999999 is all digits but exceeds 4294967295, the largest 32-bit
    // unsigned value.
    const Case cases[] = {
        {{"--size", "1080"}, "Option --size needs WIDTHxHEIGHT, for example 1080x1920, not \"1080\""},
        {{"--size", "10x10"}, "Option --size needs WIDTHxHEIGHT, for example 1080x1920, not \"10x10\""},
        {{"--frames", "-3"}, "Option --frames needs a whole number of frames, not \"-3\""},
        {{"--frames", "12abc"}, "Option --frames needs a whole number of frames, not \"12abc\""},
        {{"--seed", "99999999999"}, "Option --seed needs a whole number from 0 to 4294967295, not \"99999999999\""},
        {{"--data-dir"}, "Option --data-dir needs a value"},
        {{"--fly"}, "Unknown option \"--fly\" (see --help)"},
        // Well formed but of no use as given.
        {{"--frames", "10"}, "Option --frames needs --headless (a window runs until it is closed)"},
        {{"--headless", "--assets", "/nonexistent"},
         "Option --assets needs the game's assets folder (one holding Bundle/), not \"/nonexistent\""},
        {{"--assets", TRIPEAKS_SOURCE_DIR "/src"},
         "Option --assets needs the game's assets folder (one holding Bundle/), not \"" TRIPEAKS_SOURCE_DIR "/src\""},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps one case's message from satisfying the next.
        std::string error;
        // The failure message reads the first argument, so a case must have at least one.
        EXPECT_FALSE(ParseLaunchOptions(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(LaunchOptionsTest, TakesTheBuiltAssetsFolderAndAnEmptyLanguageAsGiven) {
    std::string error;
    // The assets folder must already exist in the build directory when this runs, since a folder
    // without Bundle/ is refused.
    auto options = ParseLaunchOptions({"--assets", TRIPEAKS_BINARY_DIR "/assets", "--lang", ""}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->assetsDir, TRIPEAKS_BINARY_DIR "/assets");
    // The separate flag tells an empty language given on the command line from none given at all,
    // which the string alone could not.
    EXPECT_TRUE(options->langGiven);  // the game refuses the empty code with its own line
    EXPECT_FALSE(ParseLaunchOptions({}, error)->langGiven);
}

}  // namespace
