#pragma once
// The new-game choice: a winnable deal, a random deal, the current deal again, or the
// daily challenge (shown once the daily screen exists). A game with progress to lose
// asks once per installation through the warning panel first.

#include <string>

#include "ui/UIScrollRectPanel.h"

namespace engine {
class Node;
}

namespace tripeaks {

class UINewGamePanel : public UIScrollRectPanel {
public:
    static constexpr const char* WinGame = "WinGame";
    static constexpr const char* RandomGame = "RandomGame";
    static constexpr const char* RePlayGame = "RePlayGame";
    static constexpr const char* DayGame = "DayGame";

    UIPanelType Type() const override { return UIPanelType::newgame; }
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;

    // Closes every panel and begins what the choice `name` names; false for another name.
    static bool Start(UIManager& ui, const std::string& name);

    engine::Node* redPoint = nullptr;
    engine::Node* dayGame = nullptr;

protected:
    void Init() override;
};

}  // namespace tripeaks
