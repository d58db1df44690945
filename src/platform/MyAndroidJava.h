#pragma once
// The device bridge: the calls the game makes into the phone (language and country,
// tablet check, mail, toast, home screen, Wi-Fi, launching apps), here in their desktop
// form. One instance, created on first request; GameJava derives from it with the
// calls that go to the game's own activity, and the game asks for GetInstance<GameJava>().

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "platform/DesktopActivity.h"

namespace tripeaks {

class MyAndroidJava {
public:
    using ToastSink = std::function<void(const std::string&)>;
    using Translator = std::function<std::string(const std::string&)>;

    explicit MyAndroidJava(DesktopActivity activity);
    virtual ~MyAndroidJava();
    MyAndroidJava(const MyAndroidJava&) = delete;
    MyAndroidJava& operator=(const MyAndroidJava&) = delete;

    // The bridge of this run, created as a T on first request (with an empty
    // activity unless Install was called). Asking for a derived type when the instance
    // is of another type replaces it by a T with the same activity.
    template <class T = MyAndroidJava>
    static T& GetInstance();
    // Makes `bridge` the instance (the app does this at start with its activity).
    static void Install(std::unique_ptr<MyAndroidJava> bridge);
    static bool HasInstance() { return instance_ != nullptr; }
    static void ResetInstance() { instance_.reset(); }

    // The language code ("zh"), the country code ("TW"), and both joined with "-".
    std::string GetLanguage() const;
    std::string GetCountry() const;
    std::string GetLanguageCountry() const;
    // Opens the mail program with a message to `to` (left out when empty).
    bool OpenEmail(const std::string& to, const std::string& title, const std::string& text);
    // True when the window is at least 480 x 640 density-independent pixels, as
    // Android's large screens are.
    bool IsPad() const;
    std::string GetPackageName() const { return PackageName; }
    // A short message for the player, through the game's toast once it is set; the
    // developer log always gets it too.
    void ShowToastMessage(const std::string& text);
    void SetToastSink(ToastSink sink) { toast_ = std::move(sink); }
    // Told just before the game itself sends the player out of it (a link, the mail
    // program, the picture chooser), so the return is not taken for a come-back.
    void SetLeavingListener(std::function<void()> listener) { leaving_ = std::move(listener); }
    void NotifyLeaving() const {
        if (leaving_) leaving_();
    }
    // A desktop has no home screen: saves and closes the game.
    void HomeQuit();
    // True when a wireless interface is up; false when that cannot be told.
    bool IsWifiConnected() const;
    // Opens a link to another program; false for a name that is no link.
    bool LaunchApp(const std::string& packageName);

    // How texts for the player are localised (the language manager, once it runs).
    void SetTranslator(Translator translate) { translate_ = std::move(translate); }
    std::string Translate(const std::string& key) const { return translate_ ? translate_(key) : key; }
    const DesktopActivity& Activity() const { return activity; }

    static constexpr const char* PackageName = "org.tripeaks.game";
    // The mail link "mailto:<to>?subject=<title>&body=<text>", percent-encoded.
    static std::string MailUrl(const std::string& to, const std::string& title, const std::string& text);
    // Android's large-screen rule for a screen of that size in pixels at `dpi`.
    static bool IsLargeScreen(int widthPixels, int heightPixels, float dpi);
    // True when an interface under `netClassDir` is wireless and up.
    static bool WifiUp(const std::filesystem::path& netClassDir);

protected:
    DesktopActivity activity;

private:
    bool OpenUrl(const std::string& url);

    static std::unique_ptr<MyAndroidJava> instance_;
    ToastSink toast_;
    Translator translate_;
    std::function<void()> leaving_;
};

template <class T>
T& MyAndroidJava::GetInstance() {
    if (!instance_) {
        instance_ = std::make_unique<T>(DesktopActivity{});
    } else if (!dynamic_cast<T*>(instance_.get())) {
        engine::Log::Info("MyAndroidJava: instance replaced by the requested kind");
        DesktopActivity kept = instance_->activity;
        instance_.reset();
        instance_ = std::make_unique<T>(std::move(kept));
    }
    return static_cast<T&>(*instance_);
}

}  // namespace tripeaks
