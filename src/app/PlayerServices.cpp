/*
 * Builds the player-side services in dependency order: the random source and analytics come first
 * because both the data migration and the data manager take them, then the store is migrated and
 * the data manager opened on it. The region look-up lives on a scene node, so it is held weakly
 * here and the destructor takes the node down.
 */
#include "app/PlayerServices.h"

#include "data/VersionController.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "platform/MyAndroidJava.h"

namespace tripeaks {
namespace {

// A given seed makes every run draw the same numbers; otherwise the system's random device picks
// one.
std::mt19937 SeededRandom(const engine::LaunchOptions& options) {
    if (options.seed) return std::mt19937(*options.seed);
    std::random_device device;
    return std::mt19937(device());
}

}  // namespace

PlayerServices::PlayerServices(engine::Application& app)
    : app_(app),
      random_(SeededRandom(app.Options())),
      analyticsFile_(app.DataDir()),
      analytics_(analyticsFile_, app.GetEngine().GetTime()) {
    engine::Engine& engine = app.GetEngine();
    analytics_.SetDebugEcho(app.Options().HasFlag("--analytics-debug"));
    VersionController::Run(engine.Prefs(), random_, analytics_);
    data_ = std::make_unique<DataManager>(engine.Prefs(), engine.GetTime(), random_, analytics_);
    // Analytics exists before the player data, so it gets the data afterwards.
    analytics_.AttachData(*data_);
    std::string geoUrl = app.Options().Extra("--geo-url").value_or("");
    // The device bridge is installed before the player services; read the codes anew
    // at every look-up, as the player may change them while the game is away.
    auto locale = [] {
        if (!MyAndroidJava::HasInstance()) return std::pair<std::string, std::string>{};
        const MyAndroidJava& device = MyAndroidJava::GetInstance();
        return std::pair{device.GetLanguage(), device.GetCountry()};
    };
    region_ = engine.GetScene().Root().AddChild("UserInfo")->AddComponent<RegionWatch>(
        UserInfo::ServiceUrl(geoUrl, engine.Prefs()), locale);
}

PlayerServices::~PlayerServices() {
    // The node belongs to the engine's scene, so there is nothing to remove once the engine is
    // gone.
    if (!engine::Engine::HasInstance()) return;
    if (RegionWatch* region = region_.Get()) region->GetNode().Destroy();
}

}  // namespace tripeaks
