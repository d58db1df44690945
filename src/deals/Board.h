#pragma once
// The deal library: the winnable deals shipped in the streaming-assets folder "Board"
// (files "old0", "new0" .. "old3", "new3", one deal string per line, the digit being
// the layout index), and the rules by which a game is handed a winnable deal, a deal of
// the friendlier "new" set, or a freshly shuffled deal.
//
// Each file is served in line order from a stored cursor ("winboardIndex" or
// "winboardIndex_new" with the layout index appended), wrapping endlessly; a device
// without a stored cursor starts after a random line. The game always gets a deal: a
// set without usable lines falls back to the other set of the same layout, and a
// layout without any to a shuffled deal.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "deals/DealString.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetFiles;
class FileRequestQueue;
class Object;
class PrefStore;
class RoutineRunner;
}  // namespace engine

namespace tripeaks {

class Board {
public:
    static constexpr std::array<float, 4> newProbability{0.4f, 0.8f, 0.95f, 0.53f};
    static constexpr std::string_view key = "winboardIndex";
    static constexpr std::string_view newkey = "winboardIndex_new";
    // The library files in load order.
    static constexpr std::array<std::string_view, 8> kFileNames{"old0", "new0", "old1", "new1",
                                                                "old2", "new2", "old3", "new3"};

    // Cursors live in `prefs`; `randomSeed` seeds the draws (a random device by default).
    explicit Board(engine::PrefStore& prefs, std::optional<std::uint32_t> randomSeed = std::nullopt);

    // Sets IsLoaded false and starts LoadBoard on `runner`, ending with `host`.
    void Init(engine::RoutineRunner& runner, const engine::Object& host, engine::FileRequestQueue& files,
              const engine::AssetFiles& assets);
    // Requests the eight files of the streaming assets' "Board" folder one after the
    // other, waiting for each, then sets IsLoaded (also when files are missing).
    engine::Routine LoadBoard(engine::FileRequestQueue& files, const engine::AssetFiles& assets);
    // The same at once (command-line tools and tests).
    void LoadAll(const engine::AssetFiles& assets);

    // Stores the text of library file `name` ("old0".."new3"), or notes it missing
    // (nullopt). Lines that are not complete deals are skipped with one error line each.
    void LoadFile(std::string_view name, const std::optional<std::string>& text);
    // Ends loading: reports empty sets and sets IsLoaded.
    void FinishLoading();

    bool IsLoaded() const { return isLoaded_; }
    void SetIsLoaded(bool loaded) { isLoaded_ = loaded; }

    // A winnable deal for layout `stock`: from the new set with newProbability[stock],
    // else from the old set.
    Deal GetWinBoard(int stock);
    // The next deal of the new set of layout `stock`.
    Deal GetNewWinBoard(int stock);
    // A freshly shuffled deal from a random seed.
    Deal GetRandomBoard();
    // The shuffle for `seed`: from the identity, each position i = 0..51 in turn swaps
    // with a uniformly drawn position of the whole array.
    static Deal GetRandomBoard(int seed);
    // Parses a deal string (see ParseDealString); nullopt when it does not parse.
    static std::optional<std::vector<int>> String2IntBoard(std::string_view strBoard);

    // Advance the cursor of the old / new set of layout `stock`, store it and return it.
    int winOldIndex(int stock);
    int winNewIndex(int stock);

    // The usable lines of each set (read access for tools and tests).
    const std::vector<std::string>& OldLines(int stock) const { return winBoardOldStrs[stock]; }
    const std::vector<std::string>& NewLines(int stock) const { return winBoardNewStrs[stock]; }

private:
    int NextIndex(std::string_view prefix, int stock, int length);
    Deal TakeLine(bool fromNew, int stock);

    engine::PrefStore& prefs_;
    std::mt19937 random_;
    bool isLoaded_ = false;
    std::array<std::vector<std::string>, 4> winBoardOldStrs;
    std::array<std::vector<std::string>, 4> winBoardNewStrs;
};

}  // namespace tripeaks
