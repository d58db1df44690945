/*
 * Runs the scene from splash to quit. Start registers the states and enters Init, whose state
 * holds the callback for the start-up routine; that routine waits for content and pictures,
 * removes the splash, applies the layout and lets StartGame choose the first dealing state. From
 * then on Update drives the machine. The entry points for new games and moves prepare the core
 * where needed and change the state last, after testing that start-up is over or that the core
 * accepts play.
 */
#include "flow/GameController.h"

#include <chrono>
#include <functional>

#include "data/Utility.h"
#include "deals/Board.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/core/Log.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "flow/FlowDaily.h"
#include "flow/GameCardPushAllState.h"
#include "flow/GameDataSendCardState.h"
#include "flow/GameFirstSendCardState.h"
#include "flow/GameInitSendCardState.h"
#include "flow/GameInitState.h"
#include "flow/GameNextStandbyState.h"
#include "flow/GamePlayerState.h"
#include "flow/GameUndoState.h"
#include "flow/GameWinState.h"
#include "flow/IFlowAds.h"
#include "flow/IFlowDaily.h"
#include "flow/IFlowHud.h"
#include "flow/IFlowPanels.h"
#include "flow/ReminderNotice.h"
#include "platform/DelayManager.h"
#include "presentation/AdaptiveController.h"
#include "presentation/LanguageManager.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "ui/OwnPictures.h"
#include "ui/ResoucesManager.h"

