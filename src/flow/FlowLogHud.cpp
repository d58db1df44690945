/*
 * Stores what the bars would show and logs it. The undo, hint and bottom bar setters compare with
 * the stored value before overwriting it, so repeated calls with the same state stay out of the
 * log; the mode and the bar's side are logged at every call.
 */
#include "flow/FlowLogHud.h"

#include <string>

#include "engine/core/Log.h"

namespace tripeaks {

void FlowLogHud::UndoButtonDisable(bool disabled) {
    if (disabled != undoDisabled) engine::Log::Info(std::string("HUD stand-in: undo ") + (disabled ? "off" : "on"));
    undoDisabled = disabled;
}

void FlowLogHud::HintButtonDisable(bool disabled) {
    if (disabled != hintDisabled) engine::Log::Info(std::string("HUD stand-in: hint ") + (disabled ? "off" : "on"));
    hintDisabled = disabled;
}

void FlowLogHud::UpdateText(DataManager::GameMode value) {
    mode = value;
    engine::Log::Info("HUD stand-in: mode " + std::to_string(static_cast<int>(value)));
}

void FlowLogHud::ShowBottomBar(bool show) {
    if (show != bottomBarShown) engine::Log::Info(std::string("HUD stand-in: bottom bar ") + (show ? "shown" : "hidden"));
    bottomBarShown = show;
}

void FlowLogHud::ChangeLeftHandMode(bool value) {
    leftHanded = value;
    engine::Log::Info(std::string("HUD stand-in: ") + (value ? "left" : "right") + "-handed bar");
}

}  // namespace tripeaks
