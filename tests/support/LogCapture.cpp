/*
 * Installs a log sink that sorts lines into errors and the rest, and answers queries by exact
 * match of the whole line.
 */
#include "LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        (level == engine::LogLevel::Error ? errors_ : infos_).emplace_back(line);
    });
}

// Puts the earlier sink back, so nested captures must end in reverse order of their creation.
LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

bool LogCapture::HasError(const std::string& line) const { return CountError(line) > 0; }

bool LogCapture::HasInfo(const std::string& line) const {
    return std::find(infos_.begin(), infos_.end(), line) != infos_.end();
}

int LogCapture::CountError(const std::string& line) const {
    return static_cast<int>(std::count(errors_.begin(), errors_.end(), line));
}

void LogCapture::Clear() {
    errors_.clear();
    infos_.clear();
}

}  // namespace testsupport
