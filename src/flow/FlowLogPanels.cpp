/*
 * Keeps a stack of panel names in place of real panels and logs each request.
 */
#include "flow/FlowLogPanels.h"

#include "engine/core/Log.h"

namespace tripeaks {

void FlowLogPanels::Init() { engine::Log::Info("Panels stand-in: ready"); }

void FlowLogPanels::SetBackground(int index) {
    engine::Log::Info("Panels stand-in: background " + std::to_string(index));
}

void FlowLogPanels::OpenPanel(std::string_view kind) {
    // Kinds are not compared, so one opened twice needs two closes.
    stack.emplace_back(kind);
    engine::Log::Info("Panels stand-in: open " + std::string(kind));
}

void FlowLogPanels::GetPanel(std::string_view kind) {
    // Nothing is stacked here, so a panel that is only created does not count as displayed.
    engine::Log::Info("Panels stand-in: create " + std::string(kind));
}

void FlowLogPanels::CloseTop() {
    if (stack.empty()) return;
    engine::Log::Info("Panels stand-in: close " + stack.back());
    stack.pop_back();
}

void FlowLogPanels::WinAni() {
    engine::Log::Info("Panels stand-in: win screen");
    OpenPanel("win");
}

void FlowLogPanels::WinContinue() {
    // The win entry goes first, so that it no longer counts as an open panel when the next game
    // begins.
    if (TopPanel() == "win") CloseTop();
    if (onWinContinue) onWinContinue();
}

void FlowLogPanels::OpenConfirm(std::string text, std::function<void()> yes) {
    confirmYes = std::move(yes);
    engine::Log::Info("Panels stand-in: confirm \"" + text + "\"");
}

}  // namespace tripeaks
