/*
 * Splits a deal of 52 ids over the three piles and places those piles for a fitted screen. Both
 * steps start with the tableau, since its card count fixes the split and its measured card size
 * and waste height place the other two piles.
 */
#include "rules/TableLayout.h"

#include "rules/Card.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/StandbyHeap.h"

namespace tripeaks {

void TableLayout::Deal(GameHeap& gh, StandbyHeap& sh, CompleteHeap& ch, const std::array<Card*, 52>& cards,
                       std::span<const int> deal) {
    auto card = [&](int i) { return cards[static_cast<std::size_t>(deal[static_cast<std::size_t>(i)])]; };
    const int n = gh.Count();
    for (int i = 0; i < n; ++i) gh[i] = card(i);
    gh.Init();
    // With 28 tableau cards the stock takes deal entries 28 to 50, which is 23 cards; entry 51
    // opens the waste pile.
    for (int i = 0; i <= 50 - n; ++i) sh[i] = card(n + i);
    sh.Init(51 - n);
    ch.Push(card(51));
}

engine::Vec3 TableLayout::Place(GameHeap& gh, StandbyHeap& sh, CompleteHeap& ch, const GameTableFit::Result& fit,
                                float screenWidth, bool leftHanded) {
    const engine::Vec3 laid = gh.ResetPos(fit.origin, fit.width);
    ch.ResetPos({0.0f, laid.z, 0.0f});
    // The waste pile must be placed first, because the stock is anchored to ch.Pos().
    sh.ResetPos(screenWidth, ch.Pos(), fit.stockShare, laid.x, leftHanded);
    return laid;
}

}  // namespace tripeaks
