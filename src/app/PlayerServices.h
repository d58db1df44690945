#pragma once
// The player-data side of the game scene, set up once at start: the stored data is
// first brought to the current version, then the player data, the region look-up
// (on its own node: asked at start and on each return to the foreground, polled every
// frame), the analytics reporter (over the local analytics file in the data folder)
// and the seeded random source are made available.

#include <memory>
#include <random>

#include "data/DataManager.h"
#include "ads/LocalAnalyticsFile.h"
#include "ads/MyAnalytics.h"
#include "data/RegionWatch.h"
#include "data/UserInfo.h"
#include "engine/core/Object.h"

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
    MyAnalytics& Analytics() { return analytics_; }
    // The region look-up, null once its node is gone.
    UserInfo* Region() {
        RegionWatch* watch = region_.Get();
        return watch ? &watch->Region() : nullptr;
    }

private:
    engine::Application& app_;
    std::mt19937 random_;
    LocalAnalyticsFile analyticsFile_;
    MyAnalytics analytics_;
    std::unique_ptr<DataManager> data_;
    engine::WeakRef<RegionWatch> region_;  // on a node of the scene, destroyed with this
};

}  // namespace tripeaks
