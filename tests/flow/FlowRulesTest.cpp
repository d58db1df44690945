// The flow's own rules that need no scene: the win bonus, the months a saved daily game
// may be continued in, the desktop key map and the desktop reminder record.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include <SDL.h>

#include "TempDir.h"
#include "flow/DesktopKeys.h"
#include "flow/FlowDaily.h"
#include "flow/GameWinState.h"
#include "flow/ReminderNotice.h"

namespace tripeaks {
namespace {

TEST(WinBonus, FollowsTheTimeAndTheStockLeft) {
    struct Case {
        int seconds, stock, bonus;
    };
    const Case cases[] = {
        {0, 0, 0},            // no time bonus after 0 whole seconds
        {0, 3, 200},          // 3 x 50 + 50
        {1, 0, 500000},
        {7, 0, 71428},        // whole division
        {120, 1, 4166 + 100},
        {600000, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameWinState::Bonus(c.seconds, c.stock), c.bonus) << c.seconds << " s, " << c.stock << " left";
}

// Local noon of a calendar day, so the local date is that day in every time zone.
std::chrono::system_clock::time_point Noon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

TEST(DailyRange, ASavedDayIsContinuedOnlyInTheOfferedMonths) {
    // Day 0 is 1 June 2017; day 1310 is 1 January 2021.
    EXPECT_EQ(FlowDaily::MonthOfDay(0), 2017 * 12 + 6);
    EXPECT_EQ(FlowDaily::MonthOfDay(1309), 2020 * 12 + 12);
    EXPECT_EQ(FlowDaily::MonthOfDay(1310), 2021 * 12 + 1);
    const auto today = Noon(2021, 1, 15);
    struct Case {
        int day, wonDays, first, late;
        bool offered;
        const char* why;
    };
    const Case cases[] = {
        {1310, 0, 0, 0, true, "1 January 2021: this month"},
        {1279, 0, 0, 0, true, "1 December 2020: the month before, across the year"},
        {1278, 0, 0, 0, false, "30 November 2020: two months back"},
        {1278, 3, 1200, 1300, true, "won days reach back to September 2020"},
        {1100, 3, 1200, 1300, false, "June 2020: before the first won day's month"},
        {1341, 0, 0, 0, false, "1 February 2021: after this month"},
        {1341, 2, 1300, 1341, true, "a won day in February 2021 stretches the end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlowDaily::DayOffered(c.day, c.wonDays, c.first, c.late, today), c.offered) << c.why;
}

SDL_KeyboardEvent Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.keysym.sym = sym;
    key.keysym.mod = mod;
    key.repeat = repeat;
    return key;
}

TEST(DesktopKeyMap, MapsTheUsualSolitaireKeys) {
    using A = DesktopKeys::Action;
    struct Case {
        SDL_KeyboardEvent key;
        A action;
    };
    const Case cases[] = {
        {Key(SDLK_z, KMOD_LCTRL), A::Undo}, {Key(SDLK_z), A::None},          {Key(SDLK_u), A::Undo},
        {Key(SDLK_u, KMOD_LCTRL), A::None}, {Key(SDLK_h), A::Hint},          {Key(SDLK_SPACE), A::Activate},
        {Key(SDLK_d), A::Draw},             {Key(SDLK_n, KMOD_RCTRL), A::NewGame}, {Key(SDLK_n), A::None},
        {Key(SDLK_F1), A::Rules},           {Key(SDLK_q, KMOD_LCTRL), A::Quit},   {Key(SDLK_q), A::None},
        {Key(SDLK_RETURN), A::Activate},    {Key(SDLK_KP_ENTER), A::Activate},     {Key(SDLK_RETURN, KMOD_LSHIFT), A::Activate},
        {Key(SDLK_LEFT), A::Left},          {Key(SDLK_RIGHT, KMOD_LSHIFT), A::Right}, {Key(SDLK_UP), A::Up},
        {Key(SDLK_DOWN), A::Down},          {Key(SDLK_LEFT, KMOD_LCTRL), A::None},
        {Key(SDLK_TAB), A::Next},           {Key(SDLK_TAB, KMOD_RSHIFT), A::Previous}, {Key(SDLK_TAB, KMOD_LALT), A::None},
        {Key(SDLK_SPACE, KMOD_NONE, 1), A::None},  // a held key does not repeat the draw
        {Key(SDLK_RIGHT, KMOD_NONE, 1), A::None},  // nor the focus's step
        {Key(SDLK_F11), A::None},                  // fullscreen belongs to the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopKeys::ActionOf(c.key), c.action) << SDL_GetKeyName(c.key.keysym.sym) << " mod " << c.key.keysym.mod;
}

TEST(Reminder, IsRecordedFiveDaysAheadAndCancelled) {
    testsupport::TempDir dir;
    ReminderNotice reminder(dir.Path());
    const auto now = Noon(2024, 3, 1);
    reminder.Schedule(42, std::chrono::hours(24 * 5), now, "Tripeaks", "Tap me", "Come back");
    std::ifstream in(reminder.File());
    ASSERT_TRUE(in.good());
    const nlohmann::json record = nlohmann::json::parse(in);
    EXPECT_EQ(record["id"], 42);
    EXPECT_EQ(record["due"], "2024 3 6 12 0 0");
    EXPECT_EQ(record["message"], "Tap me");
    EXPECT_EQ(record["ticker"], "Come back");
    // A second schedule replaces the first.
    reminder.Schedule(7, std::chrono::hours(1), now, "Tripeaks", "Again", "Again");
    std::ifstream again(reminder.File());
    EXPECT_EQ(nlohmann::json::parse(again)["id"], 7);
    reminder.CancelAll();
    EXPECT_FALSE(std::filesystem::exists(reminder.File()));
    reminder.CancelAll();  // nothing left to cancel: no error
}

}  // namespace
}  // namespace tripeaks
