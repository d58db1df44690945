#pragma once
// The tableau of the current game: which card was dealt to each position, which
// tableau cards lie face up and may be played, and how playing a card uncovers the
// cards beneath it (and undoing the play covers them again).
//
// The layout in use is read anew at every call from the layout source (the stored
// layout index of the current game), so it must not change while a game is played.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "rules/HeapLayout.h"

namespace tripeaks {

class Card;
class CompleteHeap;

class GameHeap {
public:
    // Gives the layout index (0..3) of the current game.
    using LayoutSource = std::function<int()>;

    // A tableau that tests waste-pile membership against `ch` (which must outlive it)
    // and takes its layout from `currentLayout`.
    GameHeap(const CompleteHeap& ch, LayoutSource currentLayout);
    ~GameHeap();
    GameHeap(const GameHeap&) = delete;
    GameHeap& operator=(const GameHeap&) = delete;

    // The card dealt to position i (0..31); null before the deal. A played card keeps
    // its entry until Clear.
    Card*& operator[](int i);
    Card* operator[](int i) const;

    // Number of positions of the current layout.
    int Count() const;
    // The table position of tableau position `id` in the current layout.
    engine::Vec3 Pos(int id) const;
    // The current layout (layout index out of range: logged, Tripeaks is used).
    const HeapLayout& currentHeap() const;
    // Layout k (0..3) whether current or not.
    const HeapLayout& Layout(int k) const { return *layouts.at(k); }

    // The first position holding `c`, or -1 (stock cards, and waste cards drawn from
    // the stock). Played tableau cards are still found.
    int GetIndex(const Card* c) const;

    // After the deal has been written: turns the uncovered cards face up and lists them
    // in canMove, highest position first.
    void Init();
    // The card at `index` has just gone onto the waste pile: it leaves canMove, and
    // every card it uncovers turns face up and is appended to canMove and `changeList`.
    void Pop(int index, std::vector<Card*>& changeList);
    // The card at `index` has just come back from the waste pile: it is appended to
    // canMove, and the cards it covers again turn face down, leave canMove and are
    // appended to `changeList`.
    void Push(int index, std::vector<Card*>& changeList);
    // Empties every position and canMove.
    void Clear();
    // Puts the tableau's origin at `o` and lays the current layout out for a tableau
    // `width` wide; returns (card width, card height, y of the waste pile).
    engine::Vec3 ResetPos(engine::Vec2 o, float width);
    // Places every tableau card not on the waste pile at once, in ascending position
    // order (covering cards drawn last), and refreshes its picture. Nothing before the
    // first deal.
    void ResetCardPos();

    // The face-up cards still on the tableau, in the order they became free.
    const std::vector<Card*>& CanMove() const { return canMove; }
    // The tableau's origin (set by ResetPos); the card flight rises from its height.
    engine::Vec3 Position() const { return position; }

private:
    HeapLayout& Current() const;
    bool OnWaste(const Card* c) const;
    static void Remove(std::vector<Card*>& list, const Card* c);

    const CompleteHeap& ch;
    LayoutSource layoutSource;
    std::array<std::unique_ptr<HeapLayout>, HeapLayout::kLayoutCount> layouts;
    std::array<Card*, HeapLayout::kMaxCount> heap{};
    std::vector<Card*> canMove;
    engine::Vec3 position{};
};

}  // namespace tripeaks