namespace tripeaks {

GameController* GameController::instance = nullptr;

GameController::GameController(Settings settings, Parts parts, std::filesystem::path path)
    : settings(settings), path(std::move(path)), parts(std::move(parts)) {}

GameController::~GameController() {
    // Only the registered instance clears the pointer, so destroying another controller leaves the
    // current one reachable.
    if (instance == this) instance = nullptr;
}

void GameController::Awake() {
    engine::Engine& engine = engine::Engine::Instance();
    // Only one touch is followed (the pointer input tracks a single pointer).
    engine.SetTargetFrameRate(settings.targetFrameRate);
    instance = this;
    if (engine::Screen* screen = engine::Screen::Instance()) {
        // Start-up later applies the stored orientation.
        screen->SetAutoRotate(false);
        screen->SetNeverSleep(true);
    }
}

void GameController::Start() {
    // Without a core no machine is created; the null checks on gameStateMachine then turn updates,
    // moves and new games into no-ops.
    if (!parts.flow.game) {
        engine::Log::Error("The scene controller has no game core");
        return;
    }
    // Set before the states are built, because they receive this context.
    parts.flow.host = this;
    SystemAutoRotateStart();
    gameStateMachine = std::make_unique<GameStateMachine>();
    GameStateMachine& m = *gameStateMachine;
    const FlowContext& flow = parts.flow;
    m.RegisterState(std::make_unique<GameInitState>([this] { engine::Engine::Instance().StartRoutine(Init(), *this); }));
    m.RegisterState(std::make_unique<GameInitSendCardState>(flow, settings.sendCardTime));
    m.RegisterState(std::make_unique<GameDataSendCardState>(flow));
    m.RegisterState(std::make_unique<GameFirstSendCardState>(flow));
    m.RegisterState(std::make_unique<GamePlayerState>(flow));
    m.RegisterState(std::make_unique<GameNextStandbyState>(flow));
    m.RegisterState(std::make_unique<GameWinState>(flow, [this] { return TouchBegan(); }));
    auto pushAll = std::make_unique<GameCardPushAllState>(flow);
    // Taken before ownership moves to the machine: PushAll needs the concrete type to enter the
    // state with a card. The pointer is valid only while the machine lives, which is why PushAll
    // tests the machine first.
    pushAllState = pushAll.get();
    m.RegisterState(std::move(pushAll));
    m.RegisterState(std::make_unique<GameUndoState>(flow));
    SetSplashSize();
    // Comes after every registration, so the start-up routine can change to whichever state it
    // needs.
    m.InitState(GameState::Init);
}

void GameController::Update() {
    // During start-up the frame does nothing: layout checks, state updates and the back key wait
    // until StartGame has left Init.
    if (!gameStateMachine || gameStateMachine->IsState(GameState::Init)) return;
    SystemAutoRotateOnUpdate();
    CheakLayout();
    gameStateMachine->OnUpdate();
    // Runs after the state update, so the back key sees a state change made in this same frame.
    EscapeClick();
}

void GameController::LateUpdate() {
    if (gameStateMachine) gameStateMachine->OnLateUpdate();
}

void GameController::FixedUpdate() {
    if (gameStateMachine) gameStateMachine->OnFixedUpdate();
}

void GameController::OnDestroy() {
    // The states listen to the adaptive layout: they go before it does.
    gameStateMachine.reset();
    if (instance == this) instance = nullptr;
}

// Handed to the win state as its tap test; false when there is no pointer input.
bool GameController::TouchBegan() const { return parts.input && parts.input->PointerWentDown(); }

// ---------------------------------------------------------------- start-up

engine::Routine GameController::Init() {
    DataManager& data = *parts.flow.data;
    Game& game = *parts.flow.game;
    if (parts.language) {
        languageLinser_System = std::make_unique<LanguageLinser_System>(*parts.language, parts.locale);
        languageLinser_System->InitLoadLanguange();
    }
    parts.flow.daily->Init();
    engine::Engine::Instance().Audio().SetMasterVolume(data.SettingSoundControl() ? 1.0f : 0.0f);
    parts.flow.hud->ChangeLeftHandMode(data.SettingLeftHandMode());
    game.Init();

    // Named first: a lambda temporary of the awaited expression would live in the
    // routine's frame, and GCC flags a frame field of a type without linkage when this
    // file is compiled inside a batch of the unity build.
    const std::function<bool()> contentLoaded = [this] {
        // A board or language part that was not given counts as loaded, so the wait cannot hang on
        // it.
        return (!parts.board || parts.board->IsLoaded()) && (!parts.language || parts.language->HaveData());
    };
    co_await engine::WaitUntil{contentLoaded};
    // Both loads start before the shared wait and can overlap. A missing file sets its flag at
    // once and a failed load sets it too, so start-up goes on without the picture.
    LoadUserBg();
    LoadUserCB();
    const std::function<bool()> picturesLoaded = [this] { return LordBgOver() && LordCBOver(); };
    co_await engine::WaitUntil{picturesLoaded};

    parts.flow.panels->Init();
    // The chosen background and card pictures are applied only after the player's own pictures
    // have gone to their sinks.
    parts.flow.panels->SetBackground(data.SettingBG());
    if (parts.resources) parts.resources->LoadCardFront(data.SettingCardFront());
    for (Card* card : game.AllCards()) {
        card->UpdateCardFrontSprite(data.SettingCardFront());
        card->UpdateCardBackSprite(data.SettingCardBack());
    }
    co_await engine::NextFrame{};

    CloseSplash();
    if (engine::Screen* screen = engine::Screen::Instance()) {
        // A locked orientation fixes one side and stops auto-rotation; any stored code other than
        // 3 or 4 gives portrait.
        if (data.SettingLockOrientation()) {
            // Stored codes 3 and 4 are the two landscape sides.
            const int orientation = data.SettingOrientation();
            screen->SetOrientation(orientation == 3 || orientation == 4 ? engine::ScreenOrientation::Landscape
                                                                        : engine::ScreenOrientation::Portrait);
            screen->SetAutoRotate(false);
        } else {
            screen->SetAutoRotate(true);
        }
    }
    // The layout is applied before StartGame places or deals any card.
    ChangeLayout();
    if (DelayManager::HasInstance()) {
        DelayManager::Instance().DelayCallBack(0.0f, [this] { ChangeLayout(); }, *this);
        DelayManager::Instance().DelayCallBack(0.2f, [this] { ChangeLayout(); }, *this);
    }
    StartGame();

    const auto now = engine::Engine::Instance().GetTime().Now();
    data.SetLaunchCount(Utility::Increment(data.LaunchCount()));
    // At a count of 1 the current time is stored as text; at other counts the stored text is read
    // back.
    if (data.LaunchCount() == 1) {
        FirstInTime = now;
        data.SetFirstInTime(Utility::DateTime2Str(now));
    } else {
        FirstInTime = Utility::Str2DateTime(data.FirstInTime(), now);
    }
    firstInTimeLoaded = true;
    // A second counter and date, kept by the same rule but independently of the first pair.
    data.SetLaunchCount_FB(Utility::Increment(data.LaunchCount_FB()));
    if (data.LaunchCount_FB() == 1) {
        FirstInTime_FB = now;
        data.SetFirstInTime_FB(Utility::DateTime2Str(now));
    } else {
        FirstInTime_FB = Utility::Str2DateTime(data.FirstInTime_FB(), now);
    }
}

void GameController::StartGame() {
    DataManager& data = *parts.flow.data;
    Game& game = *parts.flow.game;
    IFlowHud& hud = *parts.flow.hud;
    GameStateMachine& m = *gameStateMachine;
    if (data.HaveData()) {
        if (data.Mode() == DataManager::GameMode::Daily) {
            const auto today = engine::Engine::Instance().GetTime().Now();
            // A daily game saved earlier may have fallen outside the days on offer by now, so the
            // day is tested against the current time before the mode label is shown.
            if (!FlowDaily::DayOffered(data.DailyGameID(), parts.flow.daily->Count(), data.DailyFirstChallenge(),
                                       data.DailyLateChallenge(), today)) {
                engine::Log::Info("The saved daily day is no longer offered: continued as a winnable game");
                // Only the mode changes; the saved position is still restored below.
                data.SetMode(DataManager::GameMode::Win);
            }
        }
        hud.UpdateText(data.Mode());
        // The core must rebuild the position before the state change, because the restoring state
        // places the cards on entry.
        game.DataGame();
        m.ChangeState(GameState::DataSendCardState);
    } else {
        GameState next = GameState::InitSendCardState;
        if (data.Mode() == DataManager::GameMode::Random) {
            hud.UpdateText(data.Mode());
            game.NewRandom();
        } else {
            // Every mode but Random ends here when nothing is saved, so a stored Daily mode also
            // becomes Win and start-up does not deal a daily game by itself.
            data.SetMode(DataManager::GameMode::Win);
            hud.UpdateText(data.Mode());
            if (data.LaunchCount() == 1) {
                game.FirstGame();
                next = GameState::FirstSendCardState;
            } else {
                game.NewWinGame();
            }
        }
        m.ChangeState(next);
        hud.UpdateText(data.Mode());
    }
    if (!data.OpenedNewThemeTip() && data.LaunchCount() > 1) parts.flow.panels->OpenPanel("newthemtip");
}

// ---------------------------------------------------------------- games and moves

void GameController::BeginGame(DataManager::GameMode mode, void (Game::*start)()) {
    // The guard keeps buttons and keys from starting a game while the start-up routine is still
    // waiting or setting up.
    if (!gameStateMachine || gameStateMachine->IsState(GameState::Init)) return;
    DataManager& data = *parts.flow.data;
    data.SetFirstRoundAutoHint(false);
    parts.flow.ads->ShowItNewGame();
    (parts.flow.game->*start)();
    // Stored after the core's start call, so `start` still runs under the previous mode.
    data.SetMode(mode);
    parts.flow.hud->UpdateText(mode);
    gameStateMachine->ChangeState(GameState::InitSendCardState);
}

void GameController::NewWinGame() { BeginGame(DataManager::GameMode::Win, &Game::NewWinGame); }

void GameController::NewRandomGame() { BeginGame(DataManager::GameMode::Random, &Game::NewRandom); }

// Follows the same steps as BeginGame, whose member pointer takes no argument and so cannot pass
// the index of the day.
void GameController::NewDailyGame(int index) {
    if (!gameStateMachine || gameStateMachine->IsState(GameState::Init)) return;
    DataManager& data = *parts.flow.data;
    data.SetFirstRoundAutoHint(false);
    parts.flow.ads->ShowItNewGame();
    parts.flow.game->NewWinGame(index);
    data.SetMode(DataManager::GameMode::Daily);
    parts.flow.hud->UpdateText(DataManager::GameMode::Daily);
    gameStateMachine->ChangeState(GameState::InitSendCardState);
}

void GameController::Replay() {
    if (!gameStateMachine || gameStateMachine->IsState(GameState::Init)) return;
    parts.flow.ads->ShowItNewGame();
    // Unlike the other ways to begin, a replay keeps the mode, its label and the first-round hint
    // flag.
    parts.flow.game->Replay();
    gameStateMachine->ChangeState(GameState::InitSendCardState);
}

bool GameController::NewGameAllowed() const {
    if (!gameStateMachine || gameStateMachine->IsState(GameState::Init) || !parts.flow.game) return false;
    // Playing() false gives true whatever CanPlay() says; Playing() true with CanPlay() false
    // gives false, so a game in progress can be replaced only while it accepts moves.
    return !parts.flow.game->Playing() || parts.flow.game->CanPlay();
}

void GameController::PushAll(Card& c) {
    // A tap that comes while the core does not accept play is dropped, not queued.
    if (!gameStateMachine || !parts.flow.game->CanPlay()) return;
    gameStateMachine->ChangeState(*pushAllState, c);
}

void GameController::NextStandby() {
    if (!gameStateMachine) return;
    // The hint stops even when the standby move is then refused.
    parts.flow.game->StopHint();
    if (parts.flow.game->CanPlay()) gameStateMachine->ChangeState(GameState::NextStandby);
}

void GameController::Undo() {
    if (gameStateMachine && parts.flow.game->CanPlay()) gameStateMachine->ChangeState(GameState::Undo);
}

// ---------------------------------------------------------------- screen

void GameController::CheakLayout() {
    engine::Screen* screen = engine::Screen::Instance();
    if (!screen) return;
    const engine::Vec2 size = screen->Size();
    // ScreenSize is a copy of an earlier Size() reading, so exact comparison is enough. A switch
    // of hand mode leaves the size alone and needs a direct call of ChangeLayout.
    if (size.x != ScreenSize.x || size.y != ScreenSize.y) ChangeLayout();
}

void GameController::ChangeLayout() {
    engine::Screen* screen = engine::Screen::Instance();
    AdaptiveController* adaptive = parts.flow.adaptive;
    // Nothing is stored on this exit, so a later call still sees the size as new and can apply it.
    if (!screen || !adaptive) return;
    const float w = screen->Size().x;
    const float h = screen->Size().y;
    const bool left = parts.flow.data->SettingLeftHandMode();
    // Ids are 0 for portrait and 2 for landscape, plus 1 for the left-handed variant. A 1920 x
    // 1080 screen in left-handed mode gives 2 + 1 = 3; a square screen counts as portrait.
    const int layout = h < w ? 2 + (left ? 1 : 0) : (left ? 1 : 0);
    // The start-up applies the layout three times over (the screen may settle late on
    // a device); a repeat for the same screen and layout would stop the deal and place
    // every card at once, so only a real change is passed on.
    if (w == ScreenSize.x && h == ScreenSize.y && layout == appliedLayout) return;
    ScreenSize = {w, h};
    appliedLayout = layout;
    adaptive->SetScreenSize(w, h);
    // Squarer landscape screens, up to about 5:3, take a separate call. 1024 x 768 gives 1.33 and
    // goes this way; 1920 x 1080 gives 1.78 and takes the plain one, as portrait screens do.
    if (h < w && w / h <= 1.6666666f)
        adaptive->SetCurrentLayout(layout, 0);
    else
        adaptive->CurrentLayout(layout);
}

void GameController::SetSplashSize() {
    engine::Node* splash = parts.splash;
    if (!splash || splash->ChildCount() == 0) return;
    engine::Screen* screen = engine::Screen::Instance();
    // Without a screen the splash's own rectangle supplies the size.
    const engine::Vec2 parent = screen ? screen->Size() : splash->Rect().size;
    const float w = parent.x, h = parent.y;
    engine::Node* picture = splash->Child(0);
    // The picture keeps its 9:16 shape and covers the whole parent, overflowing on one axis. 1536
    // x 2048 has ratio 0.75, so the width leads and the picture is 1536 x 2731; 1080 x 2400 has
    // ratio 0.45, so the height leads and it is 1350 x 2400. The test of h comes first to avoid
    // dividing by zero.
    if (h > 0 && w / h >= 0.5625f)
        picture->SetSize({w, w * 1.7777778f});
    else
        picture->SetSize({h * 0.5625f, h});
}

void GameController::CloseSplash() {
    if (parts.splash) {
        parts.splash->Destroy();
        // Cleared so that a second call does not touch the destroyed node.
        parts.splash = nullptr;
    }
    for (engine::Component* behaviour : parts.Behaviours)
        if (behaviour) behaviour->SetEnabled(true);
}

// ---------------------------------------------------------------- auto-rotation

void GameController::SystemAutoRotateStart() {
    systeAutoRotate = engine::Screen::SystemAutoRotate();
    SetRotateAllowances(systeAutoRotate);
}

void GameController::SystemAutoRotateOnUpdate() {
    // The system switch is read on every sixth call: interval runs from 1 to 5 and returns, then
    // at 6 it is reset and the reading is taken.
    if (++interval <= 5) return;
    interval = 0;
    const bool on = engine::Screen::SystemAutoRotate();
    if (on != systeAutoRotate) {
        systeAutoRotate = on;
        SetRotateAllowances(on);
    }
}

void GameController::SetRotateAllowances(bool on) {
    // The desktop window takes any shape; a device build passes these to the system.
    engine::Log::Info(std::string("Rotation to portrait and both landscapes ") + (on ? "allowed" : "not allowed"));
}

// ---------------------------------------------------------------- back key

void GameController::EscapeClick() {
    if (!parts.input || !parts.input->BackPressed()) return;
    IFlowPanels& panels = *parts.flow.panels;
    // An open window takes the key; the quit question appears only when none is displayed.
    if (panels.WhetherWindowDisplay()) {
        if (panels.DailyShowing()) {
            panels.CloseDaily();
            return;
        }
        // During the guide the key is ignored until the last page: with a length of 4, index 3
        // passes (4 == 3 + 1) while 0 to 2 return here.
        if (gameStateMachine->IsState(GameState::FirstSendCardState) &&
            panels.GuideLength() != panels.GuideIndex() + 1)
            return;
        // Copied before CloseTop, because the last test below asks which panel was just closed.
        const std::string top = panels.TopPanel();
        if (top == "previewthem") return;
        // This panel and getcoin answer the key with their own action instead of a plain close.
        if (top == "win") {
            panels.WinContinue();
            return;
        }
        if (top == "getcoin") {
            panels.GetCoinClick();
            return;
        }
        panels.CloseTop();
        DataManager& data = *parts.flow.data;
        // The second tip follows the first only while the theme panel flag is unset and the play
        // count is exactly 4.
        if (top == "newthemtip" && !data.OpenedTheme() && data.RealPlayCount() == 4) panels.OpenPanel("themtip");
        return;
    }
    LanguageManager* language = parts.language;
    panels.OpenConfirm(
        [language] {
            // Looked up when the panel asks for the text, so it can follow a language change;
            // without a language part the key itself is shown.
            return language ? language->GetString("您确定要退出吗？") : std::string("您确定要退出吗？");
        },
        parts.homeQuit);
}

// ---------------------------------------------------------------- pause and quit

void GameController::SaveGame() { parts.flow.game->SaveProgress(); }

void GameController::OnApplicationPause(bool paused) {
    const bool started = gameStateMachine && !gameStateMachine->IsState(GameState::Init);
    if (paused) {
        // A pause during start-up skips the saves but still schedules the reminder.
        if (started) {
            SaveGame();
            parts.flow.daily->Save();
            parts.flow.data->Save();
            engine::Log::Info("Paused: the game is saved");
        }
        ScheduleReminder();
    } else {
        if (started && languageLinser_System) languageLinser_System->CheakLanguangeChange();
        // Cancelled on every resume, started or not, to match the scheduling on every pause.
        if (parts.reminder) parts.reminder->CancelAll();
    }
}

void GameController::OnApplicationQuit() {
    // Quitting during start-up writes nothing, which leaves the stored data as it was.
    if (!gameStateMachine || gameStateMachine->IsState(GameState::Init)) return;
    parts.flow.daily->Save();
    SaveGame();
    // Saved last, so changes that the two saves above make to the data are included.
    parts.flow.data->Save();
}

void GameController::ScheduleReminder() {
    if (!parts.reminder) return;
    // The range ends one below the largest 32-bit int; without a generator the id is 0.
    std::uniform_int_distribution<int> pick(0, 2147483646);
    const int id = parts.random ? pick(*parts.random) : 0;
    auto text = [this](const char* key) { return parts.language ? parts.language->GetString(key) : std::string(key); };
    // The delay is 24 * 5 = 120 hours from now.
    parts.reminder->Schedule(id, std::chrono::hours(24 * kReminderDays), engine::Engine::Instance().GetTime().Now(),
                             "Tripeaks", text(msgKey), text(tickerKey));
}

// ---------------------------------------------------------------- own pictures

void GameController::LoadUserBg() {
    lordBgOver = false;
    std::error_code error;
    // With the error_code overload a failed lookup yields false instead of throwing, so an
    // unreachable path counts as no picture.
    if (parts.files && std::filesystem::exists(path / USER_BG, error))
        engine::Engine::Instance().StartRoutine(LoadUserPicture(USER_BG, true), *this);
    else
        lordBgOver = true;
}

void GameController::LoadUserCB() {
    lordCBOver = false;
    std::error_code error;
    if (parts.files && std::filesystem::exists(path / USER_CB, error))
        engine::Engine::Instance().StartRoutine(LoadUserPicture(USER_CB, false), *this);
    else
        lordCBOver = true;
}

// The name is taken by value because the routine runs on after its caller has returned.
engine::Routine GameController::LoadUserPicture(std::string name, bool background) {
    const std::filesystem::path file = path / name;
    // The bytes are decoded only by the same checked decoder as the import (PNG or JPEG
    // by their first bytes, at most 4096 x 4096), never by a loader that guesses.
    engine::FileRequest request = parts.files->Load("file://" + file.string());
    co_await request;
    std::string error;
    std::shared_ptr<engine::Sprite> sprite;
    if (!request.Result().Ok())
        error = request.Result().error;
    else
        sprite = OwnPictures::FromBytes(request.Result().bytes, name, error);
    // A failed read and a failed decode both arrive here with a null sprite. The flag at the end
    // is set in either case, or Init would wait forever.
    if (!sprite) {
        engine::Log::Error("LoadImage>>>www.error:" + error);
    } else {
        auto& sink = background ? parts.addUserBackground : parts.addUserCardBack;
        if (sink) sink(sprite);
        else engine::Log::Info("Own picture loaded, no theme store takes it yet: " + name);
    }
    (background ? lordBgOver : lordCBOver) = true;
}

// ---------------------------------------------------------------- coins

int GameController::CoinsCount() const { return parts.flow.data->CoinCount(); }

void GameController::SetCoinsCount(int value) { parts.flow.data->SetCoinCount(value); }

}  // namespace tripeaks
