/*
 * Keeps the scheduled reminder as one JSON file: Schedule writes a temporary file and renames it
 * over the target, and CancelAll deletes the target. Failures are logged and not reported to the
 * caller.
 */
#include "flow/ReminderNotice.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/Utility.h"
#include "engine/core/Log.h"

namespace tripeaks {

void ReminderNotice::Schedule(int id, std::chrono::seconds delay, std::chrono::system_clock::time_point now,
                              const std::string& title, const std::string& message, const std::string& ticker) {
    const std::string due = Utility::DateTime2Str(now + delay);
    nlohmann::json record = {{"id", id}, {"due", due}, {"title", title}, {"message", message}, {"ticker", ticker}};
    // Written through a temporary file so a reader never sees half a record.
    const std::filesystem::path target = File();
    const std::filesystem::path temp = folder / (std::string(kFileName) + ".tmp");
    {
        // The inner block closes the stream before the rename, since Windows can refuse to rename
        // an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << record.dump() << '\n';
        if (!out) {
            engine::Log::Error("Reminder could not be recorded: " + temp.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, target, error);
    if (error) {
        engine::Log::Error("Reminder could not be recorded: " + error.message());
        return;
    }
    engine::Log::Info("Reminder scheduled for " + due + ": " + message);
}

void ReminderNotice::CancelAll() {
    std::error_code error;
    // The result is false when no file was there, so cancelling with nothing scheduled is harmless
    // and logs nothing.
    if (std::filesystem::remove(File(), error)) engine::Log::Info("Reminders cancelled");
}

}  // namespace tripeaks
