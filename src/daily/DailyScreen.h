#pragma once
// The daily screen's place in the interface: made on first use from the template
// "DailyChalleng" of bundle "daily" (the bundle is unloaded 3 s later) inside the panel
// manager's daily layer, placed for the current layout, with the ranking and
// achievement buttons only when game services are installed. Registers itself with the
// panel manager, so that the new-game panel's daily button and the win panel's return
// after a daily game show it, and the covered-table test counts it.

#include <functional>
#include <memory>

#include "daily/UIDailyPanel.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine {
class BundleLibrary;
class Node;
}  // namespace engine

namespace tripeaks {

class DailyData;
class DataManager;
class UIManager;

class DailyScreen {
public:
    struct Parts {
        UIManager* ui = nullptr;                  // may be null: the screen is then made under `layer`
        engine::Node* layer = nullptr;            // where the screen goes (default: the daily layer)
        engine::BundleLibrary* library = nullptr;
        DailyData* daily = nullptr;
        DataManager* data = nullptr;
        // Begins the daily game of a day (the scene controller's new daily game).
        std::function<void(int index)> newDailyGame;
    };

    // None of the parts is owned; all outlive the screen. Also lets the model hide the
    // bottom bar's daily mark when today's game is won.
    explicit DailyScreen(Parts parts);
    ~DailyScreen();
    DailyScreen(const DailyScreen&) = delete;
    DailyScreen& operator=(const DailyScreen&) = delete;

    // The screen, made on first use; null (logged) when its template cannot be made.
    UIDailyPanel* UiDaily();
    bool IsCreatUiDaily() const { return panel.Get() != nullptr; }
    void Show();
    // The back key: the guide first, then the screen.
    void Close();
    bool IsShow() const;

private:
    Parts parts;
    engine::ComponentRegistry registry;
    engine::WeakRef<UIDailyPanel> panel;
    bool failed = false;
};

}  // namespace tripeaks
