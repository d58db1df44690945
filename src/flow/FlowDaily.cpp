/*
 * Decides whether a day is offered by comparing single month numbers, so that a range across the
 * end of a year needs only integer comparisons.
 */
#include "flow/FlowDaily.h"

#include <algorithm>
#include <ctime>

namespace tripeaks {

namespace {
constexpr std::chrono::year_month_day kStartDay{std::chrono::year{2017}, std::chrono::June, std::chrono::day{1}};

int MonthNumber(const std::chrono::year_month_day& date) {
    return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
}
}  // namespace

int FlowDaily::MonthOfDay(int day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{kStartDay} + std::chrono::days{day}};
    return MonthNumber(date);
}

int FlowDaily::MonthOfTime(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return (local.tm_year + 1900) * 12 + local.tm_mon + 1;
}

bool FlowDaily::DayOffered(int day, int wonDays, int first, int late, std::chrono::system_clock::time_point now) {
    const int today = MonthOfTime(now);
    // The first day of the month before today lies in the month before.
    const int lastMonth = today - 1;
    int start = lastMonth;
    int end = today;
    // With no won day, first and late are ignored; otherwise they can only widen the range, never
    // narrow it.
    if (wonDays > 0) {
        end = std::max(MonthOfDay(late), today);
        start = std::min(lastMonth, MonthOfDay(first));
    }
    const int month = MonthOfDay(day);
    return month >= start && month <= end;
}

}  // namespace tripeaks
