#pragma once
// The data-version history of this installation ("VERSION_ALL": versions oldest
// first, one per line) and the conversion of data written by older versions. Runs
// once at start, before anything else reads the stored data.

#include <random>
#include <vector>

namespace engine {
class PrefStore;
}

namespace tripeaks {

class IDataReports;

class VersionController {
public:
    // `store`, `random` and `reports` must outlive this object.
    VersionController(engine::PrefStore& store, std::mt19937& random, IDataReports& reports);
    virtual ~VersionController() = default;
    VersionController(const VersionController&) = delete;
    VersionController& operator=(const VersionController&) = delete;

    // The start-up entry point: brings the data of `store` to the current version
    // with the game's controller (Version_3), then commits the store.
    static void Run(engine::PrefStore& store, std::mt19937& random, IDataReports& reports);

    // The data version of this build.
    virtual int CurrentVersion() const = 0;
    // A first start records the current version; an update converts the data of the
    // last recorded version and appends the current one; otherwise nothing happens.
    void Check();

    // Writes `versions` to the store, one per line.
    void SaveVersion();
    // Reads the stored history into `versions`; false (and an empty history) when it
    // cannot be read.
    bool LoadVersion();
    const std::vector<int>& versions() const { return versions_; }

protected:
    // A first start of an installation: records the current version.
    virtual void FirstIn();
    // Converts data written by `version` (0 when the history was unreadable).
    virtual void UpdateData(int version) = 0;

    engine::PrefStore& Store() const { return *store_; }
    std::mt19937& Random() const { return *random_; }
    IDataReports& Reports() const { return *reports_; }

private:
    engine::PrefStore* store_;
    std::mt19937* random_;
    IDataReports* reports_;
    std::vector<int> versions_;
};

}  // namespace tripeaks
