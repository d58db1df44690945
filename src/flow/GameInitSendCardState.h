#pragma once
// The deal of a new game: one tableau card flies in per step of `interval`, in
// position order, turning face up on arrival when it is uncovered; then the stock and
// the opening card come in together and the opening card turns over on the waste
// pile; one step later play begins. The deal waits while the new-game interstitial is
// shown; the shuffle sound plays on the first frame it advances. A change of the
// screen layout during the deal starts play at once (the game core then places every
// card). The clock and the hints do not run during the deal.

#include "flow/GamePlayStateBase.h"

namespace tripeaks {

class CompleteHeap;
class GameHeap;
class StandbyHeap;

class GameInitSendCardState : public GamePlayStateBase {
public:
    // A deal that lasts about `sendCardTime` seconds; listens to layout changes.
    GameInitSendCardState(const FlowContext& context, float sendCardTime);
    ~GameInitSendCardState() override;

    float Interval() const { return interval; }
    int CardIndex() const { return cardIndex; }

protected:
    void _OnEnter() override;
    void _OnUpdate() override;

private:
    void Step();
    void StartGame();
    void OnLayChange(int layout, float scale);

    float interval = 0;
    float timer = 0;
    int cardIndex = 0;
    GameHeap& gh;
    StandbyHeap& sh;
    CompleteHeap& ch;
    bool playAudio = false;
    // Counts the deals begun, so a late landing call knows whether its deal is current.
    int deal = 0;
    float sendCardTime;
    int layoutToken = 0;
};

}  // namespace tripeaks
