/*
 * Feeds hand-made SDL events straight into the pump and checks their effect on the engine: window
 * events pause and resume it, and a quit event sets its quit request while still reaching
 * subscribers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/EventPump.h"
#include "support/EngineFixture.h"

namespace {

class EventPumpTest : public testsupport::EngineFixture {
protected:
    engine::EventPump pump{engine};

    void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        pump.Dispatch(event);
    }
};

TEST_F(EventPumpTest, MinimisedOrUnfocusedWindowPausesUntilBothAreBack) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(engine.Paused());
    Window(SDL_WINDOWEVENT_MINIMIZED);
    // Lost focus and minimising are tracked separately, so regaining focus clears just one of the
    // two reasons to pause.
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(engine.Paused());  // still minimised
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine.Paused());
}

TEST_F(EventPumpTest, QuitEventRequestsQuitAndListenersHearEveryEvent) {
    int heard = 0;
    pump.Subscribe([&](const SDL_Event&) { ++heard; });
    SDL_Event event{};
    event.type = SDL_QUIT;
    pump.Dispatch(event);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(heard, 1);
}

}  // namespace
