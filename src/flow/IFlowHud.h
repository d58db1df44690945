#pragma once
// What the game flow tells the heads-up display beyond the game core's score, time and
// move texts: the hint and undo buttons, the mode caption, the bottom bar and its
// handedness, the stop-hint button. The bars answer it through UIFlowBridge.

#include "data/DataManager.h"
#include "rules/IGameHud.h"

namespace tripeaks {

class IFlowHud : public IGameHud {
public:
    // Dims (true) or restores the hint button.
    virtual void HintButtonDisable(bool disabled) = 0;
    // The mode caption shows `mode`.
    virtual void UpdateText(DataManager::GameMode mode) = 0;
    // Shows or hides the bottom bar, the stop-hint button, the mode caption.
    virtual void ShowBottomBar(bool show) = 0;
    virtual void ShowAutoButton(bool show) = 0;
    virtual void ShowModeTip(bool show) = 0;
    // Arranges the bottom bar for left-handed (true) or right-handed play.
    virtual void ChangeLeftHandMode(bool leftHanded) = 0;
};

}  // namespace tripeaks
