#pragma once
// The hints of the game core: the plays possible now, the hint button's flights, the
// automatic hint that lights the playable cards (or the stock) for an idle player, the
// shake of the cards that could have been played instead of a draw, and stopping all
// of it. Every hint movement and glow carries the tween tag "Hint"; stopping kills them
// without their completions, so no chain goes on after a stop.
//
// The game core owns one of these and forwards its hint operations to it.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "rules/HintAction.h"
#include "rules/HintCardPool.h"

namespace engine {
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class Game;

class GameHints {
public:
    // Hint thresholds in idle seconds: the first game of a new player, and later with
    // the automatic-hint setting on.
    static constexpr float kFirstRoundStart = 5.0f;
    static constexpr float kFirstRoundEnd = 6.0f;
    static constexpr float kSettingStart = 15.0f;
    static constexpr float kSettingEnd = 16.0f;
    // The idle timer once the automatic hint has fired.
    static constexpr float kFired = 99.0f;
    // Language key of the caption shown while a hint display runs ("Hint").
    static constexpr const char* kCaptionKey = "提示";

    // The hints of `game` (which owns this), with hint cards from `pool`.
    GameHints(Game& game, HintCardPool& pool) : game(game), pool(pool) {}

    // The caption shown while the hint button's display or a set-on automatic hint runs
    // (either may be null; not owned).
    void SetCaption(engine::ViewGroup* textCg, engine::Text* hintText);

    // Lists the plays possible now: the free tableau cards, in the order they became
    // free, that continue the waste pile's top card.
    void UpdateHints();
    // Forgets the listed plays (a new table is being laid out).
    void ClearHints() { hintActions.clear(); }
    // The hint button: every possible play flies once in turn; with none, the stock's
    // top card flies back up, or with the stock used up the stuck-game panel opens.
    // Only while a game is dealt and the player may act.
    void Hint();
    // Ends every hint display at once, without completions, and starts a new idle
    // period (also for the stuck-game timer).
    void StopHint();
    // Counts idle time by `deltaTime` seconds and fires the automatic hint once the
    // idle time enters its window.
    void AutoHintOnUpdate(float deltaTime);
    // Shakes every card that could have been played (called before a draw's recount).
    void HintSH2GH();

    const std::vector<tripeaks::HintAction>& HintActions() const { return hintActions; }
    bool Hinting() const { return hinting; }
    float AutoHintTimer() const { return autoHintTimer; }
    void SetAutoHintTimer(float seconds) { autoHintTimer = seconds; }

private:
    // The hint button's chain: play `index` flies, then the next.
    void HintAction(int index);
    // The automatic hint's cycle: play `index` glows, then the next, round and round.
    void AutoHint(int index);
    // The flying or glowing copy of the stock's top card, back up.
    void StockHint(bool glow);
    void ShowCaption();
    void HideCaption();

    Game& game;
    HintCardPool& pool;
    std::vector<tripeaks::HintAction> hintActions;
    bool hinting = false;
    float autoHintTimer = 0;
    engine::WeakRef<engine::ViewGroup> textCg;
    engine::WeakRef<engine::Text> hintText;
};

}  // namespace tripeaks
