/*
 * Turns asset names into paths under one root folder and reads whole files into memory through
 * SDL. A relative name passes IsSafeName in Resolve before Read or Exists opens anything, while
 * ReadPath takes a full path and skips that check. Failures come back as a status and a message in
 * FileResult, and Read rewords the message around the asset name.
 */
#include "engine/content/AssetFiles.h"

#include <SDL.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace engine {

bool AssetFiles::IsSafeName(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    // An embedded null character would cut the path short once it is passed on as a C string.
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    // No part may be "." or ".." or empty ("a//b"), so a name always stays inside.
    std::size_t start = 0;
    // The bound includes the end so that a trailing slash is caught: for "a/" start becomes 2,
    // equal to the size, and the empty last part is refused.
    while (start <= relative.size()) {
        std::size_t slash = relative.find('/', start);
        std::string_view part = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> AssetFiles::Resolve(std::string_view relative) const {
    if (!IsSafeName(relative)) return std::nullopt;
    // Joining with an absolute path would replace root_ altogether, which the name check rules
    // out.
    return (root_ / std::filesystem::path(std::string(relative))).string();
}

FileResult AssetFiles::Read(std::string_view relative) const {
    std::optional<std::string> path = Resolve(relative);
    if (!path) {
        FileResult result;
        result.status = FileStatus::BadName;
        result.error = "Not an asset name: \"" + std::string(relative) + "\"";
        return result;
    }
    FileResult result = ReadPath(*path);
    if (!result.Ok()) {
        // Name the asset as the game knows it, not the folder it happens to live in.
        result.error = (result.status == FileStatus::Missing ? "Asset not found: " : "Asset unreadable: ") +
                       std::string(relative);
    }
    return result;
}

bool AssetFiles::Exists(std::string_view relative) const {
    std::optional<std::string> path = Resolve(relative);
    if (!path) return false;
    SDL_RWops* file = SDL_RWFromFile(path->c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

FileResult AssetFiles::ReadPath(const std::string& path) {
    FileResult result;
    // Cleared first, so an error left by an earlier call is not mistaken for the reason this open
    // failed.
    errno = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        result.status = errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
        result.error = (result.status == FileStatus::Missing ? "File not found: " : "File unreadable: ") + path;
        return result;
    }
    // A folder opens like a file on Linux but cannot be read.
    std::error_code ec;
    Sint64 size = SDL_RWsize(file);
    // A negative size means SDL does not know it; such a file passes this test and is limited
    // while it is being read.
    if (size > static_cast<Sint64>(MaxFileBytes) || std::filesystem::is_directory(path, ec)) {
        SDL_RWclose(file);
        result.status = FileStatus::Unreadable;
        result.error = (size > static_cast<Sint64>(MaxFileBytes) ? "File too large: " : "File unreadable: ") + path;
        return result;
    }
    std::string bytes;
    if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
    std::vector<char> chunk(64 * 1024);
    bool failed = false;
    for (;;) {
        std::size_t got = SDL_RWread(file, chunk.data(), 1, chunk.size());
        if (got == 0) {
            // SDL reports end of file and errors alike as 0: a known size that was
            // not delivered is an error.
            failed = size >= 0 && bytes.size() != static_cast<std::size_t>(size);
            break;
        }
        bytes.append(chunk.data(), got);
        // Needed besides the earlier size test, for files whose size was unknown or which deliver
        // more than they reported.
        if (bytes.size() > MaxFileBytes) {
            failed = true;
            break;
        }
    }
    SDL_RWclose(file);
    if (failed) {
        result.status = FileStatus::Unreadable;
        result.error = "File unreadable: " + path;
        return result;
    }
    result.status = FileStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace engine
