#pragma once
// A test engine with an in-memory store, stepped with a fixed 1/60 s frame.

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Engine.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    // Torn down before the derived fixture's members, which components may point at.
    std::unique_ptr<engine::Engine> owner = std::make_unique<engine::Engine>();
    engine::Engine& engine = *owner;

    void TearDown() override { owner.reset(); }

    void Frames(int count, float seconds = Step) {
        for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }
    engine::Node& Root() { return engine.GetScene().Root(); }
};

}  // namespace testsupport
