#pragma once
// Keeps every report of player data in order and writes an information line per
// report to the developer log: the in-memory reporter of tests and developer views.

#include <string>
#include <vector>

#include "data/IDataReports.h"

namespace tripeaks {

class DataReportRecorder : public IDataReports {
public:
    void ExperimentLayoutStategy(std::string_view strategy) override;
    void ReportWinMilestone(int realWinCount) override;

    // The strategies reported, oldest first.
    const std::vector<std::string>& Strategies() const { return strategies_; }
    // The win counts reported, oldest first.
    const std::vector<int>& WinCounts() const { return winCounts_; }

private:
    std::vector<std::string> strategies_;
    std::vector<int> winCounts_;
};

}  // namespace tripeaks
