/*
 * Runs the settings window: a table of switches tied to stored values, and entries that open other
 * panels or call the host. Init gathers the rows, arranges them for the current layout and then
 * sets the toggles silently. One set of rows serves both layouts and is moved between two boxes,
 * so listeners and toggle states exist once. A user's change travels from the toggle through
 * OnToggleChange and the table to a handler that stores it and applies it where needed.
 */
#include "ui/UISettingsPanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "presentation/AdaptiveController.h"
#include "ui/IUIGameHost.h"
#include "ui/IUsageStatistics.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"
#include "ui/UISwitch.h"

namespace tripeaks {
namespace {
// The window's size in the two arrangements (layer units).
constexpr engine::Vec2 kPortraitWindow{860, 1260};
constexpr engine::Vec2 kLandscapeWindow{1400, 1000};
// Between the switches and the entries when they are stacked.
constexpr float kStackGap = 16;
// The entries are added to their grid in this order.
constexpr const char* kEntries[] = {UISettingsPanel::difficulty,     UISettingsPanel::statistics,
                                    UISettingsPanel::rule,           UISettingsPanel::privacyPolicy,
                                    UISettingsPanel::exportProgress, UISettingsPanel::importProgress};
}  // namespace

// Links a toggle's node name to the function that reads its stored value and the handler that
// takes a change. Init and OnToggleChange both walk this table, so a new switch needs a row here
// and a toggle of the same name in the template. The order is also that of the rows on screen.
const std::vector<UISettingsPanel::Switch>& UISettingsPanel::Switches() {
    static const std::vector<Switch> all = {
        {sound, [](const UIManager& m) { return m.Data().SettingSoundControl(); }, &UISettingsPanel::OnSoundChange},
        {lockOrientation, [](const UIManager& m) { return m.Data().SettingLockOrientation(); },
         &UISettingsPanel::OnLockOrientationChange},
        {winAni, [](const UIManager& m) { return m.Data().SettingWinAnimation(); }, &UISettingsPanel::OnWinAniChange},
        {autoHint, [](const UIManager& m) { return m.Data().SettingAutoHint(); }, &UISettingsPanel::OnAutoHintChange},
        {leftHand, [](const UIManager& m) { return m.Data().SettingLeftHandMode(); },
         &UISettingsPanel::OnLeftHandChange},
        {autoHideMenu, [](const UIManager& m) { return m.Data().SettingAutoHideMenu(); },
         &UISettingsPanel::OnAutoHideMenu},
        {usageStatistics,
         [](const UIManager& m) {
             // Consent is kept by its own service, not by the data manager; without the service
             // the switch shows off.
             const IUsageStatistics* consent = m.Context().usageStatistics;
             return consent && consent->UsageStatisticsAllowed();
         },
         &UISettingsPanel::OnUsageStatisticsChange},
        {showWinnable, [](const UIManager& m) { return m.Data().SettingShowWinnable(); },
         &UISettingsPanel::OnShowWinnableChange},
    };
    return all;
}

void UISettingsPanel::Init() {
    UIScrollRectPanel::Init();
    window = Find("Window");
    rectPor = Find("Window/Scroll/rectPor");
    rectLan = Find("Window/Scroll/rectLan");
    redPoint = Find("Window/RedPoint");
    // Shared by the switch pictures; either stays null when the template lacks its image.
    std::shared_ptr<engine::Sprite> on, off;
    if (auto* picture = FindComponent<engine::Image>("Sprites/On")) on = picture->GetSprite();
    if (auto* picture = FindComponent<engine::Image>("Sprites/Off")) off = picture->GetSprite();

    // Every toggle of the panel by name, each telling OnToggleChange of its changes.
    std::vector<engine::Toggle*> toggles;
    GetNode().GetComponentsInChildren(toggles, true);
    for (engine::Toggle* toggle : toggles) {
        // Captured by value, since the listener lives longer than the loop. If two toggles had the
        // same name, the later one would take the place in the dictionary.
        const std::string name = toggle->GetNode().Name();
        toggleDic[name] = toggle;
        toggle->OnValueChanged().AddListener([this, name](bool b) { OnToggleChange(name, b); });
        // Only a toggle with an image on a child named "Switch" gets an on/off picture; others
        // work without one.
        engine::Node* mark = toggle->GetNode().Find("Switch");
        if (auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr) {
            UISwitch* picture = toggle->GetNode().AddComponent<UISwitch>();
            picture->Setup(*toggle, *image, on, off);
            switchPictures[name] = picture;
        }
    }
    for (const Switch& s : Switches()) {
        auto found = toggleDic.find(s.name);
        if (found == toggleDic.end()) {
            engine::Log::Error(std::string("UISettingsPanel: the template has no switch ") + s.name);
            // A missing switch is logged once here and skipped, so the remaining rows still work.
            continue;
        }
        switchRows.push_back(&found->second->GetNode());
    }
    // The host is asked only when the context has one; otherwise both file entries stay hidden.
    const bool progressFile = Manager().Context().host && Manager().Host().HasProgressFile();
    for (const char* name : kEntries) {
        engine::Node* row = GetNode().FindDeep(name);
        if (!row) continue;
        const bool fileEntry = std::string_view(name) == exportProgress || std::string_view(name) == importProgress;
        // Where there is no progress file the two entries stay out of the grid.
        if (fileEntry && !progressFile) {
            row->SetActive(false);
            continue;
        }
        entryRows.push_back(row);
    }

    if (AdaptiveController* adaptive = Manager().Context().adaptive) {
        layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                          AdaptiveController::kGameLayoutPriority);
        // The listener reports later changes, so the first arrangement is made by hand. It has to
        // come after the rows are collected, because Arrange moves whatever the two lists hold.
        OnLayoutChange(adaptive->CurrentLayout(), adaptive->CurrentScale());
    } else {
        OnLayoutChange(0, 1);
    }

