#pragma once
// The game core: the one object that holds the deck, the three piles and everything of
// the game in progress (its deal, score, time, move count, move list and flags). It
// begins every kind of game, fits the table to the screen, keeps score, time and moves,
// detects a stuck player and runs the hints (GameHints). The game states drive it; the
// scene controller calls its game-starting operations.
//
// One Game per scene, reachable as Instance while it lives. Every game start leaves the
// cards laid out logically and off screen; a deal state then brings them in.

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "rules/ActionList.h"
#include "rules/CardPiles.h"
#include "rules/CompleteHeap.h"
#include "rules/GameContext.h"
#include "rules/GameHeap.h"
#include "rules/GameHints.h"
#include "rules/HintCardPool.h"
#include "rules/ICardTable.h"
#include "rules/MoveResult.h"
#include "rules/StandbyHeap.h"
#include "rules/TableMove.h"

namespace tripeaks {

class AdaptiveController;
class Card;

class Game : public engine::Component, public ICardTable {
public:
    // The stuck player waits this long (s) before the stuck-game panel opens.
    static constexpr float kDeadPanelDelay = 1.5f;
    // Points taken each time the clock passes a multiple of ten seconds.
    static constexpr int kTimeDeduction = 10;

    // Every call-out part of `context` must be given (asserted in debug builds).
    explicit Game(GameContext context);
    ~Game() override;

    // The scene's game core; null before creation and after destruction.
    static Game* Instance() { return instance; }

    // Once, from the start-up routine: listens to layout changes, starts loading the
    // deal library, initialises the 52 cards and, after the first launch, takes up the
    // saved deal.
    void Init();

    // --- beginning a game (each counts the play, clears the table, chooses layout and
    // deal, lays it out and saves the deal) ---
    // A winnable deal on the next layout.
    void NewWinGame();
    // A shuffled deal, or a winnable one of the "new" set after two random games lost.
    void NewRandom();
    // The daily challenge of day `index`: a shuffled deal on the next layout.
    void NewWinGame(int index);
    // The same deal on the same layout again (the deal is not saved anew).
    void Replay();
    // A new player's first game: a winnable deal, always counted as a play.
    void FirstGame();
    // Rebuilds the saved game in progress: the saved deal and layout, then every saved
    // move repeated. Score, time, moves and counters are restored by the caller.
    void DataGame();

    // Clears the table: an abandoned game with a move (or an undo) counts as lost; the
    // move list, score, time, moves and counters start again; the stored undo and
    // stuck-panel flags are cleared unless `dataGame`; every card stops every animation
    // of the old game (no completion call runs) and goes face down below the screen.
    void ResetGame(bool dataGame);
    // Lays initialBrand out on the current layout: tableau, stock, opening card; then
    // fits the table. No card moves on screen.
    void SetCardsToHeapForInit();
    // Lays the saved deal out and repeats the saved moves on it.
    void SetCardsToHeapForData();

    // --- score, time, moves ---
    int Scores() const { return scores; }
    // Stores the score, never below 0, and refreshes the top bar.
    void SetScores(int value);
    float TimesSet() const { return times; }
    // Stores the game time (s) and refreshes the clock; passing a multiple of ten
    // seconds takes 10 points.
    void SetTimesSet(float seconds);
    // The game time in whole seconds.
    int Times() const { return static_cast<int>(times); }
    int Moves() const { return moves; }
    void SetMoves(int value);
    int UndoCount() const { return undoCount; }
    void SetUndoCount(int value) { undoCount = value; }
    int HintCount() const { return hintCount; }
    void SetHintCount(int value) { hintCount = value; }
    // Plays at the end of the move list since the last draw.
    int Combo() const;
    // The longest run of plays anywhere in the move list.
    int MaxCombo() const;

    // --- flags ---
    // A game is dealt and not yet won (set by the deal and win states).
    bool Playing() const { return playing; }
    void SetPlaying(bool on);
    // The player may act now (only in the player state).
    bool CanPlay() const override { return canPlay; }
    void SetCanPlay(bool on) { canPlay = on; }

    // --- per frame and stuck detection ---
    // Each frame of a play state: the automatic hint and the stuck-game panel, while
    // a game is dealt, the player may act and no panel is open.
    void OnUpdate();
    // No play is possible and the stock is used up.
    bool IsDead() const;
    // Counts `deltaTime` towards the stuck-game panel, which opens once per game.
    void ShowDeadPanelOnUpdate(float deltaTime);
    void ResetDeadTimer() { deadTimer = 0; }
    float DeadTimer() const { return deadTimer; }

    // Asks the scene controller to take the last move back (when there is one and the
    // player may act now).
    void Undo();

