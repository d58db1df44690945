#pragma once
// Developer component that fills a BoardInfos collection with proven deals inside the
// running game: it shuffles a deal, runs the hosted search (BoardCreater) on each layout
// whose list is not yet full, keeps the deal for every layout it wins, and goes on
// until every list holds `targetCount` deals. At creation it solves the example deal;
// the D key solves deal `index` of layout `layer` again. Results go to the developer
// log. No player screen reaches it (`tripeaks --board-tool`).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "deals/DealString.h"
#include "deals/tool/BoardCreater.h"
#include "deals/tool/BoardInfos.h"
#include "engine/scene/Component.h"

namespace engine {
class RoutineRunner;
}

namespace tripeaks::Pelorin::Tool {

class BoardTool : public engine::Component {
public:
    int stepSpeed = 5000;
    std::int64_t stepMax = 50000000;
    int targetCount = 2000;
    std::string dataPath;  // BoardInfos JSON to start from (read at Awake when it exists)
    BoardInfos boardInfos;
    int layer = 0;  // layout of the single-deal operations
    int index = 0;  // deal of the single-deal operations
    std::optional<Deal> temp;  // deal of the last successful single-deal search

    // `runner` schedules the search's pauses; `dataPath` is read at Awake (the
    // component's Awake runs when it is added); `projectAssetPath` is the absolute asset
    // folder written as "Assets" in `dataPath`.
    explicit BoardTool(engine::RoutineRunner& runner, std::string dataPath = {}, std::string projectAssetPath = {});

    void Awake() override;

    // Keeps searching shuffled deals while any list is short of targetCount.
    void Run();
    // Tries `board` on layouts `index`..3 whose lists are short, then the next deal.
    void Run(const Deal& board, int index);
    // Solves deal `index` of layout `layer` again and logs the result.
    void RunNewGame();
    // Called by the host when a key goes down; 'd' or 'D' runs RunNewGame, except while
    // a batch runs (the two would share one search), when it is logged and ignored.
    void KeyDown(char key);
    // Writes the lists to `dataPath`; false (logged) when the file could not be written.
    bool Save() const;
    // Entry `index` of the list of `layout`; nothing outside the lists.
    const BoardInfo* GetBoardInfo(int layout, int index) const;

    // Removes later duplicates from every list.
    void DeleteRepeat();
    // Removes from `boards` every entry whose deal is the Same as an earlier one.
    static void DeleteRepeat(std::vector<BoardInfo>& boards);
    // True when the first b0.size() elements of both are equal in order.
    static bool Same(std::span<const int> b0, std::span<const int> b1);
    // As Board::String2IntBoard.
    static std::optional<std::vector<int>> String2IntBoard(std::string_view strBoard);

    // Whether a batch (Run) is going on.
    bool Running() const { return running_; }

private:
    void Solve(const Deal& board, int layout);
    void Drive(std::function<void()> next);

    engine::RoutineRunner& runner_;
    std::string projectAssetPath_;
    std::unique_ptr<BoardCreater> bc;
    bool running_ = false;
    bool driving_ = false;
    std::function<void()> queued_;
};

}  // namespace tripeaks::Pelorin::Tool
