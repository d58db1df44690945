#pragma once
// Keeps the region flag current while the game runs: looks the region up when the
// component starts and each time the app returns to the foreground, and advances the
// running look-up every frame. It owns the UserInfo it drives.

#include <functional>
#include <string>
#include <utility>

#include "data/UserInfo.h"
#include "engine/scene/Component.h"

namespace tripeaks {

class RegionWatch final : public engine::Component {
public:
    // The device's language and country codes ("zh", "CN"), read at every look-up.
    using LocaleSource = std::function<std::pair<std::string, std::string>()>;

    // Asks `serviceUrl` (see UserInfo); `locale` may be null (no codes known).
    RegionWatch(std::string serviceUrl, LocaleSource locale);

    UserInfo& Region() { return region; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Refresh();

    UserInfo region;
    LocaleSource locale;
};

}  // namespace tripeaks
