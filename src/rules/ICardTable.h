#pragma once
// What a card asks of the game core: whether the player may act, the piles it lies in,
// the card size and the running hint.

#include "engine/core/Math.h"

namespace tripeaks {

class CompleteHeap;
class GameHeap;

class ICardTable {
public:
    virtual ~ICardTable() = default;
    // True only while the player may act (the player state).
    virtual bool CanPlay() const = 0;
    virtual const GameHeap& GH() const = 0;
    virtual const CompleteHeap& CH() const = 0;
    // Card width and height in table pixels from the last fitting to the screen.
    virtual engine::Vec2 CardSize() const = 0;
    // Stops any running hint display.
    virtual void StopHint() = 0;
};

}  // namespace tripeaks
