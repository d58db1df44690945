#include "rules/Game.h"

#include <algorithm>
#include <cassert>

#include "data/DataManager.h"
#include "data/Utility.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/AdaptiveController.h"
#include "rules/ActionPlay.h"
#include "rules/ActionStandby.h"
#include "rules/ActionType.h"
#include "rules/Card.h"
#include "rules/GameTableFit.h"
#include "rules/IGameAnalytics.h"
#include "rules/IGameController.h"
#include "rules/IGameDeals.h"
#include "rules/IGameHud.h"
#include "rules/IGamePanels.h"
#include "rules/TableLayout.h"

namespace tripeaks {

Game* Game::instance = nullptr;

namespace {
// Cards wait this far (pixels) below the screen's bottom edge between games.
constexpr int kOffScreen = 500;
}  // namespace

Game::Game(GameContext context)
    : context(context),
      data(context.data),
      panels(context.panels),
      hud(context.hud),
      analytics(context.analytics),
      deals(context.deals),
      controller(context.controller),
      gh(ch, [this] { return LayoutIndex(); }),
      piles{gh, sh, ch, tempCardList, context.timings.move},
      actions(piles, [this](bool disabled) { hud->UndoButtonDisable(disabled); }),
      hints(*this, hintCards) {
    assert(data && panels && hud && analytics && deals && controller && context.cardController &&
           "the scene gives the game core every part it calls out to");
    instance = this;
    // The adaptive layout is another component of the scene: followed while it lives.
    adaptiveRef = context.adaptive;
}

Game::~Game() {
    if (instance == this) instance = nullptr;
}

void Game::Awake() {
    gameFront = context.gameFront ? context.gameFront : GetNode().AddChild("GameFront");
    MakeCards();
    hintCards.Setup(gameFront, context.pictures, data, context.hintGlow);
    hints.SetCaption(context.textCg, context.hintText);
}

void Game::OnDestroy() {
    // Hint chains call back into this object: none may outlive it.
    if (engine::TweenManager::HasInstance()) engine::Tween::Kill("Hint");
    if (AdaptiveController* adaptive = adaptiveRef.Get(); adaptive && layoutToken) adaptive->RemoveLinser(layoutToken);
    layoutToken = 0;
    if (instance == this) instance = nullptr;
}

void Game::MakeCards() {
    for (int i = 0; i < 52; ++i) {
        Card* card = gameFront->AddChild(std::to_string(i))->AddComponent<Card>();
        card->SetContext(CardContext{this, context.cardController, context.sound, context.pictures, data, context.timings});
        allCards[static_cast<std::size_t>(i)] = card;
    }
}

void Game::Init() {
    if (AdaptiveController* adaptive = adaptiveRef.Get(); adaptive && !layoutToken)
        layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                          AdaptiveController::kGameLayoutPriority);
    deals->Init();
    for (int i = 0; i < 52; ++i) allCards[static_cast<std::size_t>(i)]->Init(i);
    if (data->LaunchCount() > 0) {
        const std::vector<int> saved = data->GetInitialBrand();
        if (saved.size() == initialBrand.size()) std::copy(saved.begin(), saved.end(), initialBrand.begin());
    }
}

int Game::LayoutIndex() const { return data->GameDifficult(); }

// ---------------------------------------------------------------- beginning a game

bool Game::Abandoning() const { return playing && (moves > 0 || data->IsUndo()); }

void Game::CountPlay() { data->SetRealPlayCount(Utility::Increment(data->RealPlayCount())); }

int Game::NextLayout() {
    const int layout = data->RandomSettingDifficulty();
    data->SetGameDifficult(layout);
    return layout;
}

void Game::TakeDeal(const std::array<int, 52>& deal) { initialBrand = deal; }

void Game::SaveDeal() {
    data->SaveInitialBrand(std::vector<int>(initialBrand.begin(), initialBrand.end()));
    // The old game's record goes in the same frame as its deal (its moves would be
    // repeated on the new deal); the deal state then saves the new game whole.
    SaveProgress();
}

void Game::NewWinGame() {
    if (!playing || moves != 0 || data->IsUndo()) CountPlay();
    ResetGame(false);
    TakeDeal(deals->GetWinBoard(NextLayout()));
    SetCardsToHeapForInit();
    SaveDeal();
}

void Game::FirstGame() {
    CountPlay();
    ResetGame(false);
    TakeDeal(deals->GetWinBoard(NextLayout()));
    SetCardsToHeapForInit();
    SaveDeal();
}

void Game::NewRandom() {
    if (Abandoning()) CountPlay();
    ResetGame(false);
    const int layout = NextLayout();
    // Read after the clearing, which has counted an abandoned random game already.
    TakeDeal(data->LostStreak() > 1 ? deals->GetNewWinBoard(layout) : deals->GetRandomBoard());
    SetCardsToHeapForInit();
    SaveDeal();
}

