/*
 * Answers the game's device calls on a desktop from the DesktopActivity it holds: the link and
 * quit hooks set there are used first, with SDL or the engine as the fallback. Mail and app links
 * both end in OpenUrl, which tells the leaving listener before anything is opened. The mail,
 * screen and Wi-Fi rules are static functions of their arguments and need no instance; the members
 * only feed them from the activity.
 */
#include "platform/MyAndroidJava.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <SDL.h>

#include "engine/runtime/Engine.h"
#include "platform/DeviceLocale.h"

namespace tripeaks {

std::unique_ptr<MyAndroidJava> MyAndroidJava::instance_;

MyAndroidJava::MyAndroidJava(DesktopActivity a) : activity(std::move(a)) {}

MyAndroidJava::~MyAndroidJava() = default;

// The bridge held before is destroyed here with its toast sink, translator and leaving listener,
// so a reference from GetInstance must not be kept across this call.
void MyAndroidJava::Install(std::unique_ptr<MyAndroidJava> bridge) { instance_ = std::move(bridge); }

std::string MyAndroidJava::GetLanguage() const { return DeviceLocale::FromSystem(activity.lang).language; }

std::string MyAndroidJava::GetCountry() const { return DeviceLocale::FromSystem(activity.lang).country; }

std::string MyAndroidJava::GetLanguageCountry() const { return GetLanguage() + "-" + GetCountry(); }

std::string MyAndroidJava::MailUrl(const std::string& to, const std::string& title, const std::string& text) {
    auto encode = [](const std::string& value) {
        std::string out;
        // Encoding goes byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9" and a space "%20".
        // The unsigned type matters: a negative char would print as more than two hex digits.
        for (unsigned char c : value) {
            bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '_' || c == '.' || c == '~' || c == '@';
            if (plain) {
                out += static_cast<char>(c);
            } else {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                out += hex;
            }
        }
        return out;
    };
    return "mailto:" + encode(to) + "?subject=" + encode(title) + "&body=" + encode(text);
}

bool MyAndroidJava::OpenUrl(const std::string& url) {
    // The listener runs before the outcome is known, so it is also told about a link that then
    // fails to open.
    NotifyLeaving();
    bool opened = activity.openUrl ? activity.openUrl(url) : SDL_OpenURL(url.c_str()) == 0;
    // The log line stops at the first '?', which keeps a mail's title and text out of it.
    if (!opened) engine::Log::Error("A link could not be opened: " + url.substr(0, url.find('?')));
    return opened;
}

bool MyAndroidJava::OpenEmail(const std::string& to, const std::string& title, const std::string& text) {
    return OpenUrl(MailUrl(to, title, text));
}

bool MyAndroidJava::IsLargeScreen(int widthPixels, int heightPixels, float dpi) {
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    if (dpi <= 0) dpi = 160;  // unknown: one pixel per density-independent pixel
    // Scales pixels to 160 per inch: 1080 x 1920 at 320 dpi gives 540 x 960, which is large, while
    // at 480 dpi it gives 360 x 640, which is not.
    float scale = 160.f / dpi;
    float shortSide = static_cast<float>(std::min(widthPixels, heightPixels)) * scale;
    float longSide = static_cast<float>(std::max(widthPixels, heightPixels)) * scale;
    return shortSide >= 480 && longSide >= 640;
}

bool MyAndroidJava::IsPad() const {
    if (!activity.window) return false;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(activity.window, &width, &height);
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(activity.window);
    // A failed display query leaves dpi at 0, which IsLargeScreen takes as unknown.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    return IsLargeScreen(width, height, dpi);
}

void MyAndroidJava::ShowToastMessage(const std::string& text) {
    engine::Log::Info("Toast: " + text);
    if (toast_) toast_(text);
}

void MyAndroidJava::HomeQuit() {
    // The activity's own hook wins and the engine is then left alone; without it the engine is
    // paused before it is asked to quit.
    if (activity.saveAndQuit) {
        activity.saveAndQuit();
        return;
    }
    if (activity.engine) {
        activity.engine->SetPaused(true);
        activity.engine->RequestQuit();
        return;
    }
    engine::Log::Error("HomeQuit: there is no game to close");
}

bool MyAndroidJava::WifiUp(const std::filesystem::path& netClassDir) {
    std::error_code ec;
    // The error_code form turns a missing or unreadable directory into false instead of an
    // exception.
    std::filesystem::directory_iterator it(netClassDir, ec);
    if (ec) return false;
    for (const auto& entry : it) {
        std::error_code e2;
        bool wireless = std::filesystem::exists(entry.path() / "wireless", e2) ||
                        std::filesystem::exists(entry.path() / "phy80211", e2);
        if (!wireless) continue;
        std::ifstream state(entry.path() / "operstate");
        std::string word;
        // An interface that is down or has no readable state does not end the search; a later one
        // may still be up.
        if (state >> word && word == "up") return true;
    }
    return false;
}

bool MyAndroidJava::IsWifiConnected() const { return WifiUp(activity.netClassDir); }

bool MyAndroidJava::LaunchApp(const std::string& packageName) {
    // A desktop has no packages; a link (a web page, another program's URL scheme)
    // is what can be opened instead.
    if (packageName.find("://") == std::string::npos) {
        engine::Log::Error("LaunchApp: no desktop program for " + packageName);
        return false;
    }
    return OpenUrl(packageName);
}

}  // namespace tripeaks
