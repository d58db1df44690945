/*
 * Passes the component's start, foreground and frame calls on to a UserInfo; the locale is read
 * afresh for each look-up, and a null source gives two empty codes.
 */
#include "data/RegionWatch.h"

namespace tripeaks {

RegionWatch::RegionWatch(std::string serviceUrl, LocaleSource locale)
    : region(std::move(serviceUrl)), locale(std::move(locale)) {}

void RegionWatch::Awake() { Refresh(); }

void RegionWatch::Update() { region.Poll(); }

void RegionWatch::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

void RegionWatch::Refresh() {
    const auto [language, country] = locale ? locale() : std::pair<std::string, std::string>{};
    region.Refresh(language, country);
}

}  // namespace tripeaks