void Game::NewWinGame(int /*index*/) {
    // The day's index picks no particular deal: a daily game is a shuffled deal.
    if (Abandoning()) CountPlay();
    ResetGame(false);
    NextLayout();
    TakeDeal(deals->GetRandomBoard());
    SetCardsToHeapForInit();
    SaveDeal();
}

void Game::Replay() {
    if (Abandoning()) CountPlay();
    ResetGame(false);
    SetCardsToHeapForInit();
    SaveProgress();
}

void Game::DataGame() {
    ResetGame(true);
    ReadUndoInfo();
    SetCardsToHeapForData();
}

void Game::ResetGame(bool dataGame) {
    if (Abandoning()) {
        data->SetLostStreak(data->Mode() == DataManager::GameMode::Random ? Utility::Increment(data->LostStreak()) : 0);
        data->statistics[static_cast<std::size_t>(std::clamp(LayoutIndex(), 0, 3))].RecordLoss();
        // Whether a lost shuffled deal could have been won is decided later, apart
        // from the frame loop; its deal is kept with the loss in this same frame.
        if (data->Mode() == DataManager::GameMode::Random)
            data->honest.RecordRandomLoss(std::clamp(LayoutIndex(), 0, 3), initialBrand);
        analytics->OnLoseEvent();
    }
    // A hint of the old table must not go on over the new one.
    hints.StopHint();
    hints.ClearHints();
    actions.Clear();
    if (!dataGame) {
        data->SetIsUndo(false);
        data->SetIsShowDeadPanel(false);
    }
    timeDeduction = 0;
    SetScores(0);
    SetTimesSet(0);
    SetMoves(0);
    undoCount = 0;
    hintCount = 0;
    deadTimer = 0;
    sh.Clear();
    ch.Clear();
    gh.Clear();
    const int height = static_cast<int>(ScreenSize().y);
    const engine::Vec3 below{0.0f, -static_cast<float>(height / 2 + kOffScreen), 0.0f};
    for (Card* card : allCards) {
        // Nothing of the old game may move a card of the new one (a deal's landing
        // calls, a flight, a flip).
        card->StopMotion();
        card->SetFront(false);
        card->FilpAni(false);
        if (card->GetNode().Parent() != gameFront) card->GetNode().SetParent(gameFront);
        card->GetNode().SetLocalPosition(below);
        card->GetNode().SetActive(true);
    }
}

void Game::SetCardsToHeapForInit() {
    if (!Utility::IsCompleteDeck(initialBrand)) {
        // Only a damaged store or a broken deal source gets here; a shuffled deal keeps
        // the table playable.
        engine::Log::Error("The deal is not a complete deck: a shuffled deal is laid out");
        TakeDeal(deals->GetRandomBoard());
        if (!Utility::IsCompleteDeck(initialBrand)) {
            for (int i = 0; i < 52; ++i) initialBrand[static_cast<std::size_t>(i)] = i;
        }
        SaveDeal();
    }
    TableLayout::Deal(gh, sh, ch, allCards, initialBrand);
    ResetPos();
}

void Game::SetCardsToHeapForData() {
    const std::vector<int> saved = data->GetInitialBrand();
    if (saved.size() == initialBrand.size()) {
        std::copy(saved.begin(), saved.end(), initialBrand.begin());
    } else {
        // Moves of an unknown deal cannot be repeated: the game starts over on a deal.
        engine::Log::Error("The saved deal is missing: the saved moves are dropped");
        actions.Clear();
    }
    SetCardsToHeapForInit();
    actions.RedoAll();
    // Records read from the store bypass AddAction: show the undo button as it stands.
    hud->UndoButtonDisable(actions.Actions().empty());
}

void Game::ReadUndoInfo() { actions.ReadUndoInfo(data->UndoInfoStr()); }

// ---------------------------------------------------------------- score, time, moves

void Game::SetScores(int value) {
    scores = std::max(0, value);
    hud->SetScoreText(scores);
}

void Game::SetTimesSet(float seconds) {
    times = seconds;
    hud->SetTimeText(Times(), false);
    if (times >= static_cast<float>(timeDeduction)) {
        if (timeDeduction > 0) SetScores(scores - kTimeDeduction);
        timeDeduction = Times() / 10 * 10 + 10;
    }
}

void Game::SetMoves(int value) {
    moves = value;
    progressPending = true;
    hud->SetMoveText(moves);
}

void Game::SetPlaying(bool on) {
    if (playing != on) progressPending = true;
    playing = on;
    hud->SetPlaying(on);
}

