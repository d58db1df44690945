/*
 * Runs a DealSearch in bursts: Action performs one burst and either reports through end or starts
 * Wait, which sleeps and calls Action again from the paused step. waiting_ holds that pending
 * routine, so that Init and the destructor can stop it.
 */
#include "deals/tool/BoardCreater.h"

#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"

namespace tripeaks::Pelorin::Tool {

BoardCreater::~BoardCreater() { waiting_.Stop(); }

void BoardCreater::Init(const Deal& board, int layoutIndex, int speed, std::int64_t max) {
    // A pending burst would otherwise resume on the new deal.
    waiting_.Stop();
    search_.Init(board, layoutIndex, speed, max);
}

void BoardCreater::Action(engine::RoutineRunner& runner, const engine::Object& momo, int step, End end) {
    switch (search_.Action(step)) {
        case SearchResult::Paused:
            // Ownership of end passes to the waiting routine, which hands it on to the next burst.
            waiting_ = runner.Start(Wait(runner, momo, search_.PausedStep(), std::move(end)), momo.Handle());
            break;
        case SearchResult::Won:
            end(search_.Result());
            break;
        case SearchResult::Failed:
            end(std::nullopt);
            break;
    }
}

engine::Routine BoardCreater::Wait(engine::RoutineRunner& runner, const engine::Object& momo, int step, End end) {
    co_await engine::WaitSeconds{WaitSeconds};
    Action(runner, momo, step, std::move(end));
}

}  // namespace tripeaks::Pelorin::Tool
