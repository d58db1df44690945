/*
 * Drives one BoardCreater either for a single deal or for a batch that fills the four lists. A
 * batch alternates between two steps: Run() shuffles a deal if a list is short, and Run(board,
 * index) searches it on one open layout, then continues with the next layout from the search's
 * callback. Both steps go through Drive, which turns these callbacks into a loop. Awake has to
 * come first, since it creates the BoardCreater the other operations use.
 */
#include "deals/tool/BoardTool.h"

#include <fstream>
#include <random>
#include <sstream>

#include "deals/Board.h"
#include "deals/DealString.h"
#include "engine/core/Log.h"

namespace tripeaks::Pelorin::Tool {
namespace {

constexpr const char* kExampleDeal =
    "6 11 28 22 27 20 33 8 2 5 4 24 30 38 41 10 50 34 45 47 44 12 14 19 25 36 0 42 35 17 3 15 39 46 7 16 "
    "9 48 40 31 29 21 49 32 26 13 1 51 23 18 37 43";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so it is refused; an unset asset path thus
    // leaves dataPath unchanged.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

BoardTool::BoardTool(engine::RoutineRunner& runner, std::string dataPath, std::string projectAssetPath)
    : dataPath(std::move(dataPath)), runner_(runner), projectAssetPath_(std::move(projectAssetPath)) {}

void BoardTool::Awake() {
    dataPath = ReplaceAll(dataPath, projectAssetPath_, "Assets");
    if (!dataPath.empty() && std::filesystem::exists(dataPath)) {
        std::ifstream in(dataPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Text that cannot be read leaves the current lists untouched.
        if (auto infos = BoardInfos::FromJson(text.str())) boardInfos = std::move(*infos);
    }
    bc = std::make_unique<BoardCreater>();
    Solve(*ParseCompleteDeal(kExampleDeal), layer);
}

void BoardTool::Solve(const Deal& board, int layout) {
    if (layout < 0 || layout > 3) {
        engine::Log::Error("BoardTool layout erro: " + std::to_string(layout));
        return;
    }
    // Init abandons a search still waiting between bursts, so a new single-deal request replaces
    // the previous one and the old callback is not called.
    bc->Init(board, layout, stepSpeed, stepMax);
    bc->Action(runner_, *this, 0, [this](std::optional<BoardInfo> info) {
        if (info) {
            temp = info->board;
            engine::Log::Info(info->ShowStep());
        } else {
            engine::Log::Info("?");
        }
    });
}

void BoardTool::RunNewGame() {
    const BoardInfo* info = GetBoardInfo(layer, index);
    if (info == nullptr) {
        engine::Log::Error("BoardTool index erro: " + std::to_string(index));
        return;
    }
    Solve(info->board, layer);
}

void BoardTool::KeyDown(char key) {
    if (key != 'd' && key != 'D') return;
    if (running_) {
        engine::Log::Info("BoardTool: a batch is running; D is ignored until it has ended");
        return;
    }
    RunNewGame();
}

bool BoardTool::Save() const {
    std::ofstream out(dataPath, std::ios::binary | std::ios::trunc);
    out << boardInfos.ToJson();
    // Closing flushes the buffered text, so the test below also catches errors that appear only at
    // the final write.
    out.close();
    if (!out) {
        engine::Log::Error("BoardInfos could not be written to " + dataPath);
        return false;
    }
    engine::Log::Info("BoardInfos written to " + dataPath);
    return true;
}

// Each pass looks at the lists afresh and starts a deal at layout 0 if one of them is short. The
// batch ends, and running_ drops, only when all four have reached targetCount.
void BoardTool::Run() {
    Drive([this] {
        for (int k = 0; k < 4; ++k) {
            if (static_cast<int>(boardInfos.List(k)->size()) < targetCount) {
                running_ = true;
                // One engine-wide random source is not ours to reach; each tool run
                // shuffles from its own.
                static_assert(sizeof(int) == 4);
                Run(Board::GetRandomBoard(static_cast<int>(std::random_device{}())), 0);
                return;
            }
        }
        running_ = false;
    });
}

// Searches one layout per call. With layouts 0 and 2 full, index 0 searches layout 1, its callback
// continues at 2, which is skipped, and layout 3 is searched; the call with index 4 finds nothing
// left and goes on to a new deal.
void BoardTool::Run(const Deal& board, int index) {
    Drive([this, board, index] {
        for (int i = index; i < 4; ++i) {
            if (static_cast<int>(boardInfos.List(i)->size()) >= targetCount) continue;
            running_ = true;
            bc->Init(board, i, stepSpeed, stepMax);
            bc->Action(runner_, *this, 0, [this, board, i](std::optional<BoardInfo> info) {
                if (info && info->layout >= 0 && info->layout < 4) boardInfos.List(info->layout)->push_back(*info);
                Run(board, i + 1);
            });
            return;
        }
        Run();
    });
}

void BoardTool::Drive(std::function<void()> next) {
    // A search that ends within its first burst calls back before Action returns; run
    // the continuation from this loop instead of nesting one deal inside the last.
    if (driving_) {
        // One slot is enough, because each step starts at most one search and so queues at most
        // one continuation.
        queued_ = std::move(next);
        return;
    }
    driving_ = true;
    next();
    while (queued_) {
        auto call = std::move(queued_);
        // A moved-from std::function has an unspecified state, so the slot is emptied explicitly
        // before the call may fill it again.
        queued_ = nullptr;
        call();
    }
    // Reached when the batch has ended or a search has paused; in the second case its later
    // callback enters Drive afresh and starts a new loop.
    driving_ = false;
}

const BoardInfo* BoardTool::GetBoardInfo(int layout, int index) const {
    const auto* list = boardInfos.List(layout);
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[index];
}

void BoardTool::DeleteRepeat() {
    for (int k = 0; k < 4; ++k) DeleteRepeat(*boardInfos.List(k));
}

void BoardTool::DeleteRepeat(std::vector<BoardInfo>& boards) {
    // Erasing moves the next entry into slot i, so i advances only when the entry stays. The
    // earliest copy of each deal survives and the order is kept.
    for (std::size_t i = 1; i < boards.size();) {
        bool repeated = false;
        for (std::size_t j = 0; j < i && !repeated; ++j) repeated = Same(boards[i].board, boards[j].board);
        if (repeated) {
            boards.erase(boards.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// The comparison is one-sided: {1, 2} is the Same as {1, 2, 3}, but not the other way round. Full
// deals have equal length, so for them it is plain equality.
bool BoardTool::Same(std::span<const int> b0, std::span<const int> b1) {
    if (b1.size() < b0.size()) return false;
    for (std::size_t i = 0; i < b0.size(); ++i)
        if (b0[i] != b1[i]) return false;
    return true;
}

std::optional<std::vector<int>> BoardTool::String2IntBoard(std::string_view strBoard) {
    return ParseDealString(strBoard);
}

}  // namespace tripeaks::Pelorin::Tool