    // The stored values, set silently: start-up has applied the volume, the handedness
    // and the orientation lock already, and the other switches are read where used.
    for (const Switch& s : Switches()) {
        auto found = toggleDic.find(s.name);
        if (found == toggleDic.end()) continue;
        // Nobody is notified by this call, so no handler stores the value again, and the picture
        // has to be refreshed explicitly.
        found->second->SetIsOnWithoutNotify(s.stored(Manager()));
        if (auto picture = switchPictures.find(s.name); picture != switchPictures.end()) picture->second->Refresh();
    }
}

void UISettingsPanel::OnDestroy() {
    // Uses the instance rather than the manager's context, which may no longer be usable at
    // shutdown.
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UISettingsPanel::Open() {
    // The privacy entry only when the build has the policy's address.
    if (engine::Node* entry = GetNode().FindDeep(privacyPolicy)) {
        const bool shown = !Manager().Context().privacyPolicy.empty();
        // Rearranges only when the visibility really changes, because the grids and the content
        // height must then be worked out again. The scale passed is ignored.
        if (entry->ActiveSelf() != shown) {
            entry->SetActive(shown);
            OnLayoutChange(Manager().Context().adaptive ? Manager().Context().adaptive->CurrentLayout() : 0, 1);
        }
    }
    DataManager& data = Manager().Data();
    // Read before it is cleared, so the dot is visible during this opening and gone at the next.
    // The bottom panel's dot is switched off at the same moment.
    const bool show = data.IsShowSettingRedPoint();
    if (redPoint) redPoint->SetActive(show);
    if (show) {
        data.SetIsShowSettingRedPoint(false);
        if (Manager().uiBottomPanel) Manager().uiBottomPanel->ShowSetting_redPoint(false);
    }
    UIScrollRectPanel::Open();
}

void UISettingsPanel::OnButtonClick(const std::string& name) {
    if (name == difficulty) {
        Manager().Open(UIPanelType::layoutchoose);
    } else if (name == statistics) {
        Manager().Open(UIPanelType::statistics);
    } else if (name == rule) {
        Manager().Open(UIPanelType::noviceguide);
    } else if (name == privacyPolicy) {
        Manager().Host().OpenUrl(Manager().Context().privacyPolicy);
    } else if (name == exportProgress) {
        // The file work runs first and its result is the message shown.
        Manager().ShowMessage(Manager().Host().ExportProgress());
    } else if (name == importProgress) {
        Manager().ShowMessage(Manager().Host().ImportProgress());
    } else {
        UIScrollRectPanel::OnButtonClick(name);
    }
}

// Finds the row by name and calls its member function on this panel; an unknown name is logged and
// changes nothing.
void UISettingsPanel::OnToggleChange(const std::string& toggleName, bool b) {
    for (const Switch& s : Switches()) {
        if (toggleName == s.name) {
            (this->*s.changed)(b);
            return;
        }
    }
    engine::Log::Error("toggleName erro :" + toggleName);
}

// Sets a switch from code. Unlike the silent setting in Init, this goes through the toggle's
// normal setter, so a change reaches the handler as a click would.
void UISettingsPanel::ToggleChange(const std::string& name, bool b) {
    auto found = toggleDic.find(name);
    if (found == toggleDic.end()) {
        engine::Log::Error("toggleName erro :" + name);
        return;
    }
    found->second->SetIsOn(b);
}

// Layouts 0 and 1 give the portrait window, 2 and above the landscape one. The rows are moved and
// the box is sized before it becomes the scroll content, so the jump to the top works with the
// final height.
void UISettingsPanel::OnLayoutChange(int i, float) {
    const bool landscape = i >= 2;
    if (window) window->SetSize(landscape ? kLandscapeWindow : kPortraitWindow);
    Arrange(landscape);
    if (rectPor) rectPor->SetActive(!landscape);
    if (rectLan) rectLan->SetActive(landscape);
    if (scrollRect) {
        scrollRect->SetContent(landscape ? rectLan : rectPor);
        scrollRect->StopMovement();
        scrollRect->SetVerticalNormalizedPosition(1);
    }
}

void UISettingsPanel::Arrange(bool landscape) {
    engine::Node* box = landscape ? rectLan : rectPor;
    engine::Node* switches = box ? box->Find("Switches") : nullptr;
    engine::Node* entries = box ? box->Find("Entries") : nullptr;
    auto* switchGrid = switches ? switches->GetComponent<engine::GridLayout>() : nullptr;
    auto* entryGrid = entries ? entries->GetComponent<engine::GridLayout>() : nullptr;
    // Leaves before any row is moved, so the rows stay in the box they were in.
    if (!switchGrid || !entryGrid) {
        engine::Log::Error("UISettingsPanel: an arrangement lacks its Switches or Entries grid");
        return;
    }
    // Reparenting appends: the rows take their arrangement's order.
    for (engine::Node* row : switchRows) row->SetParent(switches);
    for (engine::Node* row : entryRows) row->SetParent(entries);
    // The grids must be rebuilt before their sizes are read below; otherwise the heights would
    // still be those from before the move.
    switchGrid->Rebuild();
    entryGrid->Rebuild();
    // Portrait stacks the entries under the switches, landscape sets them side by side;
    // the content is as high as what it holds, so the scroll view knows its range.
    const float switchHeight = switches->Rect().size.y;
    const float entryHeight = entries->Rect().size.y;
    if (landscape) {
        // Side by side, the taller column decides: 800 and 400 give 800.
        box->SetSize({box->Rect().size.x, std::max(switchHeight, entryHeight)});
    } else {
        // Stacked, with switches 800 high and entries 400, the entries start at -816 and the
        // content is 800 + 16 + 400 = 1216 high.
        entries->SetAnchoredPosition({0, -(switchHeight + kStackGap)});
        box->SetSize({box->Rect().size.x, switchHeight + kStackGap + entryHeight});
    }
}

void UISettingsPanel::OnSoundChange(bool b) {
    Manager().Data().SetSettingSoundControl(b);
    // Mutes through the master volume, so it covers sounds already playing too.
    engine::Engine::Instance().Audio().SetMasterVolume(b ? 1.0f : 0.0f);
}

void UISettingsPanel::OnLockOrientationChange(bool b) {
    // Locking stores the orientation the screen has now; the lock keeps it.
    Manager().Data().SetSettingLockOrientation(b);
    // Auto-rotation is the opposite of the lock; with no screen object the setting is only stored.
    if (engine::Screen* screen = engine::Screen::Instance()) screen->SetAutoRotate(!b);
}

void UISettingsPanel::OnWinAniChange(bool b) { Manager().Data().SetSettingWinAnimation(b); }

void UISettingsPanel::OnAutoHintChange(bool b) { Manager().Data().SetSettingAutoHint(b); }

// The value is stored first, so whatever the host and the bottom panel read while they rearrange
// is the new hand. The window is laid out again last, which also scrolls it back to the top.
void UISettingsPanel::OnLeftHandChange(bool b) {
    Manager().Data().SetSettingLeftHandMode(b);
    Manager().Host().ChangeLayout();
    if (Manager().uiBottomPanel) Manager().uiBottomPanel->ChangeLeftHandMode();
    if (AdaptiveController* adaptive = Manager().Context().adaptive) OnLayoutChange(adaptive->CurrentLayout(), 1);
}

void UISettingsPanel::OnAutoHideMenu(bool b) { Manager().Data().SetSettingAutoHideMenu(b); }

void UISettingsPanel::OnShowWinnableChange(bool b) { Manager().Data().SetSettingShowWinnable(b); }

// Writes to the same service the table reads from, so the switch shows the kept choice when the
// panel is next set up. Without the service the change is logged and not kept.
void UISettingsPanel::OnUsageStatisticsChange(bool b) {
    if (IUsageStatistics* consent = Manager().Context().usageStatistics) {
        consent->SetUsageStatisticsAllowed(b);
    } else {
        engine::Log::Error("UISettingsPanel: no consent service for the usage statistics switch");
    }
}

}  // namespace tripeaks
