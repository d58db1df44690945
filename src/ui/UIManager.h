#pragma once
// The panel manager: creates each panel from its template on first use and keeps it,
// shows panels through one stack (a panel opened from another hides it and brings it
// back when it closes; overlays leave the panel beneath on screen), shows the dimming
// mask behind the stack, tells the ad layer when the table is covered, owns the toast,
// leads from a won game to its results and holds the pieces of the game screen.
//
// Templates: kind n comes from template n of bundle n, unloaded 10 s after use; the
// shared bundle "panelres" (fonts, the "UI" sheet) stays loaded.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/scene/Component.h"
#include "rules/IGamePanels.h"
#include "ui/UIPanelBase.h"
#include "ui/UIPanelType.h"

namespace engine {
class BundleLibrary;
class Node;
class PointerInput;
class Template;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class AdaptiveController;
class DataManager;
class IAdPlacements;
class IThemeTable;
class IUsageStatistics;
class IUIGameHost;
class LanguageManager;
class ResoucesManager;
class UIAutoButton;
class UIBottomPanel;
class UIMessage;
class UIModeTip;
class UITopPanel;
class UILanMenu;
class UIWinAni;

struct OutgoingLinks;

class UIManager : public engine::Component, public IGamePanels {
public:
    // The scene parts the panels use (none owned; all outlive the manager).
    struct Parts {
        engine::BundleLibrary* library = nullptr;
        DataManager* data = nullptr;
        IUIGameHost* host = nullptr;
        IAdPlacements* ads = nullptr;
        IUsageStatistics* usageStatistics = nullptr;  // the settings' consent switch
        AdaptiveController* adaptive = nullptr;
        LanguageManager* language = nullptr;
        engine::PointerInput* input = nullptr;  // for "first touch anywhere"
        ResoucesManager* resources = nullptr;   // the theme pictures (theme panels)
        // Seconds of every panel's open and close animation (the scene controller's setting).
        float panelAniTime = 0.25f;
        // Where the rating follow-ups lead (the store page, the support address) and the
        // privacy policy the settings open: the build's links file (OutgoingLinks). An
        // empty one hides the control that would use it.
        std::string storePage;
        std::string supportAddress;
        std::string privacyPolicy;
    };
    // Adds the panel class of a kind to a freshly made copy of its template.
    using PanelFactory = std::function<UIPanelBase*(engine::Node& root)>;

    explicit UIManager(Parts parts);
    ~UIManager() override;

    // The scene's panel manager; null before creation and after destruction.
    static UIManager* Instance() { return instance; }

    // The scene controller's side, given before the first frame.
    void SetHost(IUIGameHost* host) { parts.host = host; }
    // The table the theme panels show their choices on, given before the first frame;
    // null until then.
    void SetThemeTable(IThemeTable* table) { themeTable = table; }
    IThemeTable* ThemeTable() const { return themeTable; }
    const Parts& Context() const { return parts; }
    // New outgoing links (the panels follow at their next opening).
    void SetLinks(const OutgoingLinks& links);
    float PanelAniTime() const { return parts.panelAniTime; }
    DataManager& Data() const { return *parts.data; }
    IUIGameHost& Host() const { return *parts.host; }
    IAdPlacements& Ads() const { return *parts.ads; }

