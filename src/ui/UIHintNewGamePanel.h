#pragma once
// The stuck-game panel: no play is left. Offers a new winnable or random deal or the
// replay; in a daily game only the replay. When a winnable position lies back on the
// line, it first offers the way back to it (in every mode). Closing it makes the undo
// button pulse.

#include <string>

#include "engine/core/Math.h"
#include "ui/UIScrollRectPanel.h"

namespace engine {
class Node;
}

namespace tripeaks {

class UIHintNewGamePanel : public UIScrollRectPanel {
public:
    UIPanelType Type() const override { return UIPanelType::hintnewgame; }
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Sizes the window for the mode and the layout.
    void UpdateStyle();
    void OnLayoutChange(int layout, float scale);

    engine::Node* windowRT = nullptr;
    engine::Node* rectRT = nullptr;
    engine::Node* winGameButton = nullptr;
    engine::Node* randomGameButton = nullptr;
    engine::Node* rewindButton = nullptr;
    engine::Node* replayButton = nullptr;
    static constexpr const char* RewindGame = "RewindGame";
    // The extra height of the window and its content while the way back is offered.
    static constexpr float kRewindRow = 170;
    engine::Vec2 winSize1_P{860, 850};
    engine::Vec2 winSize1_L{860, 850};
    engine::Vec2 winSize2{860, 600};

    void OnDestroy() override;
    // Shows or hides the way back as it opens or closes while the panel is up.
    void Update() override;

protected:
    void Init() override;

private:
    int layoutToken = 0;
    bool rewindShown = false;
};

}  // namespace tripeaks
