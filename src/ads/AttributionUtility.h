#pragma once
// Learns the install's attribution at start: a routine, one step per frame, that waits
// for the attribution status and for the analytics service, prints the status and
// keeps the stored offer-wall flag ("IsOfferwallUser": 0 not yet known, 1 offer-wall
// user, -1 not) up to date. The attribution events are sent only by device builds.

#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class PrefStore;
}

namespace tripeaks {

class AttributionStatus;
class IAttributionService;
class IRemoteConfig;
class MyAnalytics;

class AttributionUtility : public engine::Component {
public:
    static constexpr const char* IsOfferwallUser = "IsOfferwallUser";
    static constexpr int LogEveryFrames = 1000;

    // Everything given must outlive the component. `onDevice`: the attribution events
    // are sent (a device build); the stored flag is kept either way.
    AttributionUtility(IAttributionService& attribution, IRemoteConfig& remote, MyAnalytics& analytics,
                       engine::PrefStore& store, bool onDevice);
    ~AttributionUtility() override;

    void Start() override;
    // Null until Start.
    const AttributionStatus* Status() const { return status_.get(); }
    bool Done() const { return done_; }

private:
    engine::Routine Run();
    void UpdateOfferwallFlag();

    IAttributionService* attribution_;
    IRemoteConfig* remote_;
    MyAnalytics* analytics_;
    engine::PrefStore* store_;
    bool onDevice_;
    bool done_ = false;
    std::unique_ptr<AttributionStatus> status_;
};

}  // namespace tripeaks
