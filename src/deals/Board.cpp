/*
 * Loads winnable deals as checked text lines and hands them out in turn, or shuffles a deal when
 * no line serves. Init starts a routine that reads the files one at a time, LoadAll reads them in
 * one go, and both pass each text to LoadFile and end with FinishLoading. GetWinBoard and
 * GetNewWinBoard go through TakeLine, which settles on a set, advances its stored cursor and
 * parses the line found there. One random generator serves the choice of set, the first cursor and
 * the shuffle seed, so the order of calls affects what a seeded Board deals.
 */
#include "deals/Board.h"

#include <limits>
#include <numeric>

#include "engine/content/AssetFiles.h"
#include "engine/content/FileRequestQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {
namespace {

bool ValidStock(int stock) { return stock >= 0 && stock < 4; }

// A uniform integer in [0, bound) from the 32-bit output of the Mersenne Twister,
// by rejection, so the same seed gives the same deal with every standard library.
std::uint32_t Below(std::mt19937& random, std::uint32_t bound) {
    // The largest multiple of bound that fits, so each remainder is equally likely. For 52 it is
    // 4294967248, and the 48 values from there up are drawn again. The bound must not be 0.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() -
                                std::numeric_limits<std::uint32_t>::max() % bound;
    for (;;) {
        const std::uint32_t value = random();
        if (value < limit) return value % bound;
    }
}

}  // namespace

Board::Board(engine::PrefStore& prefs, std::optional<std::uint32_t> randomSeed)
    : prefs_(prefs), random_(randomSeed ? *randomSeed : std::random_device{}()) {}

namespace {

// A failed read becomes nullopt, which LoadFile logs as missing; a file that was read but is empty
// stays an empty text.
std::optional<std::string> TextOf(const engine::FileResult& result) {
    if (!result.Ok()) return std::nullopt;
    return result.bytes;
}

std::string AssetName(std::string_view name) { return "Board/" + std::string(name); }

}  // namespace

void Board::Init(engine::RoutineRunner& runner, const engine::Object& host, engine::FileRequestQueue& files,
                 const engine::AssetFiles& assets) {
    isLoaded_ = false;
    runner.Start(LoadBoard(files, assets), host.Handle());
}

// The routine keeps references, not copies, across its waits, so the queue, the assets and this
// Board must outlive it.
engine::Routine Board::LoadBoard(engine::FileRequestQueue& files, const engine::AssetFiles& assets) {
    for (std::string_view name : kFileNames) {
        const engine::FileResult result = co_await files.LoadAsset(assets, AssetName(name));
        LoadFile(name, TextOf(result));
    }
    FinishLoading();
}

void Board::LoadAll(const engine::AssetFiles& assets) {
    isLoaded_ = false;
    for (std::string_view name : kFileNames) LoadFile(name, TextOf(assets.Read(AssetName(name))));
    FinishLoading();
}

void Board::LoadFile(std::string_view name, const std::optional<std::string>& text) {
    if (name.size() != 4 || name[3] < '0' || name[3] > '3') {
        engine::Log::Error("Board file name erro: " + std::string(name));
        return;
    }
    const int k = name[3] - '0';
    std::vector<std::string>& lines = name.starts_with("new") ? winBoardNewStrs[k] : winBoardOldStrs[k];
    // Cleared before the text is looked at, so a reload that finds the file missing leaves no
    // lines of the earlier load behind.
    lines.clear();
    if (!text) {
        engine::Log::Error("Board file missing: " + std::string(name));
        return;
    }
    std::string_view rest = *text;
    int lineNumber = 0;
    while (!rest.empty()) {
        // Without a newline, end is npos and substr takes the whole rest, so an unterminated last
        // line still counts. A carriage return before the newline stays in the line and is trimmed
        // as white space by the parser.
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNumber;
        if (ParseCompleteDeal(line)) {
            lines.emplace_back(line);
        } else {
            engine::Log::Error("Board line erro: " + std::string(name) + " line " + std::to_string(lineNumber));
        }
    }
}

void Board::FinishLoading() {
    for (int k = 0; k < 4; ++k) {
        const std::string digit = std::to_string(k);
        if (winBoardOldStrs[k].empty()) engine::Log::Error("Board set empty: old" + digit);
        if (winBoardNewStrs[k].empty()) engine::Log::Error("Board set empty: new" + digit);
    }
    isLoaded_ = true;
}

Deal Board::GetWinBoard(int stock) {
    // Drawn before the check, so the generator moves on even for an invalid layout. For layout 1,
    // a draw of 0.79 picks the new set and 0.81 the old one.
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
    if (!ValidStock(stock)) return TakeLine(false, stock);
    return TakeLine(r < newProbability[stock], stock);
}

Deal Board::GetNewWinBoard(int stock) { return TakeLine(true, stock); }

Deal Board::TakeLine(bool fromNew, int stock) {
    if (!ValidStock(stock)) {
        engine::Log::Error("Board layout erro: " + std::to_string(stock));
        return GetRandomBoard();
    }
    // A set without lines lends the other set of the layout; with none, shuffle.
    if (fromNew && winBoardNewStrs[stock].empty()) fromNew = false;
    if (!fromNew && winBoardOldStrs[stock].empty()) {
        if (winBoardNewStrs[stock].empty()) return GetRandomBoard();
        fromNew = true;
    }
    // Only the chosen branch runs, so the other set's cursor stays where it is.
    const std::string& line =
        fromNew ? winBoardNewStrs[stock][winNewIndex(stock)] : winBoardOldStrs[stock][winOldIndex(stock)];
    // Every stored line was checked at load.
    return *ParseCompleteDeal(line);
}

Deal Board::GetRandomBoard() {
    // Any 32-bit signed integer below the maximum.
    const int seed = std::uniform_int_distribution<int>(std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max() - 1)(random_);
    return GetRandomBoard(seed);
}

Deal Board::GetRandomBoard(int seed) {
    Deal deal;
    std::iota(deal.begin(), deal.end(), 0);
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    // Drawing from all 52 positions, rather than from those not yet visited, is part of what a
    // seed means: another range would give other deals for the same seeds.
    for (int i = 0; i < kDealSize; ++i) std::swap(deal[i], deal[Below(random, kDealSize)]);
    return deal;
}

std::optional<std::vector<int>> Board::String2IntBoard(std::string_view strBoard) {
    return ParseDealString(strBoard);
}

int Board::winOldIndex(int stock) {
    return NextIndex(key, stock, static_cast<int>(winBoardOldStrs.at(stock).size()));
}

int Board::winNewIndex(int stock) {
    return NextIndex(newkey, stock, static_cast<int>(winBoardNewStrs.at(stock).size()));
}

// Steps the cursor before use: with 10 lines, a stored 9 gives 0, a stored 25 gives 6 and a stored
// -5 also gives 6. The sum is taken as long long so that the largest int does not overflow, and an
// empty set returns 0 before the modulo and stores nothing.
int Board::NextIndex(std::string_view prefix, int stock, int length) {
    if (length <= 0) return 0;
    const std::string name = std::string(prefix) + std::to_string(stock);
    const int last = prefs_.HasKey(name) ? prefs_.GetInt(name)
                                         : static_cast<int>(Below(random_, static_cast<std::uint32_t>(length)));
    // A cursor left by a longer file of an older version still lands on a line.
    const int next = static_cast<int>((static_cast<long long>(last) + 1) % length + length) % length;
    prefs_.SetInt(name, next);
    return next;
}

}  // namespace tripeaks
