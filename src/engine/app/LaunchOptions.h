#pragma once
// The command line of the game binary, shared by players, tests and tools.

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    int width = 540;
    int height = 960;
    std::string dataDir;       // empty: the platform's per-user folder
    std::string assetsDir;     // empty: "assets" beside the executable
    bool headless = false;
    std::optional<int> frames;  // headless: how many fixed steps to run
    std::string script;
    std::string screenshot;
    bool autoplay = false;
    std::string lang;
    bool langGiven = false;  // --lang was on the command line (even empty)
    std::optional<unsigned> seed;
    bool help = false;
    bool version = false;
    // Options the game layers read themselves (developer views, settings).
    std::vector<std::pair<std::string, std::string>> extra;

    // The value of a game-level option, e.g. Extra("--layout-test").
    std::optional<std::string> Extra(const std::string& name) const;
    bool HasFlag(const std::string& name) const;
};

// Parses argv. On a malformed command line returns nothing and sets `error` to one
// line naming the problem.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error);

// The option list printed by --help.
std::string LaunchOptionsHelp();

}  // namespace engine
