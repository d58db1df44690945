#pragma once
// Shared text helpers: the stored date string, strict integer and line parsing, URL
// escaping and the support mail link.

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tripeaks {

class Utility {
public:
    using Clock = std::chrono::system_clock;
    // Opens a link with the platform (browser, mail composer); true when it did.
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The local date-time of `time` as "year month day hour minute second", decimal,
    // no leading zeros, single spaces (sub-second parts are dropped).
    static std::string DateTime2Str(Clock::time_point time);
    // Reads a date string back: the first six space-separated pieces must be integers
    // forming a valid local date-time in the years 1900 to 2200; further pieces are
    // ignored. Empty when not.
    static std::optional<Clock::time_point> TryStr2DateTime(std::string_view text);
    // As TryStr2DateTime, but a bad text logs an error and gives `fallback` (the
    // caller passes the current time).
    static Clock::time_point Str2DateTime(std::string_view text, Clock::time_point fallback);

    // The pieces of `text` between `separator`s, empty pieces kept ("" gives one).
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // A decimal int covering the whole piece (optional minus sign, no spaces).
    static std::optional<int> ParseInt(std::string_view text);
    // Ints one per line (line feeds), no trailing line feed; empty when a line is not
    // an int or the text is empty.
    static std::optional<std::vector<int>> ParseIntLines(std::string_view text);
    // The ints one per line, without a trailing line feed.
    static std::string JoinIntLines(const std::vector<int>& values);
    // `value` + 1, kept at the int maximum: a stored counter may hold anything.
    static int Increment(int value);
    // `value` + `amount` kept inside the int range (a score or coin count that grows).
    static int Add(int value, int amount);
    // Whether `ids` is a deal: every card id 0..51 exactly once.
    static bool IsCompleteDeck(std::span<const int> ids);

    // Percent-encodes every byte but letters, digits and "-_.~" (a space becomes "%20",
    // never "+"), so the text can stand in any part of a link.
    static std::string EscapeURL(std::string_view text);
    // "mailto:{0}?subject={1}&body={2}" with every field escaped (the address keeps its
    // "@"), so no field can add headers or parameters to the link.
    static std::string MailLink(std::string_view email, std::string_view subject, std::string_view body);
    // Opens the mail composer through `open` with MailLink(...); logs an error when the
    // platform could not open it. Returns whether it opened.
    static bool EmailTo(std::string_view email, std::string_view subject, std::string_view body,
                        const UrlOpener& open);
};

}  // namespace tripeaks
