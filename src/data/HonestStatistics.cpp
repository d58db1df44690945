/*
 * Counts random wins and losses in the preference store and keeps the lost deals as a queue in one
 * text value, one line per deal. RecordRandomLoss appends at the back, NextPending hands out the
 * front line without removing it, and Resolve counts the verdict and only then removes that line.
 * A deal handed out but never resolved is therefore handed out again. The text is read afresh on
 * every call, so nothing has to be kept in step with the store.
 */
#include "data/HonestStatistics.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "data/Utility.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {
namespace {

// Empty lines are skipped: "a\n\nb\n" gives "a" and "b", and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += lines[i];
    }
    return text;
}

// "layout|52 ids": every id 0..51 exactly once, the layout 0..3.
std::optional<HonestStatistics::PendingDeal> Parse(const std::string& line) {
    HonestStatistics::PendingDeal pending;
    pending.line = line;
    const char* p = line.data();
    const char* end = line.data() + line.size();
    // from_chars accepts a minus sign, hence the check below 0. The end is tested before the
    // character is read.
    auto [afterLayout, error] = std::from_chars(p, end, pending.layout);
    if (error != std::errc() || afterLayout == end || *afterLayout != '|' || pending.layout < 0 || pending.layout > 3)
        return std::nullopt;
    p = afterLayout + 1;
    std::array<bool, 52> seen{};
    for (int i = 0; i < 52; ++i) {
        if (i > 0) {
            if (p == end || *p != ' ') return std::nullopt;
            ++p;
        }
        int id = -1;
        auto [next, bad] = std::from_chars(p, end, id);
        // The range is tested before `seen` is indexed. 52 ids in 0..51 without a repeat are
        // necessarily a full permutation.
        if (bad != std::errc() || id < 0 || id > 51 || seen[static_cast<std::size_t>(id)]) return std::nullopt;
        seen[static_cast<std::size_t>(id)] = true;
        pending.deal[static_cast<std::size_t>(i)] = id;
        p = next;
    }
    // Text after the last id makes the whole line unreadable.
    if (p != end) return std::nullopt;
    return pending;
}

}  // namespace

int HonestStatistics::Read(std::string_view key) const { return std::max(0, store_->GetInt(key, 0)); }

// Goes through Read, so a negative stored count is raised from 0.
void HonestStatistics::Increment(std::string_view key) { store_->SetInt(key, Utility::Increment(Read(key))); }

int HonestStatistics::RandomWon() const { return Read(RANDOM_WON); }
int HonestStatistics::LostWinnable() const { return Read(LOST_WINNABLE); }
int HonestStatistics::LostUnwinnable() const { return Read(LOST_UNWINNABLE); }
int HonestStatistics::LostUndecided() const { return Read(LOST_UNDECIDED); }
int HonestStatistics::WinnableDeals() const { return Utility::Add(RandomWon(), LostWinnable()); }

void HonestStatistics::RecordRandomWin() { Increment(RANDOM_WON); }

void HonestStatistics::RecordRandomLoss(int layout, std::span<const int> deal) {
    std::string line = std::to_string(layout) + "|";
    for (std::size_t i = 0; i < deal.size(); ++i) {
        if (i > 0) line += ' ';
        line += std::to_string(deal[i]);
    }
    std::vector<std::string> lines = Lines(store_->GetString(LOST_PENDING, ""));
    lines.push_back(line);
    std::size_t from = 0;
    // A player who abandons deal after deal faster than they are decided: the oldest
    // count as undecided rather than letting the list grow without end.
    while (lines.size() - from > static_cast<std::size_t>(kMaxPending)) {
        Increment(LOST_UNDECIDED);
        ++from;
    }
    // With 32 deals stored, the new one makes 33: one is counted undecided, `from` becomes 1 and
    // the newest 32 are written back.
    store_->SetString(LOST_PENDING, Join(lines, from));
}

std::optional<HonestStatistics::PendingDeal> HonestStatistics::NextPending() {
    const std::vector<std::string> lines = Lines(store_->GetString(LOST_PENDING, ""));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::optional<PendingDeal> pending = Parse(lines[i])) {
            // Unreadable lines ahead of this deal are removed now, because Resolve accepts only
            // the front line.
            if (i > 0) store_->SetString(LOST_PENDING, Join(lines, i));
            return pending;
        }
        engine::Log::Error("HonestStatistics: a pending deal cannot be read; dropped");
    }
    // Reached with lines only when none of them could be read.
    if (!lines.empty()) store_->DeleteKey(LOST_PENDING);
    return std::nullopt;
}

void HonestStatistics::Resolve(const std::string& line, Outcome outcome) {
    const std::vector<std::string> lines = Lines(store_->GetString(LOST_PENDING, ""));
    // RecordRandomLoss may have pushed this deal out, and counted it undecided, while its search
    // ran; counting the verdict as well would count one loss twice.
    if (lines.empty() || lines.front() != line) return;
    // Outcome::Lost means that the deal could not be won, not merely that the player lost it.
    Increment(outcome == Outcome::Winnable ? LOST_WINNABLE
              : outcome == Outcome::Lost   ? LOST_UNWINNABLE
                                           : LOST_UNDECIDED);
    if (lines.size() == 1)
        store_->DeleteKey(LOST_PENDING);
    else
        store_->SetString(LOST_PENDING, Join(lines, 1));
}

// With the pending text gone, a verdict that arrives later for one of its deals finds no matching
// line and is not counted.
void HonestStatistics::Reset() {
    for (std::string_view key : {RANDOM_WON, LOST_WINNABLE, LOST_UNWINNABLE, LOST_UNDECIDED}) store_->SetInt(key, 0);
    store_->DeleteKey(LOST_PENDING);
}

}  // namespace tripeaks