    // --- the moves: the one place a play or a draw is judged and carried out ---
    // `card` is an uncovered tableau card that continues the waste card.
    bool CanPlayCard(const Card& card) const { return TableMove::CanPlay(piles, card); }
    // The stock holds a card.
    bool CanDraw() const { return TableMove::CanDraw(piles); }
    // Plays `card` when CanPlayCard: records it, moves it onto the waste pile,
    // uncovers the cards it covered (face up logically; the caller shows them), adds
    // 100 + 50 x Combo (counted before the play) and one move. Otherwise nothing
    // changes and the result says why. No card moves on screen.
    MoveResult PlayCard(Card& card);
    // Draws the top stock card when CanDraw: records it, moves it onto the waste pile
    // (face up logically) and adds one move. No card moves on screen.
    MoveResult DrawCard();

    // --- move list ---
    void AddAction(std::unique_ptr<IAction> action) { actions.AddAction(std::move(action)); }
    std::unique_ptr<IAction> GetLastAction() { return actions.GetLastAction(); }
    const std::vector<std::unique_ptr<IAction>>& Actions() const { return actions.Actions(); }
    std::string GetUndoInfoStr() const { return actions.GetUndoInfoStr(); }
    // Reads the stored move-list text of the saved game into the move list.
    void ReadUndoInfo();
    std::unique_ptr<IAction> ReadAction(std::string_view str) const { return actions.ReadAction(str); }

    // --- hints (see GameHints) ---
    void UpdateHints() { hints.UpdateHints(); }
    void Hint() { hints.Hint(); }
    void StopHint() override { hints.StopHint(); }
    void AutoHintOnUpdate(float deltaTime) { hints.AutoHintOnUpdate(deltaTime); }
    void HintSH2GH() { hints.HintSH2GH(); }
    GameHints& Hints() { return hints; }
    const GameHints& Hints() const { return hints; }
    HintCardPool& HintCards() { return hintCards; }

    // --- screen ---
    // Fits the table to the screen: tableau origin and width, card size, waste pile and
    // stock places, for portrait or landscape, then resizes every card.
    void ResetPos();
    // The screen's size or orientation changed: refit, stop hints, finish every card
    // move at once and place every card anew.
    void OnLayoutChange(int layout, float scale);
    // The screen in pixels.
    engine::Vec2 ScreenSize() const;

    // The deal as 52 decimal ids separated by "|".
    std::string GetInitialBrandStr() const;
    const std::array<int, 52>& InitialBrand() const { return initialBrand; }

    // --- the table ---
    GameHeap& GH() { return gh; }
    const GameHeap& GH() const override { return gh; }
    StandbyHeap& SH() { return sh; }
    const StandbyHeap& SH() const { return sh; }
    CompleteHeap& CH() { return ch; }
    const CompleteHeap& CH() const override { return ch; }
    engine::Vec2 CardSize() const override { return cardSize; }
    // The animation times of cards and hint cards.
    const CardTimings& Timings() const { return context.timings; }
    // The piles and the scratch list as the move records see them.
    CardPiles Piles() { return piles; }
    std::vector<Card*>& TempCardList() { return tempCardList; }
    // AllCards[i] is the card with id i.
    const std::array<Card*, 52>& AllCards() const { return allCards; }
    engine::Node* GameFront() const { return gameFront; }

    DataManager& Data() const { return *data; }
    IGamePanels& Panels() const { return *panels; }

    // --- the saved game ---
    // Writes the game in progress now (moves, time, score, move list, counters and
    // "HAVE_DATA" = 1), or only "HAVE_DATA" = 0 when no game is being played.
    void SaveProgress();
    // Whether a move, a new deal or the end of a game has not been saved yet.
    bool ProgressPending() const { return progressPending; }

    void Awake() override;
    // Saves the game when the move count or the playing flag changed this frame, so
    // every move and every new deal is stored whole in the frame it happens (the store
    // commits at the end of the frame): a kill loses at most the move in flight.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MakeCards();
    // Counts a play in the stored real play count.
    void CountPlay();
    // A game with a move or an undo would be abandoned by a new start.
    bool Abandoning() const;
    // Sets the layout of the next game and returns it.
    int NextLayout();
    void TakeDeal(const std::array<int, 52>& deal);
    void SaveDeal();
    int LayoutIndex() const;

    static Game* instance;

    GameContext context;

    DataManager* data = nullptr;
    IGamePanels* panels = nullptr;
    IGameHud* hud = nullptr;
    IGameAnalytics* analytics = nullptr;
    IGameDeals* deals = nullptr;
    IGameController* controller = nullptr;

    engine::Node* gameFront = nullptr;
    std::array<Card*, 52> allCards{};

    CompleteHeap ch;
    GameHeap gh;
    StandbyHeap sh;
    std::vector<Card*> tempCardList;
    CardPiles piles;
    ActionList actions;

    int timeDeduction = 0;
    engine::Vec2 cardSize{};
    int scores = 0;
    float times = 0;
    int moves = 0;
    int undoCount = 0;
    int hintCount = 0;
    std::array<int, 52> initialBrand{};
    bool playing = false;
    bool canPlay = false;
    bool progressPending = false;
    float deadTimer = 0;

    HintCardPool hintCards;
    GameHints hints;
    // The adaptive layout this listens to (it may go first when the scene ends).
    engine::WeakRef<AdaptiveController> adaptiveRef;
    int layoutToken = 0;
};

}  // namespace tripeaks
