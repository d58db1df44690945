#pragma once
// The outcome of reading one file: its bytes, or why it could not be read.

#include <string>

namespace engine {

enum class FileStatus {
    Ok,
    Missing,     // no file of that name
    Unreadable,  // the file exists but could not be read, or is too large
    BadName,     // the name is not a relative path inside the assets folder
};

struct FileResult {
    FileStatus status = FileStatus::Missing;
    std::string bytes;  // the whole file when status is Ok
    std::string error;  // one line naming the file and the problem otherwise

    bool Ok() const { return status == FileStatus::Ok; }
};

}  // namespace engine
