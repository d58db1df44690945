#pragma once
// The read-only streaming-assets folder (Board/, Language/, Bundle/, sound samples).
// Names are relative paths with "/" separators; every read goes through SDL's file
// API, which on Android also reaches the files packed into the app.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FileResult.h"

namespace engine {

class AssetFiles {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr std::size_t MaxFileBytes = 256u * 1024u * 1024u;

    explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The full path of a relative name; none for an empty or absolute name, or one
    // that climbs out of the folder ("..") or uses backslashes.
    std::optional<std::string> Resolve(std::string_view relative) const;
    // Reads a whole file of the folder, now.
    FileResult Read(std::string_view relative) const;
    // True when the file can be opened.
    bool Exists(std::string_view relative) const;

    // Reads any file by its full path through SDL's file API, now.
    static FileResult ReadPath(const std::string& path);
    // True when `relative` is a safe relative name (see Resolve).
    static bool IsSafeName(std::string_view relative);

private:
    std::filesystem::path root_;
};

}  // namespace engine
