#pragma once
// Tests that read what the build makes (the content pipeline's folders, the game binary,
// the content tools). A build configured with the tools makes all of it, so there a
// missing file fails the test: CI never passes such a test by skipping it. Without the
// tools (TRIPEAKS_TOOLS off) the test is skipped.

#include <gtest/gtest.h>

#include <filesystem>

#ifndef TRIPEAKS_CONTENT_BUILT
#define TRIPEAKS_CONTENT_BUILT 0
#endif

// Use at the top of a test body or SetUp(): fails or skips when `built` does not exist.
#define TRIPEAKS_REQUIRE_BUILT(built)                                                         \
    do {                                                                                      \
        const std::filesystem::path required_{built};                                         \
        if (!std::filesystem::exists(required_)) {                                            \
            if (TRIPEAKS_CONTENT_BUILT) GTEST_FAIL() << required_ << " was not built";        \
            GTEST_SKIP() << required_ << " is not built (the tools are off in this build)";  \
        }                                                                                     \
    } while (0)
