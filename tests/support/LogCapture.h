/*
 * Lets a test check what was logged while the object lives, with errors kept apart from other
 * lines.
 */
#pragma once
// Captures the developer log for the lifetime of the object.

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The installed sink holds this object's address, so a copy would not receive any lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Infos() const { return infos_; }
    bool HasError(const std::string& line) const;
    bool HasInfo(const std::string& line) const;
    int CountError(const std::string& line) const;
    void Clear();

private:
    engine::Log::Sink previous_;
    std::vector<std::string> errors_;
    // Lines of every level other than Error.
    std::vector<std::string> infos_;
};

}  // namespace testsupport
