// The preference store's crash guarantee: a writer process committing a frame of
// changes after another is killed with SIGKILL at random moments, 200 times; after each
// kill the file opens cleanly and holds exactly the state after the last frame the
// writer had committed (the one it reported, or the next one when it died between
// committing and reporting).

#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../helpers/prefwriter/PrefWriterFrames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The writer program, its stdout read through a pipe line by line.
class WriterProcess {
public:
    WriterProcess(const std::string& program, const std::string& file) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // Far longer than any round takes on a loaded machine: the test kills it first.
        std::string seconds = "600";
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()),
                                   seconds.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        output_ = fds[0];
    }

    ~WriterProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    bool Started() const { return pid_ > 0 && output_ >= 0; }

    // Reads the writer's lines until `done` holds, the writer closes its output, or
    // `deadline` passes.
    void ReadUntil(Clock::time_point deadline, const std::function<bool()>& done) {
        while (!done() && !closed_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return;
            }
            pollfd poll{output_, POLLIN, 0};
            if (::poll(&poll, 1, static_cast<int>(left.count())) > 0) {
                ReadSome();
            }
        }
    }

    // Kills the writer at once and reads what it printed before dying.
    void Kill() {
        kill(pid_, SIGKILL);
        while (!closed_) {
            ReadSome();
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        killed_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    int LastFrame() const { return lastFrame_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    bool WasKilled() const { return killed_; }

private:
    void ReadSome() {
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            closed_ = true;
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(count));
        std::size_t end = 0;
        while ((end = pending_.find('\n')) != std::string::npos) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line.rfind("E ", 0) == 0) {
                errors_.push_back(line.substr(2));
            } else {
                lastFrame_ = std::stoi(line);
            }
        }
        // A line cut short by the kill stays in `pending_`: that frame is unreported.
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
    int lastFrame_ = 0;
    std::vector<std::string> errors_;
    bool closed_ = false;
    bool killed_ = false;
};

// Every key the writer uses, compared by presence, type and exact value; the first
// difference, or empty when the stores agree.
std::string FirstDifference(const engine::PrefStore& expected, const engine::PrefStore& actual) {
    std::vector<std::string> keys = {prefwriter::kFrameKey};
    for (int i = 0; i < prefwriter::kIntKeys; ++i) {
        keys.push_back(prefwriter::IntKey(i));
    }
    for (int i = 0; i < prefwriter::kFloatKeys; ++i) {
        keys.push_back(prefwriter::FloatKey(i));
    }
    for (int i = 0; i < prefwriter::kStringKeys; ++i) {
        keys.push_back(prefwriter::StringKey(i));
    }
    for (const std::string& key : keys) {
        const bool same =
            expected.HasKey(key) == actual.HasKey(key) &&
            expected.GetInt(key, -7) == actual.GetInt(key, -7) &&
            std::bit_cast<std::uint32_t>(expected.GetFloat(key, -7.0f)) ==
                std::bit_cast<std::uint32_t>(actual.GetFloat(key, -7.0f)) &&
            expected.GetString(key, "-") == actual.GetString(key, "-");
        if (!same) {
            return key + ": expected \"" + expected.GetString(key, "-").substr(0, 20) + "\"/" +
                   std::to_string(expected.GetInt(key, -7)) + ", found \"" +
                   actual.GetString(key, "-").substr(0, 20) + "\"/" + std::to_string(actual.GetInt(key, -7));
        }
    }
    return {};
}

TEST(PrefStoreKillTest, EveryCommittedFrameSurvivesAKilledWriter) {
    const std::string program = std::string(TRIPEAKS_BINARY_DIR) + "/tests/helpers/prefwriter/prefwriter";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    testsupport::TempDir dir;
    const std::string file = (dir.Path() / "prefs.db").string();

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    engine::PrefStore model;  // replays the frames in memory: what the file must hold
    int modelFrame = 0;
    int committed = 0;  // the last frame known to be in the file
    int roundsThatWrote = 0;

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WriterProcess writer(program, file);
        ASSERT_TRUE(writer.Started());
        const int before = committed;
        if (percent(random) < 15) {
            // Some kills land while the writer is still starting and opening the file.
            writer.ReadUntil(Clock::now() + std::chrono::microseconds(delayUs(random)), [] { return false; });
        } else {
            writer.ReadUntil(Clock::now() + std::chrono::seconds(120),
                             [&] { return writer.LastFrame() > 0; });
            ASSERT_GT(writer.LastFrame(), 0) << "the writer committed no frame";
            writer.ReadUntil(Clock::now() + std::chrono::microseconds(delayUs(random)), [] { return false; });
        }
        writer.Kill();
        ASSERT_TRUE(writer.WasKilled()) << "the writer ended before it was killed";
        ASSERT_TRUE(writer.Errors().empty()) << writer.Errors().front();

        const int reported = std::max(committed, writer.LastFrame());
        testsupport::LogCapture log;
        engine::PrefStore reopened(file);
        ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
        ASSERT_FALSE(reopened.SetAsidePath().has_value());
        const int frame = reopened.GetInt(prefwriter::kFrameKey, 0);
        ASSERT_GE(frame, reported) << "a reported frame was lost";
        ASSERT_LE(frame, reported + 1) << "the file holds a frame never begun";
        while (modelFrame < frame) {
            prefwriter::ApplyFrame(model, ++modelFrame);
        }
        const std::string difference = FirstDifference(model, reopened);
        ASSERT_TRUE(difference.empty()) << "after frame " << frame << ": " << difference;
        committed = frame;
        roundsThatWrote += committed > before ? 1 : 0;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().rfind("prefs.db.corrupt", 0), std::string::npos)
            << "a file was set aside: " << entry.path();
    }
    // Most kills must have interrupted a writer in full flow, or the test proved little.
    EXPECT_GT(roundsThatWrote, 150) << "frames committed in all: " << committed;
}

}  // namespace
