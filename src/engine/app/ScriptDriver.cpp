/*
 * Plays a text script against the running game, one command per line. Loading splits the text into
 * numbered lines; Step, called before each frame, carries out commands until one asks for a wait,
 * and injects their input through the event pump as if a player had made it. Commands return an
 * empty string on success or a reason, and the first failure stops the script and asks the engine
 * to quit. Waits and a tap's outstanding release are kept between calls and are finished before
 * the next line is read.
 */
#include "engine/app/ScriptDriver.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/Display.h"
#include "engine/app/EventPump.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ViewGroup.h"

namespace engine {
namespace {

// The whole word has to be used up: "1.5s" fails, as do "inf", "nan" and an overflowing "1e999",
// which strtod would accept.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// Goes through a double, so "1e3" counts as 1000 while "2.5" and "-1" are refused. The limit of
// 1e8 fits an int.
bool ParseCount(const std::string& text, int& out) {
    double value = 0;
    if (!ParseNumber(text, value) || value < 0 || value > 1e8 || value != std::floor(value)) return false;
    out = static_cast<int>(value);
    return true;
}

// The first node of that name from the front of the drawing (later siblings and
// children in front), active in the hierarchy.
Node* FrontMost(Node& node, const std::string& name) {
    // An inactive node hides its whole subtree, so nothing below it is searched.
    if (!node.ActiveSelf() || node.DestroyScheduled()) return nullptr;
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        if (Node* found = FrontMost(*node.Child(i), name)) return found;
    }
    // Reached only when no descendant matched, so a child wins over a parent of the same name. The
    // root has no parent and is never returned.
    return node.Parent() && node.Name() == name ? &node : nullptr;
}

// Bypasses SDL's queue: the pump's listeners have heard the event by the time this returns.
// Coordinates are rounded to whole pixels, so 12.5 becomes 13.
void InjectMouse(EventPump& events, Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(x));
    e.button.y = static_cast<Sint32>(std::lround(y));
    events.Dispatch(e);
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, EventPump& events, Display& display)
    : engine_(engine), events_(events), display_(display) {
    RegisterBuiltIns();
}

// A name registered again replaces the earlier command, built-in ones included.
void ScriptDriver::Register(const std::string& name, Command command) { commands_[name] = std::move(command); }

bool ScriptDriver::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failed_ = done_ = true;
        failureLine_ = "script: cannot read " + path;
        std::fprintf(stderr, "%s\n", failureLine_.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    LoadText(text.str(), path);
    return true;
}

void ScriptDriver::LoadText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines are counted though not stored, so a failure names the line as an
    // editor shows it.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::istringstream words(raw);
        Line line{number, {}};
        // Splitting at white space also drops the carriage return of a Windows line ending. An
        // argument therefore cannot contain a space, and quotes have no meaning.
        for (std::string word; words >> word;) line.words.push_back(word);
        if (line.words.empty() || line.words[0][0] == '#') continue;
        lines_.push_back(std::move(line));
    }
}

void ScriptDriver::Fail(const Line& line, const std::string& reason) {
    FailAt(source_ + ":" + std::to_string(line.number), reason);
}

void ScriptDriver::FailAt(const std::string& where, const std::string& reason) {
    failed_ = done_ = true;
    failureLine_ = where + ": " + reason;
    std::fprintf(stderr, "%s\n", failureLine_.c_str());
    engine_.RequestQuit();
}

bool ScriptDriver::Step() {
    if (done_) return false;
    // Waiting comes before the release, so a press is held for its frame before the button goes
    // up.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    if (pendingRelease_) {
        pendingRelease_ = false;
        InjectMouse(events_, SDL_MOUSEBUTTONUP, releaseX_, releaseY_);
        return true;  // the release is dispatched in the coming frame
    }
    while (next_ < lines_.size() && !done_) {
        // The index moves on before the command runs, so `next_ - 1` is the line last started;
        // RunToEnd uses that to name the place.
        const Line& line = lines_[next_++];
        auto it = commands_.find(line.words[0]);
        if (it == commands_.end()) {
            Fail(line, "unknown command \"" + line.words[0] + "\"");
            return false;
        }
        std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        std::string error = it->second(*this, args);
        if (!error.empty()) {
            Fail(line, line.words[0] + ": " + error);
            return false;
        }
        if (engine_.QuitRequested()) done_ = true;
        if (waitFrames_ > 0) {
            // The coming frame counts as the first one waited. With 3 frames asked for, this
            // leaves 2 for the next two calls, and the call after those runs the next command. A
            // command that asks for no wait is followed by the next line within the same call.
            --waitFrames_;
            return true;
        }
    }
    done_ = true;
    return false;
}

