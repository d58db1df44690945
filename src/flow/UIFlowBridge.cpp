/*
 * Passes calls between the game flow and the panels, adding little logic of its own. Calls for the
 * display go to the panel manager or one of its bars, and calls from the panels go to the
 * controller or, through Core, to its game. The controller, daily screen and background are null
 * until their setters run, so each use tests the pointer first; a missing one makes a command do
 * nothing, or a query give a neutral answer. The exceptions are the coins, which fall back to the
 * stored data, and the background, which logs an error.
 */
#include "flow/UIFlowBridge.h"

#include <chrono>

#include "daily/DailyScreen.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "platform/MyAndroidJava.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "ui/UIAutoButton.h"
#include "ui/UIBackgroud.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIGetCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UIModeTip.h"
#include "ui/UINoviceGuide.h"
#include "ui/UITopPanel.h"
#include "ui/UIWinPanel.h"

namespace tripeaks {

bool UIFlowBridge::WhetherWindowDisplay() const { return ui.WhetherWindowDisplay(); }
float UIFlowBridge::Width() const { return ui.Width(); }
float UIFlowBridge::Height() const { return ui.Height(); }
void UIFlowBridge::OpenHintNewGame() { ui.OpenHintNewGame(); }
void UIFlowBridge::Init() { ui.Init(); }

void UIFlowBridge::SetBackground(int index) {
    if (background)
        background->SetBackground(index);
    else
        engine::Log::Error("No table background to show background " + std::to_string(index));
}

// The theme side and the flow side share one route, so a missing background is reported the same
// way for both.
void UIFlowBridge::ShowBackground(int index) { SetBackground(index); }

// Changes every card of the current game at once. Before the controller has a game there are no
// cards to change, and the call does nothing.
void UIFlowBridge::ShowCardFronts(int set) {
    if (Game* game = Core())
        for (Card* card : game->AllCards()) card->UpdateCardFrontSprite(set);
}

void UIFlowBridge::ShowCardBacks(int back) {
    if (Game* game = Core())
        for (Card* card : game->AllCards()) card->UpdateCardBackSprite(back);
}

// Two failures are told apart: a name that matches no kind is logged as an error, while a known
// kind for which the manager has no panel is passed over silently.
void UIFlowBridge::OpenPanel(std::string_view kind) {
    if (auto type = PanelFromName(kind)) {
        if (ui.HasPanelKind(*type)) ui.Open(*type);
        return;
    }
    engine::Log::Error("No panel kind " + std::string(kind));
}

// The panel returned by the manager is dropped, and nothing is opened here. Unlike OpenPanel, an
// unknown name is not logged.
void UIFlowBridge::GetPanel(std::string_view kind) {
    if (auto type = PanelFromName(kind); type && ui.HasPanelKind(*type)) ui.GetPanel(*type);
}

// GetTop is asked only when at least one panel is open; otherwise the answer is an empty string.
std::string UIFlowBridge::TopPanel() const {
    return ui.OpenPanels().empty() ? std::string() : std::string(PanelName(ui.GetTop()));
}

std::vector<std::string> UIFlowBridge::OpenPanels() const {
    std::vector<std::string> names;
    for (UIPanelType type : ui.OpenPanels()) names.emplace_back(PanelName(type));
    return names;
}

void UIFlowBridge::CloseTop() { ui.Close(); }
void UIFlowBridge::WinAni() { ui.WinAni(); }
// A win panel that cannot be had comes back as null, and the score is then dropped. SetWinResults
// and WinContinue follow the same rule.
void UIFlowBridge::SetHightScore(int score) {
    if (auto* win = ui.GetPanel<UIWinPanel>(UIPanelType::win)) win->SetHightScore(score);
}

void UIFlowBridge::SetWinResults(int seconds, int moves, int score) {
    if (auto* win = ui.GetPanel<UIWinPanel>(UIPanelType::win)) win->SetResults(seconds, moves, score);
}

void UIFlowBridge::WinContinue() {
    if (auto* win = ui.GetPanel<UIWinPanel>(UIPanelType::win)) win->OnComClick();
}

void UIFlowBridge::GetCoinClick() {
    if (auto* get = ui.GetPanel<UIGetCoinPanel>(UIPanelType::getcoin)) get->OnClick();
}

bool UIFlowBridge::DailyShowing() const { return daily && daily->IsShow(); }

void UIFlowBridge::CloseDaily() {
    if (daily) daily->Close();
}

// A dynamic_cast of null gives null, so a missing panel and one of another type both lead to the
// default. The defaults, length 1 here and 0 in GuideIndex, keep the index below the length.
int UIFlowBridge::GuideLength() const {
    auto* guide = dynamic_cast<UINoviceGuide*>(ui.FindPanel(UIPanelType::noviceguide));
    return guide ? guide->length : 1;
}

int UIFlowBridge::GuideIndex() const {
    auto* guide = dynamic_cast<UINoviceGuide*>(ui.FindPanel(UIPanelType::noviceguide));
    return guide ? guide->index : 0;
}

// The text and the yes action are set before the panel opens, so it does not open with those of an
// earlier question. Without a confirm panel, neither function is handed on.
void UIFlowBridge::OpenConfirm(std::function<std::string()> text, std::function<void()> yes) {
    auto* confirm = ui.GetPanel<UIConfirmPanel>(UIPanelType::confirm);
    if (!confirm) return;
    confirm->SetConfirmYesEvent(std::move(text), std::move(yes));
    ui.Open(UIPanelType::confirm);
}

// The bars are plain pointers in the manager and may be null; this setter and those below drop the
// value then.
void UIFlowBridge::SetPlaying(bool playing) {
    if (ui.uiBottomPanel) ui.uiBottomPanel->SetPlaying(playing);
}
void UIFlowBridge::SetScoreText(int score) {
    if (ui.uiTopPanel) ui.uiTopPanel->SetScoreText(score);
}
void UIFlowBridge::SetTimeText(int seconds, bool froce) {
    if (ui.uiTopPanel) ui.uiTopPanel->SetTimeText(seconds, froce);
}
void UIFlowBridge::SetMoveText(int moves) {
    if (ui.uiTopPanel) ui.uiTopPanel->SetMoveText(moves);
}
void UIFlowBridge::UndoButtonDisable(bool disabled) {
    if (ui.uiBottomPanel) ui.uiBottomPanel->UndoButtonDisable(disabled);
}
void UIFlowBridge::HintButtonDisable(bool disabled) {
    if (ui.uiBottomPanel) ui.uiBottomPanel->HintButtonDisable(disabled);
}
void UIFlowBridge::UpdateText(DataManager::GameMode mode) {
    if (ui.uiModeTip) ui.uiModeTip->UpdateText(mode);
}
void UIFlowBridge::ShowBottomBar(bool show) {
    if (ui.uiBottomPanel) ui.uiBottomPanel->Show(show);
}
void UIFlowBridge::ShowAutoButton(bool show) {
    if (ui.uiAutonButton) ui.uiAutonButton->Show(show);
}
void UIFlowBridge::ShowModeTip(bool show) {
    if (ui.uiModeTip) ui.uiModeTip->Show(show);
}
void UIFlowBridge::ChangeLeftHandMode(bool) {
    // The bar reads the stored setting itself.
    if (ui.uiBottomPanel) ui.uiBottomPanel->ChangeLeftHandMode();
}

// Starting and replaying games go through the controller, whereas Hint, Undo and StopHint act on
// the game directly.
void UIFlowBridge::NewWinGame() {
    if (controller) controller->NewWinGame();
}
void UIFlowBridge::NewRandomGame() {
    if (controller) controller->NewRandomGame();
}
void UIFlowBridge::Replay() {
    if (controller) controller->Replay();
}
void UIFlowBridge::Hint() {
    if (Game* game = Core()) game->Hint();
}
void UIFlowBridge::Undo() {
    if (Game* game = Core()) game->Undo();
}
void UIFlowBridge::StopHint() {
    if (Game* game = Core()) game->StopHint();
}
// Fetched through the controller on each call and not stored, so callers get the game the flow
// holds now. They must test for null.
Game* UIFlowBridge::Core() const { return controller ? controller->Flow().game : nullptr; }
// Without a controller nothing stands in the way, so the answer is true.
bool UIFlowBridge::NewGameAllowed() const { return !controller || controller->NewGameAllowed(); }
// A game with 0 moves still counts when the data's undo flag is set, as after taking back the only
// move. A game that is dead has nothing left to lose, however many moves were made.
bool UIFlowBridge::ProgressWouldBeLost() const {
    const Game* game = Core();
    return game && game->Playing() && (game->Moves() > 0 || data.IsUndo()) && !game->IsDead();
}

// The controller's count comes first, the stored one is the fallback. SetCoinsCount chooses by the
// same test, so a value is written to the side it is read from.
int UIFlowBridge::CoinsCount() const { return controller ? controller->CoinsCount() : data.CoinCount(); }
void UIFlowBridge::SetCoinsCount(int value) {
    if (controller) {
        controller->SetCoinsCount(value);
    } else {
        data.SetCoinCount(value);
    }
}

// The controller gives its state as a plain int, so the enum value is cast for the comparison.
bool UIFlowBridge::InFirstDeal() const {
    return controller && controller->CurrentStateId() == static_cast<int>(GameState::FirstSendCardState);
}

// Exactly one hour already counts: 59 minutes give false, 60 give true. Both times must come from
// the system clock to be comparable.
bool UIFlowBridge::OverSpaceOfTime_1h_FB() const {
    if (!controller) return false;
    return std::chrono::system_clock::now() - controller->FirstInTime_FB >= std::chrono::hours(1);
}

void UIFlowBridge::ChangeLayout() {
    if (controller) controller->ChangeLayout();
}

// The bridge is told about leaving before the link opens, and the result is the hook's own. Where
// no hook is set, the link is only logged and the answer is false.
bool UIFlowBridge::OpenUrl(const std::string& url) {
    MyAndroidJava& bridge = MyAndroidJava::GetInstance();
    const DesktopActivity& activity = bridge.Activity();
    if (activity.openUrl) {
        bridge.NotifyLeaving();
        return activity.openUrl(url);
    }
    engine::Log::Info("Open link " + url);
    return false;
}

}  // namespace tripeaks
