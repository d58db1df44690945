#pragma once
// The reminder notification on the desktop, where no notification service exists: a
// scheduled reminder is written to the developer log and to the file "reminder.json"
// in the user data folder (id, due time, title, message, ticker), and cancelling
// removes the file. A device build replaces this with the system's local notifications.

#include <chrono>
#include <filesystem>
#include <string>

namespace tripeaks {

class ReminderNotice {
public:
    static constexpr const char* kFileName = "reminder.json";

    // Reminders are recorded in `folder` (the user data folder).
    explicit ReminderNotice(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Schedules reminder `id` `delay` from `now`; a reminder already recorded is replaced.
    void Schedule(int id, std::chrono::seconds delay, std::chrono::system_clock::time_point now,
                  const std::string& title, const std::string& message, const std::string& ticker);
    // Cancels every scheduled reminder of the app.
    void CancelAll();
    std::filesystem::path File() const { return folder / kFileName; }

private:
    std::filesystem::path folder;
};

}  // namespace tripeaks
