// The honest statistics' own keys: wins and lost deals counted, the lost deals kept
// until decided (oldest first, damaged lines dropped, a bounded list), and the reset.

#include "data/HonestStatistics.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/prefs/PrefStore.h"
#include "LogCapture.h"

namespace tripeaks {
namespace {

// Rotates the ids 0 to 51, so each occurs exactly once: Deal(5) begins 5, 6, 7 and ends 3, 4.
// Shifts below 52 give different deals, which lets a test tell them apart. A negative shift could
// give negative ids, because % keeps the sign.
std::array<int, 52> Deal(int shift) {
    std::array<int, 52> deal;
    for (int i = 0; i < 52; ++i) deal[static_cast<std::size_t>(i)] = (i + shift) % 52;
    return deal;
}

TEST(HonestStatistics, LostDealsWaitOldestFirstAndAreCountedOnce) {
    engine::PrefStore store;
    HonestStatistics honest(store);
    EXPECT_EQ(honest.NextPending(), std::nullopt);
    honest.RecordRandomLoss(2, Deal(0));
    honest.RecordRandomLoss(3, Deal(5));
    honest.RecordRandomWin();

    auto first = honest.NextPending();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->layout, 2);
    EXPECT_EQ(first->deal, Deal(0));
    honest.Resolve(first->line, HonestStatistics::Outcome::Winnable);
    honest.Resolve(first->line, HonestStatistics::Outcome::Winnable);  // no longer pending: nothing
    auto second = honest.NextPending();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->layout, 3);
    EXPECT_EQ(second->deal, Deal(5));
    honest.Resolve(second->line, HonestStatistics::Outcome::Lost);
    EXPECT_EQ(honest.NextPending(), std::nullopt);
    // Deciding the last waiting deal must remove the key itself, not leave an empty text behind.
    EXPECT_FALSE(store.HasKey(HonestStatistics::LOST_PENDING));

    EXPECT_EQ(honest.RandomWon(), 1);
    EXPECT_EQ(honest.LostWinnable(), 1);
    EXPECT_EQ(honest.LostUnwinnable(), 1);
    // One win plus one lost but winnable deal make 2; the unwinnable one stays out of the sum.
    EXPECT_EQ(honest.WinnableDeals(), 2);
    honest.Reset();
    EXPECT_EQ(honest.RandomWon() + honest.LostWinnable() + honest.LostUnwinnable() + honest.WinnableDeals(), 0);
}

TEST(HonestStatistics, DamagedStoredValuesAreReadSafely) {
    engine::PrefStore store;
    HonestStatistics honest(store);
    store.SetInt(HonestStatistics::RANDOM_WON, -4);
    store.SetInt(HonestStatistics::LOST_WINNABLE, 2147483647);
    EXPECT_EQ(honest.RandomWon(), 0);
    EXPECT_EQ(honest.WinnableDeals(), 2147483647);  // saturates, never wraps
    honest.RecordRandomLoss(1, Deal(9));
    const std::string good = store.GetString(HonestStatistics::LOST_PENDING);
    // Cutting two characters off the good line removes its "1|". The lines fail in turn on a
    // layout that is no number, layout 4, too few ids, a negative layout and a 53rd id.
    const std::string bad[] = {"x|1 2", "4|" + good.substr(2), "1|0 1 2", "-1|" + good.substr(2), good + " 3"};
    std::string text;
    for (const std::string& line : bad) text += line + "\n";
    // Deal(9) ends in " 8". Taking size - 4 characters from position 2 leaves those two characters
    // off, and the added " 0" repeats an id while the count stays 52.
    text += "1|" + good.substr(2, good.size() - 4) + " 0";  // an id twice
    text += "\n" + good;
    store.SetString(HonestStatistics::LOST_PENDING, text);
    testsupport::LogCapture log;
    auto next = honest.NextPending();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->line, good);
    EXPECT_EQ(next->deal, Deal(9));
    // Five lines from the array and the one with the repeated id make six.
    EXPECT_EQ(log.CountError("HonestStatistics: a pending deal cannot be read; dropped"), 6);
    // Looking for the next deal also writes the cleaned list back, so the damaged lines are not
    // reported again.
    EXPECT_EQ(store.GetString(HonestStatistics::LOST_PENDING), good);
}

TEST(HonestStatistics, AtMostSoManyDealsWaitTheOldestCountAsUndecided) {
    engine::PrefStore store;
    HonestStatistics honest(store);
    // Three more than the limit push out the deals with shifts 0, 1 and 2. They count as
    // undecided, and Deal(3) becomes the oldest one waiting.
    for (int i = 0; i < HonestStatistics::kMaxPending + 3; ++i) honest.RecordRandomLoss(0, Deal(i));
    EXPECT_EQ(honest.LostUndecided(), 3);
    auto next = honest.NextPending();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->deal, Deal(3));
}

}  // namespace
}  // namespace tripeaks
