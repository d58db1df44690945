/*
 * Exports progress to a fixed file at once, but imports in two steps: StageImport checks the file
 * and copies it under the pending name, and ApplyPending imports that copy at the next start and
 * deletes it. Each result is logged in full and returned as a short line for the player.
 */
#include "app/ProgressFiles.h"

#include "data/ProgressArchive.h"
#include "deals/DealReplay.h"
#include "engine/core/Log.h"

namespace tripeaks {

ProgressFiles::ProgressFiles(engine::PrefStore& store, std::filesystem::path folder)
    : store(store), folder(std::move(folder)) {}

ProgressFiles::Line ProgressFiles::Export() const {
    const ProgressArchive::Result result = ProgressArchive::Export(store, File());
    if (!result.ok) {
        engine::Log::Error(result.message);
        return {false, notWrittenKey, File().string()};
    }
    engine::Log::Info(result.message);
    return {true, exportedKey, File().string()};
}

ProgressFiles::Line ProgressFiles::StageImport() const {
    if (std::optional<std::string> problem = ProgressArchive::CheckFile(File(), DealReplay::CheckSaved)) {
        engine::Log::Error("Nothing imported from " + File().string() + ": " + *problem);
        return {false, refusedKey, File().string()};
    }
    std::error_code error;
    // Staging twice replaces the earlier copy. As it is a copy, later changes to the player's file
    // do not reach the import.
    std::filesystem::copy_file(File(), Pending(), std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine::Log::Error("Nothing imported from " + File().string() + ": it could not be set aside (" +
                           error.message() + ")");
        return {false, refusedKey, File().string()};
    }
    engine::Log::Info(File().string() + " will be imported at the next start");
    return {true, stagedKey, File().string()};
}

std::optional<ProgressFiles::Line> ProgressFiles::ApplyPending() const {
    std::error_code error;
    // With the error code the test does not throw; a failed test counts as no file waiting.
    if (!std::filesystem::exists(Pending(), error)) return std::nullopt;
    // The copy is checked again here, since it lay on disk between two runs.
    const ProgressArchive::Result result = ProgressArchive::Import(store, Pending(), folder, DealReplay::CheckSaved);
    // Tried once: a file that fails now would fail at every start.
    std::filesystem::remove(Pending(), error);
    if (!result.ok) {
        engine::Log::Error(result.message);
        // The line names the player's own file, not the pending copy.
        return Line{false, refusedKey, File().string()};
    }
    engine::Log::Info(result.message);
    return Line{true, importedKey, File().string()};
}

}  // namespace tripeaks
