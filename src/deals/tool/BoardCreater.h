#pragma once
// The solvable-deal search hosted in the frame loop: it runs in bursts of `movesSpeed`
// steps and waits WaitSeconds between bursts so the frame loop goes on. The search
// itself is a DealSearch; one search at a time runs on one BoardCreater.

#include <cstdint>
#include <functional>
#include <optional>

#include "deals/DealString.h"
#include "deals/tool/BoardInfo.h"
#include "deals/tool/DealSearch.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class RoutineRunner;
}  // namespace engine

namespace tripeaks::Pelorin::Tool {

class BoardCreater {
public:
    // Receives the winning line, or nothing when the search found none.
    using End = std::function<void(std::optional<BoardInfo>)>;

    // The pause between bursts, in seconds.
    static constexpr float WaitSeconds = 0.1f;

    BoardCreater() = default;
    ~BoardCreater();
    BoardCreater(const BoardCreater&) = delete;
    BoardCreater& operator=(const BoardCreater&) = delete;

    // Lays out a deal for a new search (a search still waiting for its next burst is
    // abandoned without calling its end).
    void Init(const Deal& board, int layoutIndex, int speed, std::int64_t max);
    // Runs the search from alternative `step`; pauses are scheduled on `runner` and end
    // with `momo`. `end` is called exactly once, possibly before this returns.
    void Action(engine::RoutineRunner& runner, const engine::Object& momo, int step, End end);
    // Waits WaitSeconds, then calls Action with the same arguments.
    engine::Routine Wait(engine::RoutineRunner& runner, const engine::Object& momo, int step, End end);

    DealSearch& Search() { return search_; }
    const DealSearch& Search() const { return search_; }

private:
    DealSearch search_;
    engine::RoutineHandle waiting_;
};

}  // namespace tripeaks::Pelorin::Tool
