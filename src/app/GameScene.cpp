#include "app/GameScene.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "ads/GameAdManager.h"
#include "ads/MyAnalytics.h"
#include "ads/LocalConsent.h"
#include "app/AdServices.h"
#include "app/ProgressFiles.h"
#include "daily/DailyData.h"
#include "daily/DailyScreen.h"
#include "data/DataManager.h"
#include "deals/Board.h"
#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/app/EventPump.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/core/Log.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"
#include "flow/AutoPlayer.h"
#include "flow/BoardDeals.h"
#include "flow/CardSound.h"
#include "flow/DesktopKeys.h"
#include "flow/TableFocus.h"
#include "presentation/MySystemLanguage.h"
#include "ui/UIKeyFocus.h"
#include "ui/UIMoveFeedback.h"
#include "flow/FlowDailyRecord.h"
#include "flow/FlowStateJson.h"
#include "flow/GameController.h"
#include "flow/ReminderNotice.h"
#include "flow/GameState.h"
#include "flow/WinCelebration.h"
#include "celebration/SpiderCardAni.h"
#include "celebration/SpiderWalk.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "flow/UIFlowBridge.h"
#include "flow/WinnableWatch.h"
#include "platform/DelayManager.h"
#include "platform/DeviceLocale.h"
#include "platform/MyAndroidJava.h"
#include "presentation/AdaptiveController.h"
#include "presentation/AndroidAutio.h"
#include "presentation/LanguageManager.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/GameContext.h"
#include "ui/OutgoingLinks.h"
#include "ui/ResoucesManager.h"
#include "ui/UIBackgroud.h"
#include "ui/UIManager.h"
#include "ui/UIWinnableTag.h"

