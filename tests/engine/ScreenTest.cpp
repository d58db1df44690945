/*
 * Drives a Screen that has no window through direct calls and hand-made SDL events, and checks its
 * size, orientation and fullscreen flag. A listener collects the announced sizes, which shows
 * which calls counted as a change.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "engine/app/Screen.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(ScreenTest, OrientationFollowsTheShapeAndResizesAreAnnounced) {
    Screen screen(nullptr, 540, 960);
    std::vector<std::pair<int, int>> sizes;
    screen.OnResized().AddListener([&](int w, int h) { sizes.emplace_back(w, h); });
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
    screen.SetOrientation(ScreenOrientation::Landscape);
    EXPECT_EQ(screen.Width(), 960);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Landscape);
    screen.SetOrientation(ScreenOrientation::Landscape);  // already: nothing happens
    screen.Resize(800, 800);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Landscape) << "a square counts as landscape";
    screen.Resize(0, 100);  // not a size: ignored
    // Turning 540x960 to landscape swaps the sides and announces 960x540; the repeated call and
    // the zero width leave no entry.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{960, 540}, {800, 800}}));
}

TEST(ScreenTest, WindowEventsResizeAndF11TogglesFullscreen) {
    Screen screen(nullptr, 540, 960);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // SDL puts the new width in data1 and the new height in data2 for this event.
    e.window.data1 = 1200;
    e.window.data2 = 700;
    screen.HandleEvent(e);
    EXPECT_EQ(screen.Width(), 1200);
    EXPECT_EQ(screen.Height(), 700);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    screen.HandleEvent(key);
    EXPECT_TRUE(screen.Fullscreen());
    screen.HandleEvent(key);
    EXPECT_FALSE(screen.Fullscreen());
    EXPECT_EQ(Screen::Instance(), &screen);
}

}  // namespace
