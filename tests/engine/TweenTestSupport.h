#pragma once
// Shared pieces of the tween tests: an engine fixture with a node to animate.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace tweentest {

class TweenFixture : public testsupport::EngineFixture {
protected:
    engine::Node& node = *Root().AddChild("node");
    engine::TweenManager& manager = engine::TweenManager::Instance();
    double Now() { return engine.GetTime().TimeSinceStart(); }
    std::int64_t Frame() { return engine.GetTime().FrameCount(); }
};

}  // namespace tweentest
