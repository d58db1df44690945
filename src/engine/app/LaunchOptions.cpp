/*
 * Turns the command line into a LaunchOptions, or into one line of error text. A single pass over
 * the arguments fills the engine's own fields and collects the game-level options, as name and
 * value pairs, in `extra`, where Extra and HasFlag look them up. Checks that involve two options
 * or the file system wait until the pass is over, so the order of the arguments does not matter to
 * them. The first problem found ends the parse.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <system_error>
#include <set>

namespace engine {
namespace {

// Accepts only text that is a number from its first character to its last: from_chars skips no
// spaces and takes no plus sign, so " 5", "+5", "5a" and "" all fail. A number too large for long
// long comes back as an error code, not as a wrapped value. `out` may have been written even when
// the result is false, so callers use it only after true.
bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && out >= low && out <= high;
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "64x64x64" leaves "64x64" for the
// height and fails. Both sides are parsed before either result is stored, so a bad height leaves
// the width untouched too.
bool ParseSize(const std::string& text, int& width, int& height) {
    std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!ParseInt(text.substr(0, x), 64, 16384, w) || !ParseInt(text.substr(x + 1), 64, 16384, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Game-level options: name -> takes a value.
const std::set<std::string>& ExtraWithValue() {
    // A name belongs either here or in ExtraFlags. The parser asks this set first and takes the
    // following argument as the value, so a name in both would never be treated as a flag.
    static const std::set<std::string> names{"--layout-test", "--board-viewer", "--geo-url", "--ads", "--gallery-set",
                                             "--consent", "--celebration", "--export", "--import"};
    return names;
}
const std::set<std::string>& ExtraFlags() {
    static const std::set<std::string> names{"--gallery", "--board-tool", "--analytics-debug", "--frame-stats",
                                             "--winnable-stats"};
    return names;
}
// Game-level options whose value is one of a few words.
const std::map<std::string, std::set<std::string>>& ExtraChoices() {
    // Consulted only for names that are also in ExtraWithValue; an entry for another name would
    // have no effect.
    static const std::map<std::string, std::set<std::string>> choices{{"--ads", {"none", "simulate"}},
                                                                      {"--consent", {"yes", "no"}}};
    return choices;
}

}  // namespace

std::optional<std::string> LaunchOptions::Extra(const std::string& name) const {
    // The first match wins, so of a repeated game-level option the earliest value counts. For the
    // engine's own options, such as --size, a later one overwrites the earlier.
    for (const auto& [key, value] : extra) {
        if (key == name) return value;
    }
    return std::nullopt;
}

// A flag is stored with an empty value, so presence is what counts, not the text. An option given
// with a value also answers true.
bool LaunchOptions::HasFlag(const std::string& name) const { return Extra(name).has_value(); }

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Refers to the element and not to the index, so it still names the option after `value`
        // has moved `i` on, and the error messages below rely on that.
        const std::string& arg = args[i];
        // Takes the next argument as it stands, even an empty one or one starting with dashes, and
        // moves `i` past it so that the loop does not read it as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "Option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a malformed option later in the line still fails the
            // whole parse.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, options.width, options.height)) {
                error = "Option --size needs WIDTHxHEIGHT, for example 1080x1920, not \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            // The upper limit also keeps the cast to int below from overflowing.
            if (!ParseInt(text, 0, 100000000, number)) {
                error = "Option --frames needs a whole number of frames, not \"" + text + "\"";
                return std::nullopt;
            }
            options.frames = static_cast<int>(number);
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            // The range is that of a 32-bit unsigned number, which is why it is parsed as long
            // long and narrowed afterwards.
            if (!ParseInt(text, 0, 4294967295LL, number)) {
                error = "Option --seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
                return std::nullopt;
            }
            options.seed = static_cast<unsigned>(number);
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(options.script)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(options.lang)) return std::nullopt;
            // Kept apart from the text because `--lang ""` leaves `lang` as empty as no option at
            // all.
            options.langGiven = true;
        } else if (ExtraWithValue().contains(arg)) {
            if (!value(text)) return std::nullopt;
            if (auto choice = ExtraChoices().find(arg); choice != ExtraChoices().end() && !choice->second.contains(text)) {
                std::string words;
                // The words come in the set's sorted order: a wrong --ads value reads "takes none
                // or simulate", a wrong --consent value "takes no or yes".
                for (const std::string& word : choice->second) words += (words.empty() ? "" : " or ") + word;
                error = "Option " + arg + " takes " + words + ", not \"" + text + "\"";
                return std::nullopt;
            }
            options.extra.emplace_back(arg, text);
        } else if (ExtraFlags().contains(arg)) {
            options.extra.emplace_back(arg, "");
        } else {
            error = "Unknown option \"" + arg + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Options that parse but cannot be used as given.
    if (options.frames && !options.headless) {
        // Tests whether the option was given, not its number: `--frames 0` without --headless is
        // refused as well.
        error = "Option --frames needs --headless (a window runs until it is closed)";
        return std::nullopt;
    }
    if (!options.assetsDir.empty()) {
        // With an error code, is_directory returns false instead of throwing when the path cannot
        // be examined, so a missing folder ends in the message below.
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::path(options.assetsDir) / "Bundle", ec)) {
            error = "Option --assets needs the game's assets folder (one holding Bundle/), not \"" +
                    options.assetsDir + "\"";
            return std::nullopt;
        }
    }
    return options;
}

std::string LaunchOptionsHelp() {
    // Adjacent literals join into one string. The limits and defaults in it are typed by hand, so
    // a change to the ranges in ParseLaunchOptions, the option sets or the defaults in
    // LaunchOptions has to be repeated here.
    return "Usage: tripeaks [options]\n"
           "A malformed or unusable option prints one line and exits with status 2.\n"
           "  --size WxH          window or screen size in pixels, each side 64..16384 (default 540x960)\n"
           "  --data-dir DIR      folder for the player's data (default: the per-user folder)\n"
           "  --assets DIR        the game's assets folder, holding Bundle/ (default: assets beside the program)\n"
           "  --headless          run without a window, at a fixed step of 1/60 s\n"
           "  --frames N          with --headless only: run N frames (0..100000000), then exit\n"
           "  --script FILE       run the commands in FILE against the game\n"
           "  --screenshot FILE   save the last frame as a PNG\n"
           "  --autoplay          play the current game to its end, then report\n"
           "  --lang CODE         device language of the game's list, for example en, de, ar or zh-TW\n"
           "  --seed N            seed of the random sources, 0..4294967295\n"
           "  --layout-test K     developer view: a fixed deal on layout K (0..3)\n"
           "  --gallery           developer view: every background, card back and face set\n"
           "  --gallery-set N     developer view: face set N at full and half size\n"
           "  --board-tool        developer view: the deal generator\n"
           "  --board-viewer FILE developer view: the winning lines of a deal file\n"
           "  --geo-url URL       region look-up address, http:// or https:// (default: none)\n"
           "  --ads MODE          ads on the desktop: none (default) or simulate (marked placeholders)\n"
           "  --consent ANSWER    answer the usage-statistics question: yes or no\n"
           "  --analytics-debug   echo every analytics event to the log\n"
           "  --celebration N     developer view: win celebration N (0..27) on the first table;\n"
           "                      spider: the walking-cards figure walks across it\n"
           "  --frame-stats       print each frame phase's median, 95th percentile and maximum at exit\n"
           "  --winnable-stats    log at exit the times from each move to the still-winnable answer\n"
           "  --export FILE       write the player's progress to FILE (JSON) and exit\n"
           "  --import FILE       check FILE and replace the progress with it (a backup is kept)\n"
           "  --version           print the version\n"
           "  --help              print this list\n";
}

}  // namespace engine
