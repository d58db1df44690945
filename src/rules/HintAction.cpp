/*
 * Borrows a card from the pool, dresses it as the playable card, then moves or lights it; both
 * displays end by recycling the pool and running the caller's callback.
 */
#include "rules/HintAction.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "rules/Card.h"
#include "rules/CompleteHeap.h"
#include "rules/Game.h"
#include "rules/HintCard.h"
#include "rules/HintCardPool.h"

namespace tripeaks {

void HintAction::Action(std::function<void()> callBack) const {
    HintCard& hc = pool->GetHintCard();
    hc.Clone(*card_, false);
    hc.GetNode().SetAsLastSibling();
    // The completion callback captures the pool, not this, so it does not need the record to be
    // alive.
    HintCardPool* cards = pool;
    engine::Tween::Move(hc.GetNode(), ch->Pos(), card_->Context().timings.hintMove)
        .SetTag("Hint")
        .SetTarget(hc)
        .OnComplete([cards, callBack = std::move(callBack)] {
            // Recycling first lets the callback start another hint without its new copy being
            // recycled too.
            cards->Recycle();
            if (callBack) callBack();
        });
}

void HintAction::Blink(std::function<void()> callBack) const {
    HintCard& hc = pool->GetHintCard();
    hc.GetNode().SetAsLastSibling();
    hc.Clone(*card_, false);
    HintCardPool* cards = pool;
    hc.Blink(
        [cards, callBack = std::move(callBack)] {
            cards->Recycle();
            if (callBack) callBack();
        },
        false);
}

}  // namespace tripeaks
