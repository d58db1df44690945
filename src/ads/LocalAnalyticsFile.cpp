/*
 * Appends each event as one JSON line, making room first when the file would grow past its limit.
 * LogEvent builds the line, lets RotateIfFull move or remove the old file, then opens the path
 * again, so no handle is held across a rename.
 */
#include "ads/LocalAnalyticsFile.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tripeaks {

LocalAnalyticsFile::LocalAnalyticsFile(std::filesystem::path folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

std::string LocalAnalyticsFile::CheckAndFixDependencies() {
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error)) return "missing data folder";
    return Available;
}

std::string LocalAnalyticsFile::Line(const AnalyticsEvent& event) {
    // Ordered JSON keeps insertion order, so the event name comes before its parameters.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.params) params[name] = value;
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["params"] = std::move(params);
    // Replacement keeps a line valid JSON even for text that is not UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalyticsFile::RotateIfFull(std::uintmax_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(Path(), error);
    // A missing file gives an error here and needs no rotation. With a limit of 1048576, 1048500
    // bytes plus 100 rotates, while an exact fit stays.
    if (error || size + adding <= maxBytes_) return;
    std::filesystem::path old = Path();
    old += ".1";
    std::filesystem::rename(Path(), old, error);
    if (error) {
        // Without a rotation the file would grow without bound: start it anew instead.
        engine::Log::Error("Analytics file could not be rotated: " + error.message());
        std::filesystem::remove(Path(), error);
    }
}

void LocalAnalyticsFile::LogEvent(const AnalyticsEvent& event) {
    const std::string line = Line(event) + "\n";
    RotateIfFull(line.size());
    // Binary mode keeps the line feed one byte on every platform, matching the size counted above.
    std::ofstream out(Path(), std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out) {
        // Logs once per run of failures; the next successful write arms it again.
        if (!writeFailed_) engine::Log::Error("Analytics file could not be written: " + Path().string());
        writeFailed_ = true;
        return;
    }
    writeFailed_ = false;
}

}  // namespace tripeaks
