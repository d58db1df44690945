#pragma once
// A headless display on a test engine, with helpers to build interface nodes and to
// press the pointer through the real input path (events into the event pump).

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/Display.h"
#include "engine/app/EventPump.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace testsupport {

class UiTestScene : public EngineFixture {
protected:
    static constexpr int Width = 400;
    static constexpr int Height = 600;

    engine::EventPump pump{engine};
    // Fonts from the system folders only, so tests see the full faces.
    std::unique_ptr<engine::Display> display =
        std::make_unique<engine::Display>(engine, &pump, nullptr, Width, Height, std::filesystem::path{});

    void TearDown() override {
        display.reset();
        EngineFixture::TearDown();
    }

    // A child with an untextured image: position in the parent's units (from its pivot),
    // size and colour.
    engine::Node* Box(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                      engine::Color color = {1, 1, 1, 1}) {
        engine::Node* node = parent.AddChild(name);
        node->SetAnchoredPosition(position);
        node->SetSize(size);
        node->AddComponent<engine::Image>()->SetColor(color);
        return node;
    }

    void Mouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(x);
            e.motion.y = static_cast<Sint32>(y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(x);
            e.button.y = static_cast<Sint32>(y);
        }
        pump.Dispatch(e);
    }
    // Press and release at a screen point, one frame each.
    void Tap(float x, float y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
    }
    // Screen pixels of a point given in root units (y up from the screen centre).
    static engine::Vec2 ScreenOf(engine::Vec2 root) { return {Width / 2.f + root.x, Height / 2.f - root.y}; }
};

}  // namespace testsupport
