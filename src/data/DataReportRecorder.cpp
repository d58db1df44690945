/*
 * Each kind of report has its own list, so order is kept within a kind but not between strategies
 * and win counts; repeats stay.
 */
#include "data/DataReportRecorder.h"

#include "engine/core/Log.h"

namespace tripeaks {

void DataReportRecorder::ExperimentLayoutStategy(std::string_view strategy) {
    strategies_.emplace_back(strategy);
    engine::Log::Info("Report experiment_layout_stategy_" + std::string(strategy));
}

void DataReportRecorder::ReportWinMilestone(int realWinCount) {
    winCounts_.push_back(realWinCount);
    engine::Log::Info("Report real win count " + std::to_string(realWinCount));
}

}  // namespace tripeaks
