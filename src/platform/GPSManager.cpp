/*
 * Answers sign-in and screen requests without a games service. Show either displays a translated
 * message, when the games app was not found at construction, or goes through Login, which reports
 * failure before it returns.
 */
#include "platform/GPSManager.h"

#include "engine/core/Log.h"
#include "platform/GameJava.h"

namespace tripeaks {

GPSManager* GPSManager::instance = nullptr;

GPSManager::GPSManager(MyAndroidJava& bridge) : bridge_(bridge) {
    // A bridge that is not a GameJava counts as having no games app.
    auto* game = dynamic_cast<GameJava*>(&bridge);
    isGPSInstrall = game && game->IsInstallApp(GamesPackage);
    instance = this;
}

GPSManager::~GPSManager() {
    if (instance == this) instance = nullptr;
}

void GPSManager::Login(std::function<void(bool)> callback) {
    // A call made during a sign-in returns without running its callback.
    if (authenticating) return;
    authenticating = true;
    // No games service answers on a desktop: the sign-in ends at once, unsuccessful.
    loggedIn = false;
    // Cleared before the callback, so that the callback may call Login again.
    authenticating = false;
    engine::Log::Info("Games service sign-in: not available");
    if (callback) callback(loggedIn);
}

void GPSManager::Show(const char* missingMessage, const char* screen) {
    if (!isGPSInstrall) {
        bridge_.ShowToastMessage(bridge_.Translate(missingMessage));
        return;
    }
    std::string shown = screen;
    Login([shown](bool ok) {
        if (ok) engine::Log::Info("Games service screen: " + shown);
    });
}

void GPSManager::ShowAchievements() { Show("安装Google Play游戏以使用成就", "achievements"); }

void GPSManager::ShowRank() { Show("安装Google Play游戏以使用排行榜", "leaderboards"); }

}  // namespace tripeaks
