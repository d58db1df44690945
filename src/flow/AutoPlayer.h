#pragma once
// Plays the current game to its end through the real input path, as a player would:
// it taps card and stock nodes with injected pointer events, pages through the
// beginner's guide with its next button and presses the back key to close any panel
// in the way. Moves come from the deal's proven winning line when
// the game is a fresh library deal (the line is found by the deal search at the first
// move) and from the game's own hints otherwise; a line that no longer fits the table
// gives way to the hints. When the game is won (the win state is reached) or no move
// is left, one line is printed: "won score=S moves=M time=T" or "stuck score=S moves=M".
//
// A tap is made only when the front-most node under the target point belongs to the
// target card, so cards in flight never swallow a tap.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Display;
class EventPump;
}  // namespace engine

namespace tripeaks {

class Card;
class GameController;

class AutoPlayer : public engine::Component {
public:
    // Frames after which a game that has not ended counts as stuck.
    static constexpr int kFrameLimit = 60 * 60 * 5;

    AutoPlayer(GameController& controller, engine::EventPump& events, engine::Display& display);

    bool Done() const { return done; }
    // Ends the run once the result is printed (no script follows).
    void SetQuitWhenDone(bool on) { quitWhenDone = on; }
    // The printed line (empty until done).
    const std::string& Result() const { return result; }

    void Update() override;

private:
    enum class Choice { None, Play, Draw };
    void Finish(std::string line);
    void PlanLine();
    // The next move: the line's when it fits, else the hints'.
    Choice Next(Card*& card);
    bool TapCard(Card& card);
    // Taps the first active node named `name` (a panel's button); false when none.
    bool TapNode(const std::string& name);
    void PressBack();

    GameController& controller;
    engine::EventPump& events;
    engine::Display& display;
    std::optional<std::vector<int>> line;
    std::size_t lineIndex = 0;
    bool planned = false;
    bool done = false;
    std::string result;
    int frames = 0;
    int wait = 0;
    bool releasePending = false;
    engine::Vec2 releaseAt{};
    long long expectedMoves = -1;  // 64-bit: a restored count may stand at the int maximum
    bool pendingFromLine = false;
    int waitedForMove = 0;
    int waitedForHit = 0;
    bool quitWhenDone = false;
};

}  // namespace tripeaks
