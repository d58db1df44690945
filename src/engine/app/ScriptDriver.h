#pragma once
// Drives a run from a list of commands, one per line, through the real input path
// (events injected into the event pump): `wait SECONDS`, `frames N`, `tap PATH`,
// `tap-at X Y`, `back`, `resize WxH`, `screenshot FILE`, `quit`. Blank lines and lines
// starting with '#' are skipped. A PATH is names from the root joined by "/", or a
// bare name meaning the first active node of that name from the front of the drawing.
// A command that cannot be carried out prints one line to stderr and ends the run
// with exit status 2. Later layers add commands with Register.
//
// Used by the game binary (--script) and by end-to-end tests as a C++ API.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SdlTypes.h"

namespace engine {

class Display;
class Engine;
class EventPump;
class Node;

class ScriptDriver {
public:
    // A command's handler gets the words after the command name. It returns an empty
    // string when done, or the reason it failed (the run then ends with status 2).
    using Command = std::function<std::string(ScriptDriver& driver, const std::vector<std::string>& args)>;

    ScriptDriver(Engine& engine, EventPump& events, Display& display);

    // Adds (or replaces) a command.
    void Register(const std::string& name, Command command);
    // Loads the commands of a file / of a text; false (and the failure line) when the
    // file cannot be read.
    bool LoadFile(const std::string& path);
    void LoadText(const std::string& text, const std::string& sourceName = "script");

    // Runs the next commands until one needs frames to pass; false when the script is
    // over (done, quit or failed). Call once before every frame.
    bool Step();
    // Runs the whole script with the engine's frames (fixed 1/60 s steps); returns the
    // exit status (0, or 2 after a failure). Reaching `maxFrames` before the end is a
    // failure; a quit asked for by anything else ends the run with status 0.
    int RunToEnd(int maxFrames = 1000000);

    bool Failed() const { return failed_; }
    // True once every command has been carried out (not after a failure or a quit).
    bool Finished() const { return done_ && !failed_ && next_ >= lines_.size(); }
    // The failure line printed (empty when none).
    const std::string& FailureLine() const { return failureLine_; }
    int ExitCode() const { return failed_ ? 2 : 0; }

    // For commands: let `frames` frames pass before the next command.
    void WaitFrames(int frames) { waitFrames_ += frames > 0 ? frames : 0; }
    // The node a PATH names, or null.
    Node* Resolve(const std::string& path) const;
    // Injects a pointer press and release at a screen point (over two frames).
    void TapAt(float x, float y);
    // Injects a key press and release through the real event path, then waits a frame.
    void PressKey(KeyCode key, KeyModifiers modifiers = 0);
    Engine& GetEngine() { return engine_; }
    Display& GetDisplay() { return display_; }
    EventPump& Events() { return events_; }

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    void Fail(const Line& line, const std::string& reason);
    void FailAt(const std::string& where, const std::string& reason);
    void RegisterBuiltIns();

    Engine& engine_;
    EventPump& events_;
    Display& display_;
    std::map<std::string, Command> commands_;
    std::vector<Line> lines_;
    std::string source_ = "script";
    std::size_t next_ = 0;
    int waitFrames_ = 0;
    bool pendingRelease_ = false;
    float releaseX_ = 0, releaseY_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string failureLine_;
};

}  // namespace engine
