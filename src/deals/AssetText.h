#pragma once
// Reads one text file of the streaming-assets folder. Kept behind this one function so
// the reader can become the engine's asset-file interface (on Android the files live
// inside the application package) without touching its callers.

#include <filesystem>
#include <optional>
#include <string>

namespace tripeaks {

// The whole file as bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadAssetText(const std::filesystem::path& file);

}  // namespace tripeaks
