#pragma once
// The settings: the player's switches (sound, orientation lock, win animation,
// automatic hints, left-handed play, auto-hiding menu, anonymous usage statistics, whether the game can still be won) and the entries to the layout
// choice, the statistics, the rules and the privacy policy. The rows lie in one of two
// arrangements, `rectPor` (one column) for the portrait layouts and `rectLan` (switches
// left, entries right) for the landscape ones; the shown one is the scroll content.
//
// A new switch is a row in the template (a Toggle named after it, holding "Switch")
// and one line in `Switches()`.

#include <map>
#include <string>
#include <vector>

#include "ui/UIScrollRectPanel.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

namespace tripeaks {

class UIManager;
class UISwitch;

class UISettingsPanel : public UIScrollRectPanel {
public:
    // Toggle names.
    static constexpr const char* sound = "sound";
    static constexpr const char* lockOrientation = "lockOrientation";
    static constexpr const char* winAni = "winAni";
    static constexpr const char* autoHint = "autoHint";
    static constexpr const char* leftHand = "leftHand";
    static constexpr const char* autoHideMenu = "autoHideMenu";
    static constexpr const char* usageStatistics = "usageStatistics";
    static constexpr const char* showWinnable = "showWinnable";
    // Button names.
    static constexpr const char* difficulty = "difficulty";
    static constexpr const char* statistics = "statistics";
    static constexpr const char* rule = "rule";
    static constexpr const char* privacyPolicy = "privacyPolicy";
    // The progress file's buttons (shown only where the game has one: the desktop).
    static constexpr const char* exportProgress = "exportProgress";
    static constexpr const char* importProgress = "importProgress";

    // A switch: its toggle's name, how its stored value is read, and what a change does.
    struct Switch {
        const char* name;
        bool (*stored)(const UIManager&);
        void (UISettingsPanel::*changed)(bool);
    };
    // Every switch of the panel, in the order of the rows.
    static const std::vector<Switch>& Switches();

    UIPanelType Type() const override { return UIPanelType::settings; }
    // Shows the red dot once (clearing the bottom bar's), then opens.
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // A switch was flipped: stores it and applies it; an unknown name is logged.
    void OnToggleChange(const std::string& toggleName, bool b);
    // Sets a switch by name, running its change when the value changes.
    void ToggleChange(const std::string& name, bool b);
    // Layouts 0 and 1 show `rectPor`, 2 and 3 `rectLan`.
    void OnLayoutChange(int i, float s);

    void OnSoundChange(bool b);
    void OnLockOrientationChange(bool b);
    void OnWinAniChange(bool b);
    void OnAutoHintChange(bool b);
    void OnLeftHandChange(bool b);
    void OnAutoHideMenu(bool b);
    // Yes or no to anonymous usage statistics (the same answer as the first-start question).
    void OnUsageStatisticsChange(bool b);
    // Whether the table says if the game can still be won.
    void OnShowWinnableChange(bool b);

    std::map<std::string, engine::Toggle*> toggleDic;
    engine::Node* rectPor = nullptr;
    engine::Node* rectLan = nullptr;
    engine::Node* redPoint = nullptr;
    engine::Node* window = nullptr;

    void OnDestroy() override;

protected:
    void Init() override;

private:
    // Every row (switches, then entries) in its arrangement's order.
    void Arrange(bool landscape);

    std::vector<engine::Node*> switchRows, entryRows;
    std::map<std::string, UISwitch*> switchPictures;
    int layoutToken = 0;
};

}  // namespace tripeaks
