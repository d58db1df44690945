/*
 * Decides from a stored list of version numbers whether player data must be converted. Check tells
 * apart a missing list, an unreadable one and a readable one, whose last entry is compared with
 * the current version. Derived classes supply that version and the conversion, and Run commits the
 * store once after the check.
 */
#include "data/VersionController.h"

#include "data/CorruptData.h"
#include "data/MyString.h"
#include "data/Utility.h"
#include "data/Version_3.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {

VersionController::VersionController(engine::PrefStore& store, std::mt19937& random, IDataReports& reports)
    : store_(&store), random_(&random), reports_(&reports) {}

void VersionController::Run(engine::PrefStore& store, std::mt19937& random, IDataReports& reports) {
    Version_3 controller(store, random, reports);
    controller.Check();
    store.Save();
}

void VersionController::Check() {
    if (!store_->HasKey(MyString::VERSIONKEY)) {
        FirstIn();
        return;
    }
    if (!LoadVersion()) {
        // The history is lost but the installation is not new: convert from an
        // unknown older version (the conversions keep data already in the new form)
        // and start a new history.
        UpdateData(0);
        versions_.push_back(CurrentVersion());
        SaveVersion();
        return;
    }
    // The list has at least one entry here, because ParseIntLines refuses empty text, so back() is
    // valid.
    int last = versions_.back();
    if (last == CurrentVersion()) return;
    engine::Log::Info("Updating player data from version " + std::to_string(last));
    UpdateData(last);
    // Recorded after the conversion, so if UpdateData throws, the history does not yet name the
    // new version.
    versions_.push_back(CurrentVersion());
    SaveVersion();
}

void VersionController::FirstIn() {
    versions_.push_back(CurrentVersion());
    SaveVersion();
}

void VersionController::SaveVersion() { store_->SetString(MyString::VERSIONKEY, Utility::JoinIntLines(versions_)); }

bool VersionController::LoadVersion() {
    std::optional<std::vector<int>> versions = Utility::ParseIntLines(store_->GetString(MyString::VERSIONKEY));
    if (!versions) {
        versions_.clear();
        CorruptData::Keep(*store_, MyString::VERSIONKEY);
        return false;
    }
    versions_ = std::move(*versions);
    return true;
}

}  // namespace tripeaks
