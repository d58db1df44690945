#pragma once
// The analytics reports that player data makes: the layout-group experiment and the
// real win count. The analytics reporter (MyAnalytics) implements it; tests use a
// DataReportRecorder, which keeps the reports.

#include <string_view>

namespace tripeaks {

class IDataReports {
public:
    virtual ~IDataReports() = default;
    // The layout-introduction group was chosen for a new installation ("A" or "S").
    virtual void ExperimentLayoutStategy(std::string_view strategy) = 0;
    // The stored real win count was set to `realWinCount` (milestones are the
    // reporter's business).
    virtual void ReportWinMilestone(int realWinCount) = 0;
};

}  // namespace tripeaks
