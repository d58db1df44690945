#pragma once
// Whether a saved daily game's day still lies in the months that the daily calendar
// offers: from the month before today (or the first won day's month, when earlier) to
// today's month (or the last won day's month, when later). Day numbers count whole days
// from 1 June 2017 (day 0); dates are local dates.

#include <chrono>

namespace tripeaks {

class FlowDaily {
public:
    // Month number year × 12 + month of day number `day`.
    static int MonthOfDay(int day);
    // Month number of the local date of `now`.
    static int MonthOfTime(std::chrono::system_clock::time_point now);
    // `day`: the saved game's day; `wonDays`: the record's count; `first`, `late`: the
    // smallest and largest day ever won.
    static bool DayOffered(int day, int wonDays, int first, int late, std::chrono::system_clock::time_point now);
};

}  // namespace tripeaks
