#pragma once
// What the device bridge reaches on the desktop where Android would give it the game's
// activity: the window, the user data folder, the language override, the engine (for
// per-frame polling and quitting) and the event pump (for dropped files). The hooks
// default to the real system; tests replace them.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SdlTypes.h"
#include "platform/PictureChooser.h"

namespace engine {
class Engine;
class EventPump;
}  // namespace engine

namespace tripeaks {

struct DesktopActivity {
    SDL_Window* window = nullptr;          // none when headless
    std::filesystem::path dataDir;         // the user data folder; user files live in "files/"
    std::string lang;                      // --lang: overrides the system locale ("zh-TW")
    engine::Engine* engine = nullptr;      // polls the chooser each frame; HomeQuit quits it
    engine::EventPump* events = nullptr;   // pictures dropped on the window
    // Opens a link (mail, web); default SDL_OpenURL. True when it was handed on.
    std::function<bool(const std::string& url)> openUrl;
    // The network interfaces as Linux lists them.
    std::filesystem::path netClassDir = "/sys/class/net";
    // File choosers tried in order; empty: zenity, then kdialog.
    std::vector<ChooserProgram> choosers;
    // HomeQuit: save and close; default: the engine pauses (the game saves as when it
    // goes to the background) and then quits.
    std::function<void()> saveAndQuit;
};

}  // namespace tripeaks
