#pragma once
// Stands in for the panel manager until it is in the scene: it keeps the stack of
// panel kinds that the flow opens (so the clock, the hints and the back key behave as
// with real panels), writes every open and close to the developer log and draws
// nothing. The back key closes the top entry as it would close a panel; the win entry
// continues with the next game. The quit question is only logged, since there is no
// panel to answer it.

#include <functional>
#include <string>
#include <vector>

#include "flow/IFlowPanels.h"
#include "rules/GameLogServices.h"

namespace tripeaks {

class AdaptiveController;

class FlowLogPanels final : public IFlowPanels {
public:
    // The canvas follows `adaptive` (may be null: the 1080 x 1920 reference).
    explicit FlowLogPanels(const AdaptiveController* adaptive) : canvas(adaptive) {}

    // What the win panel's continue button begins (the next game).
    void SetOnWinContinue(std::function<void()> call) { onWinContinue = std::move(call); }

    bool WhetherWindowDisplay() const override { return !stack.empty(); }
    float Width() const override { return canvas.Width(); }
    float Height() const override { return canvas.Height(); }
    void OpenHintNewGame() override { OpenPanel("hintnewgame"); }

    void Init() override;
    void SetBackground(int index) override;
    void OpenPanel(std::string_view kind) override;
    void GetPanel(std::string_view kind) override;
    std::string TopPanel() const override { return stack.empty() ? std::string() : stack.back(); }
    std::vector<std::string> OpenPanels() const override { return stack; }
    void CloseTop() override;
    void WinAni() override;
    void SetHightScore(int score) override { hightScore = score; }
    void WinContinue() override;
    void GetCoinClick() override { CloseTop(); }
    bool DailyShowing() const override { return false; }
    void CloseDaily() override {}
    int GuideLength() const override { return 1; }
    int GuideIndex() const override { return 0; }
    void OpenConfirm(std::string text, std::function<void()> yes) override;

    // The yes-action of the last quit question (the stand-in has no button for it).
    const std::function<void()>& LastConfirmYes() const { return confirmYes; }

    int hightScore = 0;

private:
    GameLogPanels canvas;
    std::vector<std::string> stack;
    std::function<void()> onWinContinue;
    std::function<void()> confirmYes;
};

}  // namespace tripeaks