    // --- the stack ---
    // Shows the panel of `type` in front.
    void Open(UIPanelType type);
    // Closes the front panel and brings back the one beneath; nothing when none is open.
    void Close();
    void CloseAll();
    // The panel of `type`, created on first use; null when it cannot be made.
    UIPanelBase* GetPanel(UIPanelType type);
    template <class T>
    T* GetPanel(UIPanelType type) {
        return dynamic_cast<T*>(GetPanel(type));
    }
    // The panel if it was made already.
    UIPanelBase* FindPanel(UIPanelType type) const;
    // The kind of the front panel; `mask` when none is open.
    UIPanelType GetTop() const;
    // The open panels from the bottom.
    std::vector<UIPanelType> OpenPanels() const;
    // A panel or the daily screen covers the table.
    bool WhetherWindowDisplay() const override;
    // Adds (or replaces) the panel class of a kind; later panels register here.
    void RegisterPanel(UIPanelType type, PanelFactory factory);
    // A copy of template `name` of the bundle of kind `type` (a panel's parts made at run
    // time: cells, covers) as the last child of `parent`, placed for the current layout;
    // null (logged) when it cannot be made.
    engine::Node* MakePart(UIPanelType type, const std::string& name, engine::Node& parent);
    // Whether a panel class is known for the kind.
    bool HasPanelKind(UIPanelType type) const { return factories.count(type) != 0; }
    // The daily screen, once it exists: whether it shows, and showing it.
    void SetDaily(std::function<bool()> shown, std::function<void()> show) {
        dailyShown = std::move(shown);
        dailyShow = std::move(show);
    }
    bool HasDaily() const { return static_cast<bool>(dailyShow); }
    // Whether today's daily game is still to be won (the new-game panel's red dot).
    void SetDailyTodayOpen(std::function<bool()> open) { dailyTodayOpen = std::move(open); }
    bool DailyTodayOpen() const { return dailyTodayOpen && dailyTodayOpen(); }
    // Shows the daily screen; without one the new-game panel stands in.
    void ShowDaily();

    // --- the table's pieces ---
    float Width() const override;
    float Height() const override;
    void OpenHintNewGame() override { Open(UIPanelType::hintnewgame); }
    // Once at start-up: the heads-up display's set-up and the bottom backing's layout.
    void Init();
    // Layouts above 1 (landscape) hide the bottom bar's backing.
    void UpdateBottomCg(int layout, float scale);
    // A tap on the bare table toggles the bottom bar.
    void OnTableTap();
    // The toast for 2 seconds.
    void ShowMessage(const std::string& text);
    // From a won game to its results: the win-screen animation, then WinUI.
    void WinAni();
    void WinUI();

    engine::Node* LayerWinAni = nullptr;
    engine::Node* LayerBase = nullptr;
    engine::Node* LayerPanel = nullptr;
    engine::Node* LayerDaily = nullptr;
    engine::Node* LayerMessge = nullptr;
    engine::ViewGroup* BottomCg = nullptr;
    UIBottomPanel* uiBottomPanel = nullptr;
    UITopPanel* uiTopPanel = nullptr;
    UIAutoButton* uiAutonButton = nullptr;
    UIModeTip* uiModeTip = nullptr;
    UILanMenu* uiLanMenu = nullptr;
    UIMessage* uiMessage = nullptr;
    UIWinAni* go_winAni = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Loads "panelres" once and keeps it.
    void LoadPanelRes();
    // Template `name` of bundle `bundle`; the bundle is unloaded `unloadAfter` s later.
    std::shared_ptr<const engine::Template> LoadTemplate(const std::string& bundle, const std::string& name,
                                                         float unloadAfter);
    // A copy of `source` under `parent`, placed for the current layout.
    engine::Node* Instantiate(const engine::Template& source, engine::Node& parent);
    void BuildHud();
    // Scales the interface canvas by the current layout's scale.
    void FitCanvas();
    void RegisterPanels();

    static UIManager* instance;

    Parts parts;
    IThemeTable* themeTable = nullptr;
    engine::ComponentRegistry registry;
    std::map<UIPanelType, PanelFactory> factories;
    std::map<UIPanelType, UIPanelBase*> dicPanel;
    std::vector<UIPanelBase*> stack;
    std::function<bool()> dailyShown;
    std::function<void()> dailyShow;
    std::function<bool()> dailyTodayOpen;
    bool panelResLoaded = false;
    bool waitingForAd = false;
    int layoutToken = 0;
    int scaleToken = 0;
};

}  // namespace tripeaks
