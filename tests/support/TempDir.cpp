/*
 * Creates a randomly named folder in the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "TempDir.h"

#include <random>
#include <string>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
    std::random_device device;
    std::mt19937_64 random(device());
    std::filesystem::path base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("tripeaks-test-" + std::to_string(random()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
