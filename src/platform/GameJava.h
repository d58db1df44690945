#pragma once
// The calls that go to the game's own activity, in their desktop form. OpenCam is the
// gallery import: the player picks a picture in a native file chooser (or drops one
// on the window); the picture is checked and written as PNG under its fixed file name
// in the user files folder, and the named method is then called on the named object
// through the message registry. A refused picture writes nothing and shows a toast.
// The bridge is the one listener that takes dropped files: it frees the dropped
// file's name as SDL asks.

#include <functional>
#include <memory>
#include <string>

#include "platform/MessageRegistry.h"
#include "platform/MyAndroidJava.h"
#include "platform/PictureChooser.h"

namespace tripeaks {

class GameJava : public MyAndroidJava {
public:
    // The file names the game reads the player's own pictures from.
    static constexpr const char* USER_BG = "userdefined-background";
    static constexpr const char* USER_CB = "userdefined_backcard";

    explicit GameJava(DesktopActivity activity);
    ~GameJava() override;

    // Lets the player pick a picture for `saveName`; later calls `callBack` on the
    // object named `gameObject`. `width` and `height` are the size the game will show
    // it at: the picture is cropped at its centre to that shape and scaled down to it.
    void OpenCam(const std::string& callBack, const std::string& gameObject, const std::string& saveName, int width,
                 int height);
    // The system's auto-rotate switch: a desktop window may always turn.
    bool AutoRotateOn() const { return true; }
    // No Android packages exist on a desktop.
    bool IsInstallApp(const std::string& /*packageName*/) const { return false; }

    MessageRegistry& Messages() { return messages_; }

    // Takes a picked or dropped file for the pick in progress; false when none is in
    // progress or the file was refused.
    bool AcceptPicture(const std::string& path);
    bool PickPending() const { return pending_.has_value(); }
    // Polls the chooser (the engine does this every frame when the activity has one).
    void Poll();

    // The user files folder: "files/" in the user data folder.
    std::filesystem::path UserFilesDir() const { return activity.dataDir / "files"; }
    // The fixed file name a save name is stored under ("selectGameBg" is the player's
    // background); a plain name of letters, digits, "-" and "_" stands for itself;
    // none for anything else.
    static std::optional<std::string> FileNameFor(const std::string& saveName);

private:
    struct Pick {
        std::string callBack;
        std::string gameObject;
        std::string fileName;
        int width = 0;   // the shape and largest size asked for; 0 keeps the picture's own
        int height = 0;
    };

    void WaitForDrop();

    std::optional<Pick> pending_;
    std::unique_ptr<PictureChooser> chooser_;
    MessageRegistry messages_;
    int frameHook_ = 0;
    int dropListener_ = 0;
};

}  // namespace tripeaks
