#pragma once
// Stands in for the heads-up display until it is in the scene: it keeps what the bars
// would show (score, time, moves, the buttons' states, the mode) so that the
// developer state and the tests can read it, and logs the button and caption changes.

#include "flow/IFlowHud.h"

namespace tripeaks {

class FlowLogHud final : public IFlowHud {
public:
    void SetScoreText(int value) override { score = value; }
    void SetTimeText(int value, bool) override { seconds = value; }
    void SetMoveText(int value) override { moves = value; }
    void UndoButtonDisable(bool disabled) override;
    void HintButtonDisable(bool disabled) override;
    void UpdateText(DataManager::GameMode mode) override;
    void ShowBottomBar(bool show) override;
    void ShowAutoButton(bool show) override { autoButtonShown = show; }
    void ShowModeTip(bool show) override { modeTipShown = show; }
    void ChangeLeftHandMode(bool leftHanded) override;

    int score = 0;
    int seconds = 0;
    int moves = 0;
    bool undoDisabled = true;
    bool hintDisabled = false;
    bool bottomBarShown = true;
    bool autoButtonShown = true;
    bool modeTipShown = true;
    bool leftHanded = false;
    DataManager::GameMode mode = DataManager::GameMode::Win;
};

}  // namespace tripeaks
