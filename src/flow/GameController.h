#pragma once
// The scene controller of the game scene: applies the app-wide settings at creation,
// owns the game's state machine and feeds it every frame, and is the entry point
// through which cards, buttons, keys and panels begin games and request moves. It
// reacts to the device: the back key, screen size changes (the four screen layouts),
// the auto-rotation switch, pause, resume and quit (saving and the reminder), the
// splash screen, and the player's own background and card-back pictures.
//
// Timings (seconds), chosen so that play feels quick and every motion stays readable:
// a flip of 0.16 s, moves of 0.2 s (the flight onto the waste pile is 3.16 moves, about
// 0.63 s, so a fast run of taps never waits on it), a 0.3 s wiggle, hint cards flying
// for 0.45 s, a deal of 1.4 s (one card every 40 ms on the largest layouts) and panels
// opening in 0.25 s.

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "flow/FlowContext.h"
#include "flow/StateMachine.h"
#include "presentation/LanguageLinser_System.h"
#include "rules/CardTimings.h"
#include "rules/ICardController.h"
#include "rules/IGameController.h"

namespace engine {
class FileRequestQueue;
class Node;
class PointerInput;
class Sprite;
}  // namespace engine

namespace tripeaks {

class Board;
class Card;
class Game;
class IMoveFeedback;
class GameCardPushAllState;
class LanguageManager;
class ReminderNotice;
class ResoucesManager;

class GameController : public engine::Component, public ICardController, public IGameController {
public:
    // Values given with the scene.
    struct Settings {
        int targetFrameRate = 60;
        float panelAniTime = 0.25f;
        float cardFlipTime = 0.16f;
        float cardRotateTime = 0.3f;
        float cardMoveTime = 0.2f;
        float hintCardMoveTime = 0.45f;
        float sendCardTime = 1.4f;
    };
    // The scene parts the controller drives (none owned; all outlive it).
    struct Parts {
        FlowContext flow;  // flow.game may be set after creation, before the first frame
        LanguageManager* language = nullptr;
        LanguageLinser_System::LocaleSource locale;
        ResoucesManager* resources = nullptr;
        Board* board = nullptr;
        ReminderNotice* reminder = nullptr;
        engine::PointerInput* input = nullptr;
        engine::FileRequestQueue* files = nullptr;
        std::mt19937* random = nullptr;
        // The splash screen and the components kept disabled while it shows.
        engine::Node* splash = nullptr;
        std::vector<engine::Component*> Behaviours;
        // Where the player's own pictures go once loaded (the theme resources).
        std::function<void(std::shared_ptr<engine::Sprite>)> addUserBackground;
        std::function<void(std::shared_ptr<engine::Sprite>)> addUserCardBack;
        // Leaves the game for the home screen (the quit question's yes).
        std::function<void()> homeQuit;
    };

    static constexpr const char* msgKey = "点我进入游戏！";     // "Tap me to play!"
    static constexpr const char* tickerKey = "回来玩纸牌吧";   // "Come back and play solitaire"
    static constexpr const char* USER_BG = "userdefined-background";
    static constexpr const char* USER_CB = "userdefined_backcard";
    // Days until the reminder of a paused game.
    static constexpr int kReminderDays = 5;

    // `path` is the private files folder (the user data folder on the desktop).
    GameController(Settings settings, Parts parts, std::filesystem::path path);
    ~GameController() override;

    static GameController* Instance() { return instance; }

    // The game core, given once it exists (before the first frame).
    void SetGame(Game* game) { parts.flow.game = game; }
    // What the table shows of each move, given before the first frame (may stay null).
    void SetFeedback(IMoveFeedback* feedback) { parts.flow.feedback = feedback; }

    // --- beginning games ---
    void NewWinGame();
    void NewRandomGame();
    void NewDailyGame(int index);
    void Replay();

    // --- moves (cards, buttons, keys) ---
    void PushAll(Card& c) override;
    void NextStandby() override;
    void Undo() override;

    // --- screen ---
    void CheakLayout();
    void ChangeLayout();
    void SetSplashSize();
    void CloseSplash();

    // --- own pictures ---
    void LoadUserBg();
    void LoadUserCB();
    bool LordBgOver() const { return lordBgOver; }
    bool LordCBOver() const { return lordCBOver; }

    // Saves the game in progress (or that none is in progress).
    void SaveGame();
    // The back key's work for this frame (public for the desktop keys).
    void EscapeClick();

    GameStateMachine& Machine() { return *gameStateMachine; }
    bool HasMachine() const { return gameStateMachine != nullptr; }
    // The current state's id; -1 before the machine exists.
    int CurrentStateId() const {
        return gameStateMachine && gameStateMachine->GetCurrentState()
                   ? static_cast<int>(gameStateMachine->GetCurrentState()->ID())
                   : -1;
    }
    const FlowContext& Flow() const { return parts.flow; }
    // A new game may begin now: not during start-up, nor while the cards are dealt or
    // a move is carried out (the new-game button and Ctrl+N both ask).
    bool NewGameAllowed() const;
    int CoinsCount() const;
    void SetCoinsCount(int value);

    const Settings settings;
    float panelAniTime() const { return settings.panelAniTime; }
    // The card and hint-card animation times of the settings, for the game core.
    CardTimings CardTimes() const {
        return {settings.cardFlipTime, settings.cardMoveTime, settings.cardRotateTime, settings.hintCardMoveTime};
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Run-time state.
    GameCardPushAllState* pushAllState = nullptr;
    std::unique_ptr<LanguageLinser_System> languageLinser_System;
    std::chrono::system_clock::time_point FirstInTime{}, FirstInTime_FB{};
    bool firstInTimeLoaded = false;  // FirstInTime holds the stored first start-up
    bool systeAutoRotate = true;
    int interval = 0;
    engine::Vec2 ScreenSize{};
    std::filesystem::path path;

private:
    engine::Routine Init();
    void StartGame();
    void SystemAutoRotateStart();
    void SystemAutoRotateOnUpdate();
    void SetRotateAllowances(bool on);
    void ScheduleReminder();
    engine::Routine LoadUserPicture(std::string name, bool background);
    void BeginGame(DataManager::GameMode mode, void (Game::*start)());
    bool TouchBegan() const;

    static GameController* instance;

    Parts parts;
    std::unique_ptr<GameStateMachine> gameStateMachine;
    // The screen layout id last passed to the adaptive layout (-1: none yet).
    int appliedLayout = -1;
    bool lordBgOver = false;
    bool lordCBOver = false;
};

}  // namespace tripeaks
