/*
 * Runs one picture import at a time, from request to answer. OpenCam records the pick and starts a
 * chooser; its result arrives through Poll, or a dropped file arrives through the event listener,
 * and both end in AcceptPicture. `pending_` is the shared state: while it is set a picture is
 * awaited, and whichever source delivers first uses it up. The chooser can go away while the pick
 * stays open for a drop.
 */
#include "platform/GameJava.h"

#include <SDL.h>

#include "engine/app/EventPump.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/PictureImport.h"

namespace tripeaks {
namespace {

// Texts of the picture import, looked up in the language tables like every other.
constexpr const char* TooLargeText = "图片太大，请选择不超过4096×4096像素的图片。";  // lang-key: "图片太大，请选择不超过4096×4096像素的图片。"
constexpr const char* NotUsableText = "该文件不是可用的图片。";  // lang-key: "该文件不是可用的图片。"
constexpr const char* ChooserTitle = "选择图片";                // lang-key: "选择图片"
constexpr const char* DropText = "把图片拖到窗口上";            // lang-key: "把图片拖到窗口上"

}  // namespace

GameJava::GameJava(DesktopActivity a) : MyAndroidJava(std::move(a)) {
    // Without an engine no hook is added, and a chooser's result waits until someone calls Poll.
    if (activity.engine) frameHook_ = activity.engine->AddHook(engine::FramePhase::Input, [this] { Poll(); });
    if (activity.events) {
        dropListener_ = activity.events->Subscribe([this](const SDL_Event& event) {
            if (event.type != SDL_DROPFILE || !event.drop.file) return;
            std::string path = event.drop.file;  // the pump frees it after every listener
            if (!PickPending()) {
                engine::Log::Info("A dropped file was ignored: no picture was asked for");
                return;
            }
            // The cancelled chooser stays until a later Poll drops it. AcceptPicture empties
            // `pending_`, so a late result from that chooser finds no pick to fill.
            if (chooser_) chooser_->Cancel();  // the drop answers the open chooser
            AcceptPicture(path);
        });
    }
}

GameJava::~GameJava() {
    // Both callbacks capture `this`, so they must be gone before the object is. An id of 0 means
    // none was added.
    if (activity.engine && frameHook_) activity.engine->RemoveHook(frameHook_);
    if (activity.events && dropListener_) activity.events->Unsubscribe(dropListener_);
}

std::optional<std::string> GameJava::FileNameFor(const std::string& saveName) {
    if (saveName == "selectGameBg") return std::string(USER_BG);
    if (saveName == "selectCardBack") return std::string(USER_CB);
    // The limit is inclusive: 64 characters pass, 65 do not.
    if (saveName.empty() || saveName.size() > 64) return std::nullopt;
    for (char c : saveName) {
        // With no dots or separators the name stays a single entry of the user files folder:
        // "card-2" passes, "../x" and "a.png" do not.
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return std::nullopt;
    }
    return saveName;
}

void GameJava::OpenCam(const std::string& callBack, const std::string& gameObject, const std::string& saveName,
                       int width, int height) {
    // Checked before anything changes, so a refused name leaves an earlier pick in progress as it
    // was.
    std::optional<std::string> fileName = FileNameFor(saveName);
    if (!fileName) {
        engine::Log::Error("OpenCam: not a save name: " + saveName);
        return;
    }
    NotifyLeaving();
    // A new request replaces an unfinished one, whose object is then never called.
    pending_ = Pick{callBack, gameObject, *fileName, width, height};
    std::vector<ChooserProgram> programs =
        activity.choosers.empty() ? PictureChooser::DefaultPrograms(Translate(ChooserTitle)) : activity.choosers;
    chooser_ = std::make_unique<PictureChooser>(std::move(programs));
    // A failed start does not end the pick: `pending_` stays set and the next dropped file answers
    // it.
    if (!chooser_->Start()) WaitForDrop();
}

void GameJava::WaitForDrop() {
    // Without a chooser that runs here the window still takes a dropped picture.
    chooser_.reset();
    engine::Log::Info("OpenCam: no file chooser runs here; waiting for a picture dropped on the window");
    ShowToastMessage(Translate(DropText));
}

void GameJava::Poll() {
    if (!chooser_) return;
    PictureChooser::State state = chooser_->Poll();
    if (state == PictureChooser::State::Running) return;
    // A chooser can also turn out unusable after Start succeeded; the pick then falls back to a
    // drop in the same way.
    if (state == PictureChooser::State::Unavailable) {
        WaitForDrop();
        return;
    }
    // Read before the reset, which destroys the chooser that holds the path.
    std::string path = chooser_->Path();
    chooser_.reset();
    if (state == PictureChooser::State::Picked) {
        AcceptPicture(path);
    } else {
        // Cancelled or failed: nothing was picked, nothing changes.
        engine::Log::Info("OpenCam: no picture was picked");
        pending_.reset();
    }
}

bool GameJava::AcceptPicture(const std::string& path) {
    if (!pending_) return false;
    // Copied and cleared first because the message sent below may call OpenCam again; clearing
    // afterwards would wipe that new pick. It also means a refused picture uses up the pick, and
    // the player has to ask again.
    Pick pick = *pending_;
    pending_.reset();
    PictureImportResult result = PictureImport::FromFile(path, UserFilesDir() / pick.fileName, pick.width, pick.height);
    if (!result.Ok()) {
        engine::Log::Error(result.error);
        ShowToastMessage(Translate(result.status == PictureImportStatus::TooLarge ? TooLargeText : NotUsableText));
        return false;
    }
    engine::Log::Info("Picture imported as " + pick.fileName + " (" + std::to_string(result.width) + "x" +
                      std::to_string(result.height) + ")");
    // Sent only once the import has succeeded, so the receiver can read the file. A missing
    // receiver does not change the result.
    messages_.Send(pick.gameObject, pick.callBack);
    return true;
}

}  // namespace tripeaks
