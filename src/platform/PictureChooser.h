#pragma once
// The desktop's gallery: a native file chooser run as a child process, started with
// an argument vector, never through a shell: the desktop portal through our helper
// tripeaks-portalpick, else zenity, else kdialog, the first one that exists. A
// chooser that leaves with status 3 cannot run on this desktop and the next one is
// tried. It is polled once per frame and never blocks the game; its output is an
// untrusted path, which is checked before anyone reads it.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tripeaks {

struct ChooserProgram {
    std::string executable;          // a name looked up on PATH, or an absolute path
    std::vector<std::string> args;   // the arguments after the program name
};

class PictureChooser {
public:
    // Unavailable: no chooser could run on this desktop (none exists, or each one
    // that exists left with NotHereStatus).
    enum class State { Idle, Running, Picked, Cancelled, Failed, Unavailable };
    // The exit status of a chooser that cannot run here (the next one is tried).
    static constexpr int NotHereStatus = 3;

    // The portal helper beside the executable, zenity, then kdialog, each asking for
    // one PNG or JPEG picture.
    static std::vector<ChooserProgram> DefaultPrograms(const std::string& title);
    // The full path of `executable` when it can be run (absolute, or found on PATH).
    static std::optional<std::string> FindProgram(const std::string& executable);
    // The picked path from the chooser's output: one absolute path of a regular file
    // on the first line, without control characters; none otherwise.
    static std::optional<std::string> ParseOutput(const std::string& output);

    explicit PictureChooser(std::vector<ChooserProgram> programs) : programs_(std::move(programs)) {}
    ~PictureChooser();
    PictureChooser(const PictureChooser&) = delete;
    PictureChooser& operator=(const PictureChooser&) = delete;

    // Starts the first program that exists; false (Unavailable) when none can be started.
    // A chooser already open is closed first.
    bool Start();
    // Reads what the child wrote and notices its end; the state after it.
    State Poll();
    State GetState() const { return state_; }
    // The picked path once the state is Picked.
    const std::string& Path() const { return picked_; }
    // Closes a running chooser (the child is ended and reaped).
    void Cancel();
    // True when any of the programs exists on this machine.
    bool Available() const;

private:
    bool StartFrom(std::size_t first);
    void Drain();
    void Reap(bool kill);

    std::vector<ChooserProgram> programs_;
    State state_ = State::Idle;
    std::size_t current_ = 0;
    pid_t child_ = -1;
    int output_ = -1;
    std::string buffer_;
    std::string picked_;
};

}  // namespace tripeaks
