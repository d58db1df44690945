#pragma once
// The player-data side of the game scene, set up once at start: the stored data is
// first brought to the current version, then the player data, the region look-up
// (polled every frame) and the seeded random source are made available.

#include <memory>
#include <random>

#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "data/UserInfo.h"

namespace engine {
class Application;
}

namespace tripeaks {

class PlayerServices {
public:
    // Runs the data migration on the app's store before anything reads it.
    explicit PlayerServices(engine::Application& app);
    ~PlayerServices();
    PlayerServices(const PlayerServices&) = delete;
    PlayerServices& operator=(const PlayerServices&) = delete;

    std::mt19937& Random() { return random_; }
    DataManager& Data() { return *data_; }
    DataReportRecorder& Reports() { return reports_; }
    UserInfo& Region() { return *region_; }

private:
    engine::Application& app_;
    std::mt19937 random_;
    DataReportRecorder reports_;
    std::unique_ptr<DataManager> data_;
    std::unique_ptr<UserInfo> region_;
    int pollHook_ = 0;
};

}  // namespace tripeaks