int ScriptDriver::RunToEnd(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Step runs before the frame so that the input it injects is already there for that frame.
        if (!Step()) return ExitCode();
        engine_.RunFrame(1.f / 60.f);
        if (engine_.QuitRequested()) return ExitCode();
    }
    // Running out of frames is not an end: the commands left were never carried out.
    const std::string where = next_ > 0 ? source_ + ":" + std::to_string(lines_[next_ - 1].number) : source_;
    FailAt(where, "frame cap of " + std::to_string(maxFrames) + " frames reached");
    return ExitCode();
}

Node* ScriptDriver::Resolve(const std::string& path) const {
    Node& root = engine_.GetScene().Root();
    // A path with a slash is looked up from the root, its leading slash being optional; a bare
    // name takes the front-most active node. The path branch makes no check for activity here, so
    // `tap` does its own.
    if (path.find('/') != std::string::npos) {
        std::string_view p = path;
        if (!p.empty() && p.front() == '/') p.remove_prefix(1);
        Node* found = root.Find(p);
        return found == &root ? nullptr : found;
    }
    return FrontMost(root, path);
}

void ScriptDriver::TapAt(float x, float y) {
    InjectMouse(events_, SDL_MOUSEBUTTONDOWN, x, y);
    // The release is left to a later Step, so that at least one frame runs with the button down.
    pendingRelease_ = true;
    releaseX_ = x;
    releaseY_ = y;
    WaitFrames(1);  // the press is dispatched in the coming frame, the release after
}

// Press and release go out together, before the coming frame. The zeroed event has a repeat count
// of 0, so it passes for a fresh key press.
void ScriptDriver::PressKey(KeyCode key, KeyModifiers modifiers) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = modifiers;
    events_.Dispatch(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    events_.Dispatch(e);
    WaitFrames(1);
}

void ScriptDriver::RegisterBuiltIns() {
    // The messages leave out the command's name because Step puts it in front, after the source
    // and line, as in "a.txt:3: wait: expected a number of seconds".
    Register("wait", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        double seconds = 0;
        if (a.size() != 1 || !ParseNumber(a[0], seconds) || seconds < 0 || seconds > 1e6)
            return "expected a number of seconds";
        // Rounds up to whole frames at 60 per second: 0.01 s is 0.6 and waits 1 frame, 0.5 s waits
        // 30. The small subtraction keeps a product that lands a hair above a whole number from
        // costing an extra frame.
        d.WaitFrames(static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
        return {};
    });
    Register("frames", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        int frames = 0;
        if (a.size() != 1 || !ParseCount(a[0], frames)) return "expected a whole number of frames";
        d.WaitFrames(frames);
        return {};
    });
    Register("tap", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expected one node path";
        Node* node = d.Resolve(a[0]);
        if (!node) return "no node \"" + a[0] + "\"";
        if (!node->ActiveInHierarchy() || ViewGroup::EffectiveAlpha(*node) <= 0)
            return "node \"" + a[0] + "\" is hidden";
        // The node is measured between frames, so the layout is refreshed first; otherwise a
        // change made since the last one would give an old position.
        d.GetDisplay().PrepareTree();
        Vec2 c = RectLayout::ScreenCenter(*node);
        Screen& screen = d.GetDisplay().GetScreen();
        // Written as a negated test so that a centre that is not a number fails too, since every
        // comparison with it is false.
        if (!(c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(screen.Width()) &&
              c.y < static_cast<float>(screen.Height())))
            return "node \"" + a[0] + "\" is off the screen";
        d.TapAt(c.x, c.y);
        return {};
    });
    Register("tap-at", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        double x = 0, y = 0;
        if (a.size() != 2 || !ParseNumber(a[0], x) || !ParseNumber(a[1], y)) return "expected X Y in pixels";
        Screen& screen = d.GetDisplay().GetScreen();
        if (x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height()) return "the point is off the screen";
        d.TapAt(static_cast<float>(x), static_cast<float>(y));
        return {};
    });
    Register("back", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "takes no arguments";
        d.PressKey(SDLK_ESCAPE);
        return {};
    });
    Register("resize", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        int w = 0, h = 0;
        char extra = 0;
        // The trailing %c catches leftovers: "540x960" converts two fields, "540x960a" three, and
        // only exactly two pass.
        if (a.size() != 1 || std::sscanf(a[0].c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0 ||
            w > 16384 || h > 16384)
            return "expected WIDTHxHEIGHT";
        d.GetDisplay().Resize(w, h);
        // Gives the game one frame at the new size before the next command looks at it.
        d.WaitFrames(1);
        return {};
    });
    Register("screenshot", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expected one file name";
        // Asks for no wait, so the next line runs before another frame.
        if (!d.GetDisplay().Screenshot(a[0])) return "could not write " + a[0];
        return {};
    });
    Register("quit", [](ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "takes no arguments";
        // Step sees the request as soon as this returns and carries out no further lines.
        d.GetEngine().RequestQuit();
        return {};
    });
}

}  // namespace engine
