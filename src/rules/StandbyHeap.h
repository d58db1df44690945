#pragma once
// The stock: the cards not dealt to the tableau, less the one that opens the waste
// pile, drawn one at a time from the top. It is shown as a fan: the top card at the
// stock's place, the cards beneath it stepping sideways away from the waste pile.
//
// Entries above `index` keep the cards already drawn (they are not cleared), so the
// undo of a draw only has to move `index` back up.

#include <array>
#include <functional>

#include "engine/core/Math.h"

namespace tripeaks {

class Card;
class CompleteHeap;

class StandbyHeap {
public:
    // The largest stock of all layouts (Tripeaks).
    static constexpr int kCapacity = 23;

    // Stock card i, 0 = bottom (drawn last); null where nothing was dealt.
    Card*& operator[](int i);
    Card* operator[](int i) const;
    // Cards still in the stock.
    int Count() const { return index + 1; }
    // Stock cards of the current deal (51 minus the tableau count).
    int MaxCount() const { return maxCount; }
    // Position of the top card; -1 when the stock is empty.
    int Index() const { return index; }
    // Signed horizontal step between neighbouring stock cards.
    float OffetX() const { return offetX; }

    // After the deal has written entries 0..count-1: the stock holds them all.
    // A count outside 0..23 is logged and clamped.
    void Init(int count);
    // The top card, or null (logged) when the stock is empty.
    Card* Peek() const;
    // Draws the top card: it leaves the stock, turns face up and is returned. Null
    // (logged) when the stock is empty.
    Card* Pop();
    // Undo of a draw: the card above the top, already taken off the waste pile, is the
    // top again and lies face down. Logged and ignored when nothing was drawn.
    void Push();
    // Forgets every card; Index and MaxCount stay until the next Init.
    void Clear();
    // Whether the bottom card has reached the waste pile (every stock card drawn).
    bool IsExhausted(const CompleteHeap& ch) const;

    // The place of stock card i; i may exceed Index (one step towards the waste pile).
    engine::Vec3 Pos(int i) const;
    // The stock's own place (where the top card lies).
    engine::Vec3 Position() const { return position; }
    // Places the stock beside the waste pile at `pos` on a screen `width` wide: the fan
    // may use `offestX` of the width less two cards of `cardWidth`, and a step never
    // exceeds half a card. Right-handed the stock lies left of the waste pile and fans
    // out to the left; left-handed the mirror image.
    void ResetPos(float width, engine::Vec3 pos, float offestX, float cardWidth, bool leftHanded);
    // Moves every stock card to its place in `time`, bottom to top (the top drawn
    // last). Only the top card flips when `filp` and only it calls `callback` on
    // arrival. Nothing, and no callback, before the deal or on an empty stock.
    void ResetCardPos(float time, bool filp, std::function<void()> callback);
    // Turns every remaining stock card face up at once (win celebration).
    void ToFront();

private:
    std::array<Card*, kCapacity> heap{};
    float offetX = 0;
    int maxCount = 0;
    int index = -1;
    engine::Vec3 position{};
};

}  // namespace tripeaks
