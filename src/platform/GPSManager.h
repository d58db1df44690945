#pragma once
// The games service (achievements and leaderboards). The game does not use it: there
// is no games service on the desktop, so sign-in always fails and the two screens
// show the message that asks for the games app.

#include <functional>
#include <string>

namespace tripeaks {

class MyAndroidJava;

class GPSManager {
public:
    static constexpr bool CanUse = false;
    static constexpr const char* GamesPackage = "com.google.android.play.games";

    // Records whether the games app is installed (never, on a desktop), and becomes
    // `instance` until destroyed.
    explicit GPSManager(MyAndroidJava& bridge);
    ~GPSManager();
    GPSManager(const GPSManager&) = delete;
    GPSManager& operator=(const GPSManager&) = delete;

    static GPSManager* instance;

    // Signs in unless a sign-in is running; the callback gets the outcome.
    void Login(std::function<void(bool)> callback);
    // The achievements or leaderboard screen; without the games app a message asks for it.
    void ShowAchievements();
    void ShowRank();
    void AddIncrementAchievement(const std::string& /*id*/, int /*steps*/) {}
    void ReportScore(long /*score*/, const std::string& /*board*/) {}
    void ReportTotalCrowns(int /*crowns*/) {}

    bool isGPSInstrall = false;
    bool authenticating = false;
    bool loggedIn = false;
    bool isCheak = false;

private:
    void Show(const char* missingMessage, const char* screen);
    MyAndroidJava& bridge_;
};

}  // namespace tripeaks
