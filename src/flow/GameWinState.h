#pragma once
// The win: the time and stock bonus, the counters, the statistics and the reports;
// 1.2 seconds later the card celebration (or, with celebrations off, the waste pile
// laid straight) and then the results. The clock and the hints stand still here until
// a new game begins. A tap during the celebration, or a layout change, ends it at once.

#include <functional>

#include "flow/StateBase.h"
#include "flow/FlowContext.h"

namespace tripeaks {

class Game;

class GameWinState : public StateBase {
public:
    // Seconds between the last play and the celebration.
    static constexpr float kCelebrationDelay = 1.2f;

    // `touchBegan` tells whether a touch began this frame (it skips the celebration).
    GameWinState(const FlowContext& context, std::function<bool()> touchBegan);
    ~GameWinState() override;

    // The points the win adds for a game of `seconds` whole seconds with `stockLeft`
    // stock cards left.
    static int Bonus(int seconds, int stockLeft);

protected:
    void _OnEnter() override;

private:
    void AfterDelay();
    void WinAni(std::function<void()> callback);
    void WinUI();
    void Statistic();
    void OnLayoutChange(int layout, float scale);

    FlowContext context;
    Game& game;
    std::function<bool()> touchBegan;
    // A celebration is running (the manager holds the animation itself).
    bool ani = false;
    int layoutToken = 0;
    int entry = 0;
    // The celebration taken from the play order at the win (-1: none taken then).
    int celebrationIndex = -1;
};

}  // namespace tripeaks
