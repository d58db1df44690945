/*
 * Runs one chooser process at a time and turns its standard output into a picked path. Start
 * spawns the first program found with a pipe on its output; Poll then drains the pipe and, once
 * the process has ended, maps its exit status to a state. A NotHereStatus exit makes Poll spawn
 * the next program, so the state can stay Running across several processes. The process id and the
 * pipe end are both set while Running and both go back to -1 when the process is collected.
 */
#include "platform/PictureChooser.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

extern char** environ;

namespace tripeaks {
namespace {

constexpr std::size_t MaxOutput = 8192;  // a path, not a novel

}  // namespace

std::vector<ChooserProgram> PictureChooser::DefaultPrograms(const std::string& title) {
    std::vector<ChooserProgram> programs;
    // The desktop portal through our own helper beside the executable, when it was built.
    if (char* base = SDL_GetBasePath()) {
        // The base path ends with a separator, so the name is appended directly. Containing a
        // slash, the result is tested as it stands by FindProgram and not looked up on PATH.
        programs.push_back({std::string(base) + "tripeaks-portalpick", {"--title", title}});
        SDL_free(base);
    }
    std::vector<ChooserProgram> dialogs = {
        {"zenity", {"--file-selection", "--title=" + title, "--file-filter=*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"}},
        {"kdialog", {"--title", title, "--getopenfilename", ".", "*.png *.jpg *.jpeg|Pictures"}},
    };
    programs.insert(programs.end(), dialogs.begin(), dialogs.end());
    return programs;
}

std::optional<std::string> PictureChooser::FindProgram(const std::string& executable) {
    if (executable.empty()) return std::nullopt;
    if (executable.find('/') != std::string::npos) {
        if (access(executable.c_str(), X_OK) == 0) return executable;
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty and relative PATH entries are skipped, so a program is not picked up from the
        // current directory.
        if (!dir.empty() && dir.front() == '/') {
            std::string candidate = dir + "/" + executable;
            std::error_code ec;
            // The file test is needed because X_OK also succeeds for a directory that may be
            // entered.
            if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> PictureChooser::ParseOutput(const std::string& output) {
    std::string line = output.substr(0, output.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() != '/') return std::nullopt;
    // Reading the bytes as unsigned lets UTF-8 names through: their bytes are 0x80 or more and
    // would count as below 0x20 if char were signed.
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(line, ec)) return std::nullopt;
    return line;
}

PictureChooser::~PictureChooser() { Reap(true); }

// True promises only that a program was found; it may still leave with NotHereStatus once started.
bool PictureChooser::Available() const {
    for (const ChooserProgram& program : programs_)
        if (FindProgram(program.executable)) return true;
    return false;
}

bool PictureChooser::Start() {
    Cancel();
    buffer_.clear();
    picked_.clear();
    return StartFrom(0);
}

bool PictureChooser::StartFrom(std::size_t first) {
    for (std::size_t index = first; index < programs_.size(); ++index) {
        const ChooserProgram& program = programs_[index];
        std::optional<std::string> path = FindProgram(program.executable);
        if (!path) continue;
        int pipeEnds[2];
        // O_CLOEXEC keeps both pipe ends out of the child; the copy made on its standard output
        // loses the flag and stays open. When no pipe can be had, the search ends as Unavailable.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) break;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        std::vector<std::string> argvText{*path};
        argvText.insert(argvText.end(), program.args.begin(), program.args.end());
        std::vector<char*> argv;
        // These pointers lead into argvText, which must stay unchanged until posix_spawn has
        // returned.
        for (std::string& arg : argvText) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        int spawned = posix_spawn(&pid, path->c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its write end, or the pipe would never report its end to Drain.
        close(pipeEnds[1]);
        if (spawned != 0) {
            close(pipeEnds[0]);
            continue;
        }
        // Without O_NONBLOCK, Drain would stop the game's frame until the chooser wrote something
        // or closed its output.
        fcntl(pipeEnds[0], F_SETFL, fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
        child_ = pid;
        output_ = pipeEnds[0];
        current_ = index;
        state_ = State::Running;
        engine::Log::Info("Picture chooser started: " + program.executable);
        return true;
    }
    state_ = State::Unavailable;
    return false;
}

void PictureChooser::Drain() {
    if (output_ < 0) return;
    char chunk[1024];
    for (;;) {
        ssize_t got = read(output_, chunk, sizeof chunk);
        if (got > 0) {
            // The limit is tested before the append, so the buffer ends at 8191 + 1024 = 9215
            // bytes at most. Reading goes on beyond it, as a child facing a full pipe would hang
            // and never exit.
            if (buffer_.size() < MaxOutput) buffer_.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
}

PictureChooser::State PictureChooser::Poll() {
    if (state_ != State::Running) return state_;
    Drain();
    int status = 0;
    pid_t done = waitpid(child_, &status, WNOHANG);
    // Zero means the child is still running; a negative value means it could not be waited for and
    // counts as Failed below.
    if (done == 0) return state_;
    Drain();  // what it wrote just before leaving
    close(output_);
    output_ = -1;
    child_ = -1;
    if (done < 0 || !WIFEXITED(status)) {
        state_ = State::Failed;
    } else if (WEXITSTATUS(status) == NotHereStatus) {
        // This chooser cannot run on this desktop (no portal): the next one may.
        buffer_.clear();
        // StartFrom sets the state itself, to Running or Unavailable. Going on from current_ + 1
        // means that a program is not tried twice in one run.
        StartFrom(current_ + 1);
    } else if (WEXITSTATUS(status) != 0) {
        state_ = State::Cancelled;  // the choosers leave with 1 when the player cancels
    } else if (std::optional<std::string> path = ParseOutput(buffer_)) {
        picked_ = *path;
        state_ = State::Picked;
    } else {
        engine::Log::Error("Picture chooser gave no usable file");
        state_ = State::Failed;
    }
    return state_;
}

// Waits until the child has ended, so that no zombie remains, and leaves state_ to the caller.
// Calling it with nothing running does nothing.
void PictureChooser::Reap(bool kill) {
    if (child_ > 0) {
        if (kill) ::kill(child_, SIGTERM);
        int status = 0;
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
}

void PictureChooser::Cancel() {
    if (state_ == State::Running) {
        Reap(true);
        state_ = State::Cancelled;
    }
}

}  // namespace tripeaks
