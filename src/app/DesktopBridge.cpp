/*
 * Gathers the app's window, data folder, language, engine and event pump into one activity and
 * moves it into a GameJava, which MyAndroidJava's static interface holds until the destructor
 * resets it.
 */
#include "app/DesktopBridge.h"

#include <memory>

#include "engine/app/Application.h"
#include "platform/GameJava.h"

namespace tripeaks {

DesktopBridge::DesktopBridge(engine::Application& app) {
    DesktopActivity activity;
    activity.window = app.Window();
    activity.dataDir = app.DataDir();
    activity.lang = app.Options().lang;
    activity.engine = &app.GetEngine();
    activity.events = &app.Events();
    MyAndroidJava::Install(std::make_unique<GameJava>(std::move(activity)));
}

DesktopBridge::~DesktopBridge() { MyAndroidJava::ResetInstance(); }

}  // namespace tripeaks
