#pragma once
// What the game flow asks of the panel manager beyond what the game core asks: set-up
// at start, the background, opening and closing panels by kind, the win screen, the
// quit question and what the back key needs to know of the top panel. The panel
// manager answers it through UIFlowBridge.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/IGamePanels.h"

namespace tripeaks {

class IFlowPanels : public IGamePanels {
public:
    // Once, from the start-up routine, before any panel is opened.
    virtual void Init() = 0;
    // Shows background `index` of the theme resources behind the table.
    virtual void SetBackground(int index) = 0;
    // Opens the panel of `kind` ("noviceguide", "newthemtip", "themtip", ...) on top.
    virtual void OpenPanel(std::string_view kind) = 0;
    // Creates the panel of `kind` without opening it (first use creates and keeps it).
    virtual void GetPanel(std::string_view kind) = 0;
    // The kind of the top open panel; empty when none is open.
    virtual std::string TopPanel() const = 0;
    // The kinds of the open panels, bottom first.
    virtual std::vector<std::string> OpenPanels() const = 0;
    // Closes the top panel (with its animation).
    virtual void CloseTop() = 0;
    // Plays the win-screen entrance and opens the results.
    virtual void WinAni() = 0;
    // The win panel is told the layout's best score before this game.
    virtual void SetHightScore(int score) = 0;
    // The win panel is told the won game's time (whole seconds), moves and final score.
    virtual void SetWinResults(int seconds, int moves, int score) = 0;
    // The win panel's continue button, the coin panel's button.
    virtual void WinContinue() = 0;
    virtual void GetCoinClick() = 0;
    // The daily-challenge screen exists and takes touches; closes it.
    virtual bool DailyShowing() const = 0;
    virtual void CloseDaily() = 0;
    // The beginner's guide: page count and the page shown (0-based).
    virtual int GuideLength() const = 0;
    virtual int GuideIndex() const = 0;
    // Opens the confirm panel with the question `text` makes (asked again at every
    // language change, so the question follows it); `yes` runs when the player confirms.
    virtual void OpenConfirm(std::function<std::string()> text, std::function<void()> yes) = 0;
};

}  // namespace tripeaks
