#pragma once
// Joins the panel layer to the game flow: the flow's view of the panels and of the
// heads-up display answered by the panel manager and its bars, and the panels' view of
// the scene controller (beginning games, coins, the first deal, links) answered by the
// controller. Owned by the scene; the manager and the controller outlive it.

#include <functional>
#include <string>
#include <vector>

#include "flow/IFlowHud.h"
#include "flow/IFlowPanels.h"
#include "ui/IThemeTable.h"
#include "ui/IUIGameHost.h"

namespace tripeaks {

class DailyScreen;
class DataManager;
class Game;
class GameController;
class UIBackgroud;
class UIManager;

class UIFlowBridge final : public IFlowPanels, public IFlowHud, public IUIGameHost, public IThemeTable {
public:
    UIFlowBridge(UIManager& ui, DataManager& data) : ui(ui), data(data) {}
    // The controller, given once it exists (before the first frame).
    void SetController(GameController* c) { controller = c; }
    // The daily screen (the back key closes it), given once it exists.
    void SetDaily(DailyScreen* d) { daily = d; }
    // The table background the flow's SetBackground shows, given once it exists.
    void SetBackgroundView(UIBackgroud* b) { background = b; }
    // The progress file's export and import, where the platform has one (each answers
    // with the line for the player).
    void SetProgressFile(std::function<std::string()> exportNow, std::function<std::string()> importNext) {
        exportProgress = std::move(exportNow);
        importProgress = std::move(importNext);
    }
    // The way back to the last winnable position: whether it is open, and taking it.
    void SetRewind(std::function<bool()> can, std::function<void()> go) {
        canRewind = std::move(can);
        rewind = std::move(go);
    }

    // --- IGamePanels / IFlowPanels ---
    bool WhetherWindowDisplay() const override;
    float Width() const override;
    float Height() const override;
    void OpenHintNewGame() override;
    void Init() override;
    void SetBackground(int index) override;
    void OpenPanel(std::string_view kind) override;
    void GetPanel(std::string_view kind) override;
    std::string TopPanel() const override;
    std::vector<std::string> OpenPanels() const override;
    void CloseTop() override;
    void WinAni() override;
    void SetHightScore(int score) override;
    void SetWinResults(int seconds, int moves, int score) override;
    void WinContinue() override;
    void GetCoinClick() override;
    bool DailyShowing() const override;
    void CloseDaily() override;
    int GuideLength() const override;
    int GuideIndex() const override;
    void OpenConfirm(std::function<std::string()> text, std::function<void()> yes) override;

    // --- IGameHud / IFlowHud ---
    void SetPlaying(bool playing) override;
    void SetScoreText(int score) override;
    void SetTimeText(int seconds, bool froce) override;
    void SetMoveText(int moves) override;
    void UndoButtonDisable(bool disabled) override;
    void HintButtonDisable(bool disabled) override;
    void UpdateText(DataManager::GameMode mode) override;
    void ShowBottomBar(bool show) override;
    void ShowAutoButton(bool show) override;
    void ShowModeTip(bool show) override;
    void ChangeLeftHandMode(bool leftHanded) override;

    // --- IUIGameHost ---
    void NewWinGame() override;
    void NewRandomGame() override;
    void Replay() override;
    void Hint() override;
    void Undo() override;
    void StopHint() override;
    bool NewGameAllowed() const override;
    bool ProgressWouldBeLost() const override;
    int CoinsCount() const override;
    void SetCoinsCount(int value) override;
    bool InFirstDeal() const override;
    bool OverSpaceOfTime_1h_FB() const override;
    bool OpenUrl(const std::string& url) override;
    void ChangeLayout() override;
    bool HasProgressFile() const override { return exportProgress && importProgress; }
    std::string ExportProgress() override { return exportProgress ? exportProgress() : std::string{}; }
    std::string ImportProgress() override { return importProgress ? importProgress() : std::string{}; }
    bool CanRewindToWinnable() const override { return canRewind && canRewind(); }
    void RewindToWinnable() override {
        if (rewind) rewind();
    }

    // --- IThemeTable ---
    void ShowBackground(int index) override;
    void ShowCardFronts(int set) override;
    void ShowCardBacks(int back) override;

private:
    // The game core, once the controller is given.
    Game* Core() const;

    UIManager& ui;
    DataManager& data;
    GameController* controller = nullptr;
    std::function<bool()> canRewind;
    std::function<void()> rewind;
    DailyScreen* daily = nullptr;
    UIBackgroud* background = nullptr;
    std::function<std::string()> exportProgress, importProgress;
};

}  // namespace tripeaks
