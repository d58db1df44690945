// The settings' export and import on the desktop: the export writes the progress file
// in the data folder, an import asked for in play is checked at once and replaces the
// progress at the next start (keeping a backup), and a bad file changes nothing; each
// answer is a toast in the player's language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameRun.h"
#include "TempDir.h"
#include "app/ProgressFiles.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIKeyFocus.h"
#include "ui/UIManager.h"
#include "ui/UIMessage.h"

namespace tripeaks::test {
namespace {

std::string Toast(GameRun& run) {
    const UIMessage* message = run.Scene().UI().uiMessage;
    return message && message->Showing() && message->text ? message->text->GetText() : std::string{};
}

// Opens the settings and presses the entry `name` through the keyboard (Tab scrolls it
// into view, Enter presses it).
void PressSettingsEntry(GameRun& run, const std::string& name) {
    if (run.Panels() != std::vector<std::string>{"settings"}) run.Script("tap setting\nwait 0.6");
    ASSERT_EQ(run.Panels(), std::vector<std::string>{"settings"});
    UIKeyFocus& focus = run.Scene().ButtonFocus();
    for (int i = 0; i < 20 && !(focus.Focused() && focus.Focused()->GetNode().Name() == name); ++i)
        run.Script("key tab");
    ASSERT_TRUE(focus.Focused() && focus.Focused()->GetNode().Name() == name) << name << " is not in the settings";
    run.Script("key enter\nwait 0.1");
}

std::size_t Backups(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("progress-backup-", 0) == 0) ++count;
    return count;
}

TEST(SettingsProgressFile, ExportWritesTheFileAndAnImportReplacesTheProgressAtTheNextStart) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir.Path() / ProgressFiles::FileName;
    const std::filesystem::path pending = dir.Path() / ProgressFiles::PendingName;
    {
        GameRun run(dir.Path(), 3, false, RunSetup{"de"});
        run.UntilPlayable();
        run.Controller().SetCoinsCount(777);
        PressSettingsEntry(run, "exportProgress");
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(Toast(run), "Fortschritt gespeichert in " + file.string());
        // Played on after the export; the import brings the exported coins back, later.
        run.Controller().SetCoinsCount(5);
        PressSettingsEntry(run, "importProgress");
        EXPECT_EQ(Toast(run), file.string() + " wird beim nächsten Start importiert");
        EXPECT_EQ(run.Controller().CoinsCount(), 5) << "nothing is replaced under the running game";
        EXPECT_TRUE(std::filesystem::exists(pending));
    }
    const std::size_t backupsBefore = Backups(dir.Path());
    {
        GameRun run(dir.Path(), 3, false, RunSetup{"de"});
        EXPECT_EQ(run.Controller().CoinsCount(), 777) << "the next start took up the imported progress";
        EXPECT_FALSE(std::filesystem::exists(pending)) << "an import is carried out once";
        EXPECT_EQ(Backups(dir.Path()), backupsBefore + 1) << "the replaced progress is kept";
        run.UntilPlayable(600, false);
        run.Frames(5);
        EXPECT_EQ(Toast(run), "Fortschritt aus " + file.string() + " importiert; der alte ist als Sicherung aufbewahrt");
    }
}

TEST(SettingsProgressFile, ABadOrMissingFileIsRefusedAtOnceAndChangesNothing) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir.Path() / ProgressFiles::FileName;
    {
        GameRun run(dir.Path(), 3);
        run.UntilPlayable();
        run.Controller().SetCoinsCount(42);
        PressSettingsEntry(run, "importProgress");
        EXPECT_EQ(Toast(run), file.string() + " cannot be imported; your progress is unchanged") << "no file yet";
        // A written file cut short is refused whole.
        PressSettingsEntry(run, "exportProgress");
        const auto size = std::filesystem::file_size(file);
        std::filesystem::resize_file(file, size / 2);
        PressSettingsEntry(run, "importProgress");
        EXPECT_EQ(Toast(run), file.string() + " cannot be imported; your progress is unchanged");
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / ProgressFiles::PendingName));
    }
    GameRun again(dir.Path(), 3);
    EXPECT_EQ(again.Controller().CoinsCount(), 42);
    EXPECT_EQ(Backups(dir.Path()), 0u);
}

}  // namespace
}  // namespace tripeaks::test
