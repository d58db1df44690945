#include "engine/prefs/PrefStore.h"

#include <algorithm>

#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefChanges.h"
#include "engine/prefs/PrefDatabase.h"
#include "engine/prefs/PrefFileSetAside.h"
#include "engine/prefs/PrefMap.h"
#include "engine/prefs/PrefTable.h"

namespace engine {

class PrefStore::Impl {
public:
    explicit Impl(std::filesystem::path file) : file_(std::move(file)) {
        if (!file_.empty()) {
            Open();
        }
    }

    ~Impl() {
        // Whatever the last frame left uncommitted is written before the file closes.
        Commit(true);
    }

    template <typename T>
    const T* Find(std::string_view key) const {
        const PrefValue* value = values_.Find(key);
        return value ? std::get_if<T>(value) : nullptr;
    }

    bool Has(std::string_view key) const { return values_.Find(key) != nullptr; }

    std::vector<std::pair<std::string, PrefValue>> Entries() const {
        std::vector<std::pair<std::string, PrefValue>> entries;
        entries.reserve(values_.Size());
        values_.ForEach([&](std::string_view key, const PrefValue& value) { entries.emplace_back(key, value); });
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return entries;
    }

    void Set(std::string_view key, PrefValue value) {
        const PrefValue* stored = values_.Find(key);
        if (stored && SamePrefValue(*stored, value)) {
            return;  // unchanged: nothing to commit
        }
        if (Persistent()) {
            Pend(key, value);
        }
        values_.Assign(key, std::move(value));
    }

    void Delete(std::string_view key) {
        if (values_.Erase(key)) {
            Pend(key, std::nullopt);
        } else if (!database_) {
            // The file is not read yet: it may hold the key, so the deletion is kept.
            Pend(key, std::nullopt);
        }
    }

    void DeleteAll() {
        values_.Clear();
        changes_.keys.clear();
        changes_.clearAll = Persistent();
    }

    // Writes the pending changes; `durable` also flushes them to the device.
    void Commit(bool durable) {
        if (!Persistent()) {
            return;
        }
        if (!database_ && !Open()) {
            return;
        }
        if (changes_.Empty()) {
            // Frames may have committed without a flush; an explicit save flushes them.
            if (durable && database_->HasUnflushedCommits() && !database_->Checkpoint(false)) {
                Fail("Preference changes could not be written, kept in memory: ");
            }
            return;
        }
        if (!database_->Commit(changes_, durable)) {
            Fail("Preference changes could not be written, kept in memory: ");
            return;
        }
        changes_.Clear();
        Recovered();
        if (database_->JournalOverBound()) {
            // Only reached after very many frames without a pause: keeps the journal
            // file bounded at the cost of this one frame.
            Checkpoint(false);
        }
    }

    bool Dirty() const { return !changes_.Empty(); }

    void Checkpoint(bool truncate) {
        if (database_ && !database_->Checkpoint(truncate)) {
            Log::Error("Preference journal could not be checkpointed: " + file_.string());
        }
    }

    const std::filesystem::path& File() const { return file_; }
    const std::optional<std::filesystem::path>& SetAside() const { return setAside_; }

private:
    // Whether changes are ever written: not for an in-memory store, nor after a file
    // could be neither read nor set aside.
    bool Persistent() const { return !file_.empty() && !givenUp_; }

    void Pend(std::string_view key, std::optional<PrefValue> change) {
        if (!Persistent()) {
            return;
        }
        const auto it = changes_.keys.find(key);
        if (it == changes_.keys.end()) {
            changes_.keys.emplace(std::string(key), std::move(change));
        } else {
            it->second = std::move(change);
        }
    }

