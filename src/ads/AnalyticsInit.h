#pragma once
// Brings the analytics service up at start: asks it to check its dependencies and, when
// the answer comes (on the next frame, as a service's answer would), marks the reporter
// ready or logs why not. Every frame it lets the reporter send what waits.

#include <string>

#include "engine/scene/Component.h"

namespace tripeaks {

class IAnalyticsService;
class MyAnalytics;

class AnalyticsInit : public engine::Component {
public:
    // Both must outlive the component.
    AnalyticsInit(IAnalyticsService& service, MyAnalytics& analytics) : service_(&service), analytics_(&analytics) {}

    void Start() override;
    void Update() override;
    bool IsOK() const;

private:
    void Answer(const std::string& status);

    IAnalyticsService* service_;
    MyAnalytics* analytics_;
};

}  // namespace tripeaks
