#pragma once
// Small deal builders shared by the deal tests.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <numeric>
#include <vector>

#include "deals/DealString.h"

namespace tripeaks::testdeals {

// The example deal the generator solves at start-up.
inline constexpr const char* kExample =
    "6 11 28 22 27 20 33 8 2 5 4 24 30 38 41 10 50 34 45 47 44 12 14 19 25 36 0 42 35 17 3 15 39 46 7 16 "
    "9 48 40 31 29 21 49 32 26 13 1 51 23 18 37 43";

// A complete deal with the given ids at the given deal indices; every other index gets
// the remaining ids in ascending order.
inline Deal MakeDeal(std::initializer_list<std::pair<int, int>> placed) {
    Deal deal;
    deal.fill(-1);
    std::vector<bool> used(kDealSize, false);
    for (auto [index, id] : placed) {
        deal[index] = id;
        used[id] = true;
    }
    int next = 0;
    for (int& slot : deal) {
        if (slot >= 0) continue;
        while (used[next]) ++next;
        slot = next;
        used[next] = true;
    }
    return deal;
}

// A Flowers deal that cannot be played at all: the four open cards, the 19 stock cards
// and the waste card are the 24 cards of ranks Ace, 3, 5, 7, 9 and Jack, none of which
// follow each other; the covered positions hold everything else.
inline Deal DeadFlowersDeal() {
    std::vector<int> even, rest;
    for (int id = 0; id < kDealSize; ++id) (id % 13 % 2 == 0 && id % 13 != 12 ? even : rest).push_back(id);
    Deal deal;
    for (int i = 0; i < 28; ++i) deal[i] = rest[i];
    for (int i = 0; i < 24; ++i) deal[28 + i] = even[i];
    return deal;
}

}  // namespace tripeaks::testdeals
