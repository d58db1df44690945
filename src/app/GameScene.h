#pragma once
// The one place the game scene is assembled: the scene controller, the game core with
// its 52 cards, the table background, the interface root with the adaptive layout, the
// panel manager with its bars (joined to the flow by UIFlowBridge), the daily record
// and screen, the sound effects, the localisation, the theme pictures, the deal
// library, the desktop keys, the ads and analytics (app/AdServices.h) and the win
// celebrations (flow/WinCelebration). A new part is
// made and wired here. Built once on a running application (window or headless) and
// alive for the run; the start-up state begins on the first frame. With autoplay it
// also plays the first game to its end.
//
// Script commands added: `state FILE` (the observable state as JSON), `key NAME`
// (a key press such as "ctrl+z", "space", "f1", "enter", "tab", "shift+tab", "left",
// "shift+right") and `window EVENT` (minimise, restore,
// focus-lost, focus-gained, close), `celebration-wait FRACTION` (waits until that
// fraction of the playing celebration has passed; 1 waits for its end) and
// `celebration N` (plays celebration N now; `celebration spider` walks the walking-cards
// figure across the table). With `--celebration N` (or `spider`) that plays on the
// first laid-out table.

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/tween/SequenceHandle.h"

namespace engine {
class Application;
struct LaunchOptions;
class BundleLibrary;
class FileRequestQueue;
class Node;
class Sprite;
class ScriptDriver;
}  // namespace engine

namespace tripeaks {

class AdServices;
class AdaptiveController;
class AutoPlayer;
class Board;
class BoardDeals;
class CardSound;
class DataManager;
class DesktopKeys;
class DailyData;
class DailyScreen;
class FlowDailyRecord;
class Game;
class GameController;
class ProgressFiles;
class LanguageManager;
class ReminderNotice;
class ResoucesManager;
class MyAnalytics;
class TableFocus;
class UIBackgroud;
class UIFlowBridge;
class SpiderCardAni;
class UIKeyFocus;
class UIMoveFeedback;
class UIManager;
class UIWinnableTag;
class WinCelebration;
class WinnableWatch;

class GameScene {
public:
    // Builds the scene on `app` over the player data `data`, the run's random source and
    // the analytics reporter (all must outlive the scene).
    GameScene(engine::Application& app, DataManager& data, std::mt19937& random, MyAnalytics& analytics);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // The walking-cards figure, in place of a celebration number.
    static constexpr int kSpiderWalk = -2;
    // The number given with --celebration (kSpiderWalk for "spider"); nothing when
    // absent or neither 0..27 nor "spider" (then `error`, when given, says why).
    static std::optional<int> CelebrationOption(const engine::LaunchOptions& options, std::string* error = nullptr);
    // Plays celebration `index` (or the walking figure) now and logs its start and end.
    void PlayCelebration(int index);
    // A win celebration is playing now.
    bool CelebrationPlaying() const;

    // Adds the scene's script commands to `script`.
    void RegisterCommands(engine::ScriptDriver& script);

    GameController& Controller() const { return *controller; }
    Game& GetGame() const { return *game; }
    // The ads and analytics side of the scene.
    AdServices& Ads() const { return *ads; }
    UIManager& UI() const { return *ui; }
    // The theme resources and the table background.
    ResoucesManager& Resources() const { return *resources; }
    UIBackgroud& Background() const { return *backgroundView; }
    // The autoplayer, present with --autoplay.
    AutoPlayer* Autoplay() const { return autoplay; }
    // The keyboard's focus on the table and among the buttons in front.
    TableFocus& KeyFocus() const { return *tableFocus; }
    UIKeyFocus& ButtonFocus() const { return *buttonFocus; }
    // The points and the run of plays shown on the table.
    UIMoveFeedback& MoveFeedback() const { return *moveFeedback; }
    // Whether the position can still be won, and its tag on the table.
    WinnableWatch& Winnable() const { return *winnable; }
    UIWinnableTag& WinnableTag() const { return *winnableTag; }

private:
    // The stored background's picture (background 0 when that one cannot be read).
    std::shared_ptr<engine::Sprite> BackgroundPicture();
    // The start-up cover: the table's background alone, over everything.
    engine::Node* MakeSplash();
    // The walking-cards figure wearing the table's faces walks up across the table.
    void PlaySpiderWalk();
    // A celebration number or "spider" as text; nothing when it is neither.
    static std::optional<int> ParseCelebration(std::string_view text);
    // The still-winnable watch and its tag, above the cards of `table`.
    void MakeWinnableWatch(engine::Node* table);
    // Waits (at most 5 s of real time, no frame passes) for the watch's answer.
    void AwaitWinnable();

    engine::Application& app;
    DataManager& data;
    std::unique_ptr<engine::FileRequestQueue> files;
    std::unique_ptr<engine::BundleLibrary> library;
    std::unique_ptr<struct ResourceBundles> bundles;
    std::unique_ptr<ResoucesManager> resources;
    std::unique_ptr<Board> board;
    std::unique_ptr<UIFlowBridge> uiBridge;
    std::unique_ptr<WinCelebration> celebration;
    std::unique_ptr<DailyData> dailyData;
    std::unique_ptr<FlowDailyRecord> daily;
    std::unique_ptr<DailyScreen> dailyScreen;
    std::unique_ptr<AdServices> ads;
    std::unique_ptr<ReminderNotice> reminder;
    std::unique_ptr<CardSound> sound;
    std::unique_ptr<BoardDeals> deals;
    std::unique_ptr<DesktopKeys> keys;
    // Scene nodes (owned by the scene tree).
    engine::Node* sceneRoot = nullptr;
    engine::Node* background = nullptr;
    UIBackgroud* backgroundView = nullptr;
    AdaptiveController* adaptive = nullptr;
    LanguageManager* language = nullptr;
    GameController* controller = nullptr;
    UIManager* ui = nullptr;
    Game* game = nullptr;
    AutoPlayer* autoplay = nullptr;
    TableFocus* tableFocus = nullptr;
    UIKeyFocus* buttonFocus = nullptr;
    UIMoveFeedback* moveFeedback = nullptr;
    WinnableWatch* winnable = nullptr;
    UIWinnableTag* winnableTag = nullptr;
    int resourcesHook = 0;
    // --celebration N: the frame hook that starts it on the first laid-out table.
    int celebrationHook = -1;
    // The walking-cards figure once made (owned by the scene tree) and its walk.
    SpiderCardAni* spider = nullptr;
    engine::SequenceHandle spiderRun;
    // The settings' progress file, and the hook that shows a start-up import's result.
    std::unique_ptr<ProgressFiles> progressFiles;
    int importHook = -1;
};

}  // namespace tripeaks