    // Opens the file, setting a rejected one aside. Until it succeeds the store runs
    // from memory and each commit tries again; values read then are merged under the
    // changes made meanwhile (those are newer).
    bool Open() {
        PrefMap salvaged;
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        PrefDatabase::Opened opened = PrefDatabase::Open(file_);
        if (opened.status == PrefOpenStatus::Rejected) {
            const std::optional<std::filesystem::path> moved =
                PrefFileSetAside::Move(file_, std::chrono::system_clock::now());
            if (!moved) {
                // Never write over a file we could not read: this run stays in memory.
                givenUp_ = true;
                changes_.Clear();
                Log::Error("Preference file is unreadable and could not be set aside, "
                           "preferences kept in memory: " + file_.string());
                return false;
            }
            setAside_ = moved;
            Log::Error("Preference file is unreadable, set aside as " + moved->string());
            salvaged = PrefDatabase::Salvage(*moved);
            opened = PrefDatabase::Open(file_);
        }
        if (opened.status != PrefOpenStatus::Ready) {
            Fail("Preference file could not be opened, preferences kept in memory: ");
            return false;
        }
        if (opened.skippedRows > 0) {
            Log::Error("Preference file holds unreadable values, skipped: " + file_.string());
        }
        if (!changes_.clearAll) {
            for (auto& [key, value] : opened.values) {
                if (changes_.keys.find(key) == changes_.keys.end()) {
                    values_.Assign(key, std::move(value));
                }
            }
        }
        database_ = std::move(opened.database);
        if (!salvaged.empty()) Keep(std::move(salvaged));
        return true;
    }

    // The rows that still read from a file set aside go into the fresh one at once,
    // flushed, under the changes made meanwhile (those are newer): the next start finds
    // them even if this run is killed right away.
    void Keep(PrefMap salvaged) {
        const std::size_t count = salvaged.size();
        PrefChanges kept;
        for (auto& [key, value] : salvaged) {
            if (changes_.clearAll || changes_.keys.find(key) != changes_.keys.end()) continue;
            kept.keys.emplace(key, value);
            values_.Assign(key, std::move(value));
        }
        if (!database_->Commit(kept, true)) {
            // Still in memory: committed with the next changes.
            for (auto& [key, value] : kept.keys) Pend(key, value);
        }
        Log::Info("Preference values kept from the file set aside: " + std::to_string(count));
    }

    // One error line per run of failures: a commit is retried every frame while the
    // fault lasts, and the log should not fill with the same line.
    void Fail(const char* line) {
        if (!failing_) {
            Log::Error(line + file_.string());
        }
        failing_ = true;
    }

    void Recovered() {
        if (failing_) {
            Log::Info("Preference changes written after an earlier failure: " + file_.string());
        }
        failing_ = false;
    }

    std::filesystem::path file_;
    std::optional<std::filesystem::path> setAside_;
    std::unique_ptr<PrefDatabase> database_;
    PrefTable values_;
    PrefChanges changes_;
    bool failing_ = false;
    bool givenUp_ = false;
};

PrefStore::PrefStore() : impl_(std::make_unique<Impl>(std::filesystem::path())) {}
PrefStore::PrefStore(const std::filesystem::path& file) : impl_(std::make_unique<Impl>(file)) {}
PrefStore::~PrefStore() = default;

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = impl_->Find<int>(key);
    return value ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = impl_->Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = impl_->Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) { impl_->Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}

bool PrefStore::HasKey(std::string_view key) const { return impl_->Has(key); }
std::vector<std::pair<std::string, PrefValue>> PrefStore::Entries() const { return impl_->Entries(); }
void PrefStore::DeleteKey(std::string_view key) { impl_->Delete(key); }
void PrefStore::DeleteAll() { impl_->DeleteAll(); }

void PrefStore::Save() { impl_->Commit(true); }

void PrefStore::EndFrame() {
    if (impl_->Dirty()) {
        impl_->Commit(false);
    }
}

void PrefStore::Sync() {
    impl_->Commit(true);
    impl_->Checkpoint(true);
}

const std::filesystem::path& PrefStore::FilePath() const { return impl_->File(); }
const std::optional<std::filesystem::path>& PrefStore::SetAsidePath() const {
    return impl_->SetAside();
}

}  // namespace engine