namespace tripeaks {

// The theme pictures' view of the content bundles.
struct ResourceBundles {
    explicit ResourceBundles(engine::BundleLibrary& library) : source(library) {}
    ResoucesManager::LibrarySource source;
};

namespace {
// The built-in themes the bundles hold.
constexpr ResoucesManager::Counts kThemeCounts{6, 6, 3};
// The platform's orientation codes: 1 portrait, 3 landscape (a desktop window has no
// upside-down or second landscape side).
constexpr int kPortraitCode = 1;
constexpr int kLandscapeCode = 3;

std::optional<SDL_Keycode> KeyOf(const std::string& name, Uint16& mod) {
    std::string rest = name;
    mod = KMOD_NONE;
    for (bool more = true; more;) {
        more = false;
        if (rest.rfind("ctrl+", 0) == 0) {
            mod |= KMOD_LCTRL;
            rest = rest.substr(5);
            more = true;
        } else if (rest.rfind("shift+", 0) == 0) {
            mod |= KMOD_LSHIFT;
            rest = rest.substr(6);
            more = true;
        }
    }
    static const std::map<std::string, SDL_Keycode> named = {
        {"space", SDLK_SPACE}, {"escape", SDLK_ESCAPE}, {"f1", SDLK_F1},     {"f11", SDLK_F11},
        {"enter", SDLK_RETURN}, {"tab", SDLK_TAB},      {"left", SDLK_LEFT}, {"right", SDLK_RIGHT},
        {"up", SDLK_UP},        {"down", SDLK_DOWN}};
    if (auto it = named.find(rest); it != named.end()) return it->second;
    if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z') return static_cast<SDL_Keycode>(rest[0]);
    return std::nullopt;
}
}  // namespace

GameScene::GameScene(engine::Application& app, DataManager& data, std::mt19937& random, MyAnalytics& analytics)
    : app(app), data(data) {
    engine::Engine& engine = app.GetEngine();
    engine::Node& root = engine.GetScene().Root();
    const std::string assets = app.AssetsDir().string();
    // An import asked for in the last run is carried out before anything reads the data.
    progressFiles = std::make_unique<ProgressFiles>(engine.Prefs(), app.DataDir());
    std::optional<ProgressFiles::Line> imported = progressFiles->ApplyPending();

    // The scene's timings and frame rate.
    const GameController::Settings settings{};
    DelayManager::Instance();  // made on first use, under the root
    // Locking the orientation stores the one the screen has (3: landscape, 1: portrait).
    data.SetOrientationSource([] {
        const engine::Screen* screen = engine::Screen::Instance();
        return screen && screen->Orientation() == engine::ScreenOrientation::Landscape ? 3 : 1;
    });
    files = std::make_unique<engine::FileRequestQueue>(engine);
    AndroidAutio::Configure(&engine.Audio().Pool(), assets);
    root.AddChild("Audio")->AddComponent<AndroidAutio>();

    LanguageManager::Settings languageSettings;
    languageSettings.languagelist = LanguageManager::ShippedLanguages(engine::AssetFiles(app.AssetsDir()));
    languageSettings.streamingAssets = assets;
    languageSettings.files = files.get();
    language = root.AddChild("LanguageManager")->AddComponent<LanguageManager>(languageSettings);

    library = std::make_unique<engine::BundleLibrary>(engine::AssetFiles(app.AssetsDir()));
    bundles = std::make_unique<ResourceBundles>(*library);
    resources = std::make_unique<ResoucesManager>(
        bundles->source,
        [](float seconds, std::function<void()> call) {
            DelayManager::Instance().DelayCallBack(seconds, std::move(call));
        },
        kThemeCounts);
    resources->LoadCardBack();
    // The daily calendar's marks are the theme resources' too.
    if (engine::Bundle* panelres = library->Load("panelres")) {
        resources->dayCGold = panelres->LoadSprite("UI", "crown_gold");
        resources->dayCSilver = panelres->LoadSprite("UI", "crown_silver");
        resources->dayItemC = panelres->LoadSprite("UI", "day_chosen");
    }

    board = std::make_unique<Board>(engine.Prefs(), app.Options().seed);
    // The daily record's "today" is the engine clock's local date (tests fix it).
    dailyData = std::make_unique<DailyData>(data, [&engine] { return DailyData::LocalDate(engine.GetTime().Now()); });
    daily = std::make_unique<FlowDailyRecord>(*dailyData);
    reminder = std::make_unique<ReminderNotice>(app.DataDir());
    sound = std::make_unique<CardSound>();

    sceneRoot = root.AddChild("GameScene");
    background = sceneRoot->AddChild("Background");
    engine::Node* uiNode = sceneRoot->AddChild("UI");
    uiNode->AddComponent<engine::UiRoot>();
    adaptive = uiNode->AddComponent<AdaptiveController>();
    // The panels and the bars over the table, and the ad client above everything.
    engine::Node* uiManagerNode = uiNode->AddChild("UIManager");
    AdServices::Parts adParts;
    adParts.app = &app;
    adParts.data = &data;
    adParts.analytics = &analytics;
    adParts.adaptive = adaptive;
    adParts.uiNode = uiNode;
    adParts.sceneRoot = sceneRoot;
    adParts.mayAsk = !app.Options().autoplay && app.Options().script.empty();
    adParts.tableReady = [this] {
        return controller && controller->CurrentStateId() == static_cast<int>(GameState::Player);
    };
    ads = std::make_unique<AdServices>(std::move(adParts));
    analytics.SetLandscapeSource([] {
        const engine::Screen* screen = engine::Screen::Instance();
        return screen && screen->Size().x > screen->Size().y;
    });
    UIManager::Parts uiParts;
    uiParts.library = library.get();
    uiParts.data = &data;
    uiParts.ads = &ads->Ads();
    uiParts.usageStatistics = &ads->Consent();
    uiParts.adaptive = adaptive;
    uiParts.language = language;
    uiParts.input = &app.GetDisplay().Input();
    uiParts.resources = resources.get();
    uiParts.panelAniTime = settings.panelAniTime;
    const OutgoingLinks links = OutgoingLinks::Load(app.AssetsDir() / "links.json");
    uiParts.storePage = links.storePage;
    uiParts.supportAddress = links.supportAddress;
    uiParts.privacyPolicy = links.privacyPolicy;
    ui = uiManagerNode->AddComponent<UIManager>(uiParts);
    WinAnimtionManage::Parts celebrationParts;
    celebrationParts.library = library.get();
    celebrationParts.layer = ui->LayerWinAni;
    celebrationParts.panels = ui;
    celebrationParts.data = &data;
    celebrationParts.adaptive = adaptive;
    celebrationParts.pictures = resources.get();
    celebrationParts.random = &random;
    celebration = std::make_unique<WinCelebration>(celebrationParts);
    uiBridge = std::make_unique<UIFlowBridge>(*ui, data);
    ui->SetHost(uiBridge.get());
    ui->SetThemeTable(uiBridge.get());
    ads->Attach(*ui);
    // The device bridge's messages (a refused picture, a missing games app) show as the
    // game's toast, in the player's language.
    if (MyAndroidJava::HasInstance()) {
        MyAndroidJava& device = MyAndroidJava::GetInstance();
        device.SetToastSink([this](const std::string& text) { ui->ShowMessage(text); });
        device.SetTranslator([this](const std::string& key) { return language->GetString(key); });
    }

    GameController::Parts parts;
    parts.flow.data = &data;
    parts.flow.adaptive = adaptive;
    parts.flow.panels = uiBridge.get();
    parts.flow.hud = uiBridge.get();
    parts.flow.celebration = celebration.get();
    parts.flow.daily = daily.get();
    parts.flow.ads = ads.get();
    parts.flow.analytics = ads.get();
    parts.language = language;
    const std::string lang = app.Options().lang;
    parts.locale.language = [lang] { return DeviceLocale::FromSystem(lang).language; };
    parts.locale.country = [lang] { return DeviceLocale::FromSystem(lang).country; };
    parts.resources = resources.get();
    parts.addUserBackground = [this](std::shared_ptr<engine::Sprite> picture) {
        resources->AddUserBackground(std::move(picture), INT_MAX);
    };
    parts.addUserCardBack = [this](std::shared_ptr<engine::Sprite> picture) {
        resources->AddUserCardBack(std::move(picture), INT_MAX);
    };
    parts.board = board.get();
    parts.reminder = reminder.get();
    parts.input = &app.GetDisplay().Input();
    parts.files = files.get();
    parts.random = &random;
    parts.homeQuit = [] { engine::Engine::Instance().RequestQuit(); };
    parts.splash = MakeSplash();
    controller = sceneRoot->AddChild("GameController")
                     ->AddComponent<GameController>(settings, std::move(parts), app.DataDir() / "files");
    uiBridge->SetController(controller);
    // The settings' export and import of the progress file, each answered by a toast.
    auto say = [this](const ProgressFiles::Line& line) {
        return engine::TextFormat::Format(language->GetString(line.key), {line.path});
    };
    uiBridge->SetProgressFile([this, say] { return say(progressFiles->Export()); },
                              [this, say] { return say(progressFiles->StageImport()); });
    if (imported) {
        // The import's result once the table is first in play (the language is read).
        importHook = engine.AddHook(engine::FramePhase::Update, [this, say, line = *imported] {
            if (importHook < 0 || controller->CurrentStateId() != static_cast<int>(ToId(GameState::Player))) return;
            engine::Engine::Instance().RemoveHook(importHook);
            importHook = -1;
            ui->ShowMessage(say(line));
        });
    }
    // The group-"A" introduction rule needs the first start-up time (known once start-up
    // has read it); locking the orientation stores the screen's current one.
    data.SetFirstInTimeSource([this]() -> std::optional<DataManager::Clock::time_point> {
        if (!controller || !controller->firstInTimeLoaded) return std::nullopt;
        return controller->FirstInTime;
    });
    data.SetOrientationSource([] {
        const engine::Screen* screen = engine::Screen::Instance();
        return screen && screen->Orientation() == engine::ScreenOrientation::Landscape ? kLandscapeCode
                                                                                         : kPortraitCode;
    });
    dailyData->scoreSource = [this] { return game ? static_cast<long>(game->Scores()) : 0L; };
    DailyScreen::Parts dailyParts;
    dailyParts.ui = ui;
    dailyParts.library = library.get();
    dailyParts.daily = dailyData.get();
    dailyParts.data = &data;
    dailyParts.newDailyGame = [this](int index) { controller->NewDailyGame(index); };
    dailyScreen = std::make_unique<DailyScreen>(std::move(dailyParts));
    uiBridge->SetDaily(dailyScreen.get());

    deals = std::make_unique<BoardDeals>(*board, *controller, *files, app.AssetsDir());
    GameContext context;
    context.timings = controller->CardTimes();
    context.data = &data;
    context.panels = uiBridge.get();
    context.hud = uiBridge.get();
    context.analytics = &analytics;
    context.deals = deals.get();
    context.controller = controller;
    context.adaptive = adaptive;
    context.cardController = controller;
    context.sound = sound.get();
    context.pictures = resources.get();
    // The hint cards' glow lies among the interface pictures.
    if (library->Load("panelres")) context.hintGlow = library->Find("panelres")->LoadSprite("cardglow");
    if (!context.hintGlow) engine::Log::Error("No hint glow picture \"cardglow\" in the bundle \"panelres\"");
    // Cards lie above the background and below the interface.
    engine::Node* table = sceneRoot->AddChild("Game");
    table->SetSiblingIndex(1);
    game = table->AddComponent<Game>(context);
    controller->SetGame(game);
    // The points and the run of plays, over the cards.
    std::shared_ptr<engine::Sprite> pill;
    if (engine::Bundle* panelres = library->Find("panelres")) pill = panelres->LoadSprite("UI", "bar");
    moveFeedback = table->AddChild("MoveFeedback")->AddComponent<UIMoveFeedback>(*game, pill);
    controller->SetFeedback(moveFeedback);
    celebration->SetGame(game);

    resources->SetLayoutSource([this] { return adaptive->CurrentLayout(); });
    resources->SetCardWidthSource([this] {
        if (game->CardSize().x > 0) return game->CardSize().x;
        // Before the first layout (start-up loads the stored face set then) a guess:
        // the widest tableau row holds ten cards, so a card is about a tenth of the
        // screen's shorter side; phones and tablets then take the half sheet from the
        // start instead of decoding the full one first. The per-frame check corrects a
        // wrong guess once the cards have a size.
        const engine::Vec2 screen = engine::Screen::Instance() ? engine::Screen::Instance()->Size()
                                                               : engine::Vec2{1080.0f, 1920.0f};
        return std::min(screen.x, screen.y) / 10.0f;
    });
    // A tap on the bare table brings the bottom bar back (or hides it) and stops a hint.
    backgroundView = background->AddComponent<UIBackgroud>(*resources, adaptive, [this] {
        ui->OnTableTap();
        game->StopHint();
    });
    uiBridge->SetBackgroundView(backgroundView);
    // Face sets decoded apart from the frame loop are installed here, and sets drawn
    // at the other sheet's size since the cards were last sized are loaded again (the
    // start-up loads the stored set before the first layout gives the cards a size).
    resourcesHook = engine.AddHook(engine::FramePhase::Update, [this] {
        resources->Update();
        resources->CheckCardFrontSize([this](int index) {
            if (index != this->data.SettingCardFront()) return;
            for (Card* card : game->AllCards()) card->UpdateCardFrontSprite(index);
        });
    });
    MakeWinnableWatch(table);
    // The keyboard's two focuses: on the table over the cards, in the interface over
    // everything else.
    engine::Node* tableFocusNode = table->AddChild("KeyFocus");
    tableFocus = tableFocusNode->AddComponent<TableFocus>(*game, *controller, *uiBridge,
                                                                &app.GetDisplay().Input());
    engine::Node* buttonFocusNode = uiNode->AddChild("KeyFocus");
    buttonFocusNode->Rect().anchorMin = {0, 0};
    buttonFocusNode->Rect().anchorMax = {1, 1};
    buttonFocusNode->SetSize({0, 0});
    buttonFocus = buttonFocusNode->AddComponent<UIKeyFocus>(*ui, &app.GetDisplay().Input(), [this] {
        return MySystemLanguageReadsRightToLeft(language->CurrentLanguage());
    });
    keys = std::make_unique<DesktopKeys>(app.Events(), *controller, tableFocus, buttonFocus);
    if (std::optional<int> number = CelebrationOption(app.Options())) {
        // A developer view: celebration N on the first table laid out for play.
        const int index = *number;
        celebrationHook = engine.AddHook(engine::FramePhase::Update, [this, index] {
            if (celebrationHook < 0 || controller->CurrentStateId() != static_cast<int>(ToId(GameState::Player)))
                return;
            engine::Engine::Instance().RemoveHook(celebrationHook);
            celebrationHook = -1;
            PlayCelebration(index);
        });
    }
    if (app.Options().autoplay) {
        autoplay = sceneRoot->AddChild("AutoPlayer")->AddComponent<AutoPlayer>(*controller, app.Events(),
                                                                                app.GetDisplay());
        autoplay->SetQuitWhenDone(app.Options().script.empty());
    }
}

GameScene::~GameScene() {
    keys.reset();
    // The player data and the device bridge outlive the scene.
    data.SetFirstInTimeSource(nullptr);
    data.SetOrientationSource(nullptr);
    if (MyAndroidJava::HasInstance()) {
        MyAndroidJava::GetInstance().SetToastSink(nullptr);
        MyAndroidJava::GetInstance().SetTranslator(nullptr);
    }
    if (!engine::Engine::HasInstance()) return;
    engine::Engine::Instance().RemoveHook(resourcesHook);
    if (celebrationHook >= 0) engine::Engine::Instance().RemoveHook(celebrationHook);
    spiderRun.Kill();  // its end call points at the figure
    if (importHook >= 0) engine::Engine::Instance().RemoveHook(importHook);
    // Components that point at the parts owned here go with the scene tree now.
    if (sceneRoot) {
        sceneRoot->Destroy();
        engine::Engine::Instance().GetScene().FlushDestroyed();
    }
}

std::shared_ptr<engine::Sprite> GameScene::BackgroundPicture() {
    // The own picture is read later in start-up: until then its place shows background 0.
    const int index = data.SettingBG();
    return resources->GetBGSprite(index >= 0 && index < resources->BuiltInBgCount() ? index : 0);
}

void GameScene::MakeWinnableWatch(engine::Node* table) {
    UIWinnableTag::Sprites sprites;
    if (engine::Bundle* panelres = library->Load("panelres") ? library->Find("panelres") : nullptr) {
        sprites.bar = panelres->LoadSprite("bar");
        sprites.dot = panelres->LoadSprite("dot");
        sprites.button = panelres->LoadSprite("button_orange");
    }
    // After the cards, so it is drawn over the table but under the interface.
    engine::Node* tagNode = table->AddChild("WinnableTag");
    winnableTag = tagNode->AddComponent<UIWinnableTag>(
        sprites,
        [this] {
            UIWinnableTag::Place place;
            place.stock = game->SH().Pos(0);
            place.card = game->CardSize();
            place.scale = adaptive->CurrentScale();
            place.stockOnRight = place.stock.x > game->CH().Pos().x;
            return place;
        },
        [this] {
            if (winnable) winnable->Rewind();
        });
    WinnableWatch::Parts parts;
    parts.game = game;
    parts.data = &data;
    parts.playerTurn = [this] { return controller->CurrentStateId() == static_cast<int>(ToId(GameState::Player)); };
    parts.view = [this](bool show, WinnableWatch::State state, bool canRewind) {
        const UIWinnableTag::Look look = state == WinnableWatch::State::Winnable ? UIWinnableTag::Look::Winnable
                                         : state == WinnableWatch::State::Lost   ? UIWinnableTag::Look::Lost
                                         : state == WinnableWatch::State::Thinking ? UIWinnableTag::Look::Thinking
                                                                                   : UIWinnableTag::Look::Unknown;
        winnableTag->Show(show, look, canRewind);
    };
    parts.reportLatency = app.Options().HasFlag("--winnable-stats");
    winnable = sceneRoot->AddChild("WinnableWatch")->AddComponent<WinnableWatch>(std::move(parts));
    uiBridge->SetRewind([this] { return winnable && winnable->CanRewind(); },
                        [this] {
                            if (winnable) winnable->Rewind();
                        });
}

engine::Node* GameScene::MakeSplash() {
    // Drawn over the table and the interface until start-up is done, so no label shows
    // its key before the language is read and no card shows before its picture; it also
    // takes the taps made meanwhile.
    engine::Node* splash = sceneRoot->AddChild("Splash");
    splash->SetSize(engine::Screen::Instance() ? engine::Screen::Instance()->Size() : engine::Vec2{1080.0f, 1920.0f});
    engine::Node* picture = splash->AddChild("Picture");
    if (auto sprite = BackgroundPicture()) {
        picture->AddComponent<engine::Image>(sprite);
    } else {
        picture->AddComponent<engine::Image>()->SetColor({0.05f, 0.25f, 0.15f, 1.0f});
    }
    return splash;
}

std::optional<int> GameScene::ParseCelebration(std::string_view text) {
    if (text == "spider") return kSpiderWalk;
    int number = -1;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (status != std::errc{} || end != text.data() + text.size() || number < 0 ||
        number >= WinAnimtionManage::kCatalogueSize)
        return std::nullopt;
    return number;
}

std::optional<int> GameScene::CelebrationOption(const engine::LaunchOptions& options, std::string* error) {
    const std::optional<std::string> text = options.Extra("--celebration");
    if (!text) return std::nullopt;
    std::optional<int> number = ParseCelebration(*text);
    if (!number && error)
        *error = "--celebration expects a celebration number from 0 to 27 or spider, not \"" + *text + "\"";
    return number;
}

void GameScene::PlayCelebration(int index) {
    if (index == kSpiderWalk) {
        PlaySpiderWalk();
        return;
    }
    engine::Log::Info("Celebration " + std::to_string(index) + " starts");
    // As after a win: the table stops (no clock, no idle hint over the celebration).
    if (game) game->SetPlaying(false);
    celebration->PlayAnition([index] { engine::Log::Info("Celebration " + std::to_string(index) + " ended"); }, {},
                             index);
}

void GameScene::PlaySpiderWalk() {
    if (!spider) {
        spider = SpiderCardAni::Create(*library, *ui->LayerWinAni);
        if (!spider) return;  // the line is written
        if (!spider->Init()) {
            spider->GetNode().Destroy();
            spider = nullptr;
            return;
        }
    }
    engine::Log::Info("Walking cards start");
    if (game) game->SetPlaying(false);
    spiderRun.Kill();
    spider->GetNode().SetAsLastSibling();
    spider->Show(game->AllCards(), *resources, data.SettingCardFront());
    // From below the screen to above it, at 350 canvas units a second.
    const float h = ui->Height();
    const engine::Vec3 from{0, -h / 2 - 450, 0}, to{0, h / 2 + 450, 0};
    const float seconds = (to.y - from.y) / 350.0f;
    SpiderCardAni* figure = spider;
    spiderRun = SpiderWalk::Walk(*figure, from, to, seconds, 0.6f);
    spiderRun.OnComplete([figure] {
        figure->Hide();
        engine::Log::Info("Walking cards ended");
    });
}

bool GameScene::CelebrationPlaying() const {
    const WinAnimtionManage* manager = celebration ? celebration->Manager() : nullptr;
    return manager && manager->Playing();
}

void GameScene::AwaitWinnable() {
    for (int i = 0; i < 5000; ++i) {
        winnable->Update();  // takes an answer that has come
        if (winnable->Current() != WinnableWatch::State::Thinking) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void GameScene::RegisterCommands(engine::ScriptDriver& script) {
    script.Register("celebration", [this](engine::ScriptDriver&, const std::vector<std::string>& a) -> std::string {
        const std::optional<int> index = a.size() == 1 ? ParseCelebration(a[0]) : std::nullopt;
        if (!index) return "expected a celebration number from 0 to 27, or spider";
        PlayCelebration(*index);
        return {};
    });
    script.Register("celebration-wait", [this](engine::ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        float fraction = 0;
        if (a.size() != 1 || std::from_chars(a[0].data(), a[0].data() + a[0].size(), fraction).ec != std::errc{} ||
            !(fraction >= 0 && fraction <= 1))
            return "expected a fraction from 0 to 1";
        const WinAnimtionManage* manager = celebration->Manager();
        engine::SequenceHandle running;
        if (manager && manager->Playing())
            running = manager->Current();
        else if (spiderRun.IsValid() && !spiderRun.IsComplete())
            running = spiderRun;
        else
            return {};
        const float left = fraction * running.Duration(true) - running.Elapsed();
        d.WaitFrames(static_cast<int>(std::ceil(left * 60.0f)));
        return {};
    });
    // new-game random|daily K: closes any panel, then a shuffled deal (or the day's
    // game) on layout K, as the new-game panel would begin it; waits for the deal.
    script.Register("new-game", [this](engine::ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        int layout = -1;
        if (a.size() != 2 || (a[0] != "random" && a[0] != "daily") ||
            std::from_chars(a[1].data(), a[1].data() + a[1].size(), layout).ec != std::errc{} || layout < 0 ||
            layout > 3)
            return "expected random or daily and a layout from 0 to 3";
        ui->CloseAll();  // the stuck-game panel of the last game, say
        data.SetNotFirstRound();  // no introduction of the layouts over the choice
        data.SetSettingDifficulty(1 << layout);
        if (a[0] == "random") {
            controller->NewRandomGame();
        } else {
            controller->NewDailyGame(data.DailyGameID());
        }
        d.WaitFrames(120);
        return {};
    });
    // random-move SEED [until-lost]: one move a careless player might make, through the
    // real tap path: any playable card or a draw, drawn from a generator seeded with
    // SEED and the number of moves made; waits for the card to land. Nothing when no
    // move is left, and with "until-lost" nothing once the position is lost with a
    // way back (the watch's answer is awaited first).
    script.Register("random-move", [this](engine::ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        unsigned seed = 0;
        if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "until-lost") ||
            std::from_chars(a[0].data(), a[0].data() + a[0].size(), seed).ec != std::errc{})
            return "expected a seed, then until-lost or nothing";
        if (a.size() == 2) {
            AwaitWinnable();
            if (winnable->CanRewind()) return {};
        }
        if (!game->Playing() || !game->CanPlay()) {
            d.WaitFrames(30);
            return {};
        }
        std::vector<Card*> choices;
        for (const auto& hint : game->Hints().HintActions()) choices.push_back(&hint.card());
        if (game->SH().Count() > 0) choices.push_back(game->SH().Peek());
        if (choices.empty()) return {};
        std::mt19937 random(seed * 1000u + static_cast<unsigned>(game->Moves()));
        Card* card = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
        engine::Node* image = card->GetNode().Find("image");
        if (!image) return "a card without its picture";
        d.GetDisplay().PrepareTree();
        const engine::Vec2 at = engine::RectLayout::ScreenCenter(*image);
        const bool draw = game->SH().Count() > 0 && card == game->SH().Peek();
        d.TapAt(at.x, at.y);
        d.WaitFrames(draw ? 18 : 42);
        return {};
    });
    // winnable-wait: waits until the still-winnable watch has answered the position.
    script.Register("winnable-wait", [this](engine::ScriptDriver& d, const std::vector<std::string>&) -> std::string {
        AwaitWinnable();
        d.WaitFrames(1);
        return {};
    });
    script.Register("state", [this](engine::ScriptDriver&, const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expected one file name";
        std::ofstream out(a[0], std::ios::binary | std::ios::trunc);
        out << FlowStateJson::Capture(*controller, *ui).dump(2) << '\n';
        if (!out) return "cannot write \"" + a[0] + "\"";
        return {};
    });
    script.Register("key", [](engine::ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        Uint16 mod = KMOD_NONE;
        std::optional<SDL_Keycode> key = a.size() == 1 ? KeyOf(a[0], mod) : std::nullopt;
        if (!key) return "expected a key such as ctrl+z, space, u, f1";
        d.PressKey(*key, mod);
        return {};
    });
    script.Register("window", [](engine::ScriptDriver& d, const std::vector<std::string>& a) -> std::string {
        static const std::map<std::string, Uint8> kinds = {
            {"minimise", SDL_WINDOWEVENT_MINIMIZED},     {"restore", SDL_WINDOWEVENT_RESTORED},
            {"focus-lost", SDL_WINDOWEVENT_FOCUS_LOST},  {"focus-gained", SDL_WINDOWEVENT_FOCUS_GAINED},
            {"close", SDL_WINDOWEVENT_CLOSE}};
        auto it = a.size() == 1 ? kinds.find(a[0]) : kinds.end();
        if (it == kinds.end()) return "expected minimise, restore, focus-lost, focus-gained or close";
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = it->second;
        d.Events().Dispatch(e);
        d.WaitFrames(1);
        return {};
    });
}

}  // namespace tripeaks
