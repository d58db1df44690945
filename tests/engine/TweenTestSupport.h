#pragma once
// Shared pieces of the tween tests: an engine fixture with a few nodes and a plain
// graphic to fade.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace tweentest {

// A graphic that draws nothing: enough to fade and tint.
class Swatch : public engine::Graphic {
public:
    void Draw(engine::DrawContext&) override {}
};

class TweenFixture : public testsupport::EngineFixture {
protected:
    engine::Node& node = *Root().AddChild("node");
    engine::TweenManager& manager = engine::TweenManager::Instance();
    double Now() { return engine.GetTime().TimeSinceStart(); }
    std::int64_t Frame() { return engine.GetTime().FrameCount(); }
};

}  // namespace tweentest