// ---------------------------------------------------------------- the saved game

void Game::SaveProgress() {
    progressPending = false;
    if (!playing) {
        data->SaveGame(std::nullopt);
        return;
    }
    GameInProgress record;
    record.moves = moves;
    record.time = times;
    record.score = scores;
    record.undoInfo = GetUndoInfoStr();
    record.undoCount = undoCount;
    record.hintCount = hintCount;
    data->SaveGame(record);
}

void Game::LateUpdate() {
    if (progressPending) SaveProgress();
}

int Game::Combo() const {
    int combo = 0;
    const auto& list = actions.Actions();
    for (auto it = list.rbegin(); it != list.rend() && (*it)->Type() == ActionType::Play; ++it) ++combo;
    return combo;
}

int Game::MaxCombo() const {
    int best = 0;
    int run = 0;
    for (const auto& action : actions.Actions()) {
        run = action->Type() == ActionType::Play ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// ---------------------------------------------------------------- per frame

bool Game::IsDead() const { return playing && hints.HintActions().empty() && sh.IsExhausted(ch); }

void Game::ShowDeadPanelOnUpdate(float deltaTime) {
    if (!IsDead() || data->IsShowDeadPanel()) return;
    if (deadTimer < kDeadPanelDelay) deadTimer += deltaTime;
    if (deadTimer >= kDeadPanelDelay) {
        deadTimer = 99.0f;
        data->SetIsShowDeadPanel(true);
        panels->OpenHintNewGame();
    }
}

void Game::OnUpdate() {
    if (!playing || !canPlay || panels->WhetherWindowDisplay()) return;
    const float deltaTime = engine::Engine::HasInstance() ? engine::Engine::Instance().GetTime().DeltaTime() : 0.0f;
    hints.AutoHintOnUpdate(deltaTime);
    ShowDeadPanelOnUpdate(deltaTime);
}

void Game::Undo() {
    if (!playing || !canPlay || actions.Actions().empty()) return;
    undoCount = Utility::Increment(undoCount);
    controller->Undo();
}

// ---------------------------------------------------------------- moves

MoveResult Game::PlayCard(Card& card) {
    MoveResult result;
    result.card = &card;
    if (!CanPlayCard(card)) {
        result.outcome = TableMove::IsFree(piles, card) ? MoveResult::Outcome::NotContinuous
                                                        : MoveResult::Outcome::NotPlayable;
        return result;
    }
    result.outcome = MoveResult::Outcome::Played;
    result.index = gh.GetIndex(&card);
    result.points = 100 + 50 * Combo();
    AddAction(std::make_unique<ActionPlay>(piles, result.index));
    result.uncovered = TableMove::Play(piles, result.index);
    SetScores(Utility::Add(scores, result.points));
    SetMoves(Utility::Increment(moves));
    return result;
}

MoveResult Game::DrawCard() {
    MoveResult result;
    if (!CanDraw()) return result;
    result.outcome = MoveResult::Outcome::Drawn;
    AddAction(std::make_unique<ActionStandby>(piles));
    result.card = TableMove::Draw(piles);
    SetMoves(Utility::Increment(moves));
    return result;
}

// ---------------------------------------------------------------- screen

engine::Vec2 Game::ScreenSize() const {
    if (const AdaptiveController* adaptive = adaptiveRef.Get()) return {adaptive->ScreenWidth(), adaptive->ScreenHeight()};
    if (engine::Screen* screen = engine::Screen::Instance()) return screen->Size();
    return {1080.0f, 1920.0f};
}

void Game::ResetPos() {
    const engine::Vec2 screen = ScreenSize();
    const bool leftHanded = data->SettingLeftHandMode();
    const GameTableFit::Result fit =
        GameTableFit::Compute(screen.x, screen.y, panels->Width(), panels->Height(), LayoutIndex(), leftHanded);
    const engine::Vec3 laid = TableLayout::Place(gh, sh, ch, fit, screen.x, leftHanded);
    cardSize = {laid.x, laid.y};
    for (Card* card : allCards) card->RestCardSize();
}

void Game::OnLayoutChange(int /*layout*/, float /*scale*/) {
    ResetPos();
    StopHint();
    // Moves aimed at the old places end at once (their completions run), then every
    // card goes to its new place.
    engine::Tween::Complete("MOVE");
    gh.ResetCardPos();
    sh.ResetCardPos(0.0f, false, {});
    ch.ResetCardPos();
}

std::string Game::GetInitialBrandStr() const {
    std::string text;
    for (std::size_t i = 0; i < initialBrand.size(); ++i) {
        if (i) text += '|';
        text += std::to_string(initialBrand[i]);
    }
    return text;
}

}  // namespace tripeaks
