#include "app/PlayerServices.h"

#include "data/VersionController.h"
#include "engine/app/Application.h"

namespace tripeaks {
namespace {

std::mt19937 SeededRandom(const engine::LaunchOptions& options) {
    if (options.seed) return std::mt19937(*options.seed);
    std::random_device device;
    return std::mt19937(device());
}

}  // namespace

PlayerServices::PlayerServices(engine::Application& app) : app_(app), random_(SeededRandom(app.Options())) {
    engine::Engine& engine = app.GetEngine();
    VersionController::Run(engine.Prefs(), random_, reports_);
    data_ = std::make_unique<DataManager>(engine.Prefs(), engine.GetTime(), random_, reports_);
    std::string geoUrl = app.Options().Extra("--geo-url").value_or("");
    region_ = std::make_unique<UserInfo>(UserInfo::ServiceUrl(geoUrl, engine.Prefs()));
    pollHook_ = engine.AddHook(engine::FramePhase::Update, [this] { region_->Poll(); });
}

PlayerServices::~PlayerServices() {
    if (engine::Engine::HasInstance()) app_.GetEngine().RemoveHook(pollHook_);
}

}  // namespace tripeaks
