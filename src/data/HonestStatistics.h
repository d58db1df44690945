#pragma once
// How many of the player's random deals could have been won. A shuffled deal may be
// unwinnable, so the plain win rate of random games says little; this keeps beside it
// the random games won (every won deal was winnable) and, for the random games lost,
// whether their deal was winnable at the deal. A lost game's deal is kept in the store
// until a search has decided it in the background (PositionJudge), so a decision
// interrupted by the end of the program is made at the next start.
//
// Counts are stored under keys of our own, read as 0 when missing or negative (like
// every statistics key); all writes of one event happen in the same frame.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace tripeaks {

class HonestStatistics {
public:
    static constexpr std::string_view RANDOM_WON = "HONEST_RANDOM_WON";
    static constexpr std::string_view LOST_WINNABLE = "HONEST_LOST_WINNABLE";
    static constexpr std::string_view LOST_UNWINNABLE = "HONEST_LOST_UNWINNABLE";
    static constexpr std::string_view LOST_UNDECIDED = "HONEST_LOST_UNDECIDED";
    // Lost deals still to decide: one line each, "layout|id id .. id" (52 ids).
    static constexpr std::string_view LOST_PENDING = "HONEST_LOST_PENDING";
    // At most this many lost deals wait; older ones then count as undecided.
    static constexpr int kMaxPending = 32;

    enum class Outcome { Winnable, Lost, Undecided };

    struct PendingDeal {
        int layout = 0;
        std::array<int, 52> deal{};
        std::string line;  // as stored
    };

    // `store` must outlive this.
    explicit HonestStatistics(engine::PrefStore& store) : store_(&store) {}

    int RandomWon() const;
    int LostWinnable() const;
    int LostUnwinnable() const;
    int LostUndecided() const;
    // Random deals known winnable: the ones won and the lost ones decided winnable.
    int WinnableDeals() const;

    // A random game won.
    void RecordRandomWin();
    // A random game lost: its deal waits to be decided.
    void RecordRandomLoss(int layout, std::span<const int> deal);
    // The oldest deal still to decide. A line that cannot be read (a damaged store) is
    // dropped with a log line and the next one is given.
    std::optional<PendingDeal> NextPending();
    // Counts the verdict of the pending deal stored as `line` and forgets it; nothing
    // happens when that line is no longer the oldest pending one.
    void Resolve(const std::string& line, Outcome outcome);
    // Sets every count to 0 and forgets the pending deals.
    void Reset();

private:
    int Read(std::string_view key) const;
    void Increment(std::string_view key);

    engine::PrefStore* store_;
};

}  // namespace tripeaks
