#pragma once
// The desktop's analytics service: nothing leaves the machine. Each event becomes one
// JSON line in a file of the data folder ("analytics.jsonl"), so a developer can read
// exactly what a device build would send. The file is made by the first event (no
// event, no file) and kept below a size: past it the file is moved to "<name>.1"
// (replacing an older one) and a new one begun.

#include <cstdint>
#include <filesystem>
#include <string>

#include "ads/IAnalyticsService.h"

namespace tripeaks {

class LocalAnalyticsFile final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t DefaultMaxBytes = 1024 * 1024;

    // Writes into `folder`; `maxBytes` bounds the current file (the rotated one adds
    // at most as much again).
    explicit LocalAnalyticsFile(std::filesystem::path folder, std::uintmax_t maxBytes = DefaultMaxBytes);

    std::string CheckAndFixDependencies() override;
    void LogEvent(const AnalyticsEvent& event) override;

    std::filesystem::path Path() const { return folder_ / FileName; }
    // The JSON line recorded for `event` (without its line feed).
    static std::string Line(const AnalyticsEvent& event);

private:
    void RotateIfFull(std::uintmax_t adding);

    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    bool writeFailed_ = false;
};

}  // namespace tripeaks
