#pragma once
// Whether anonymous usage statistics may be recorded, as the settings meet it. The
// consent side implements it; the settings switch shows and changes the answer.

namespace tripeaks {

class IUsageStatistics {
public:
    virtual ~IUsageStatistics() = default;
    // True only after the player said yes (not asked yet reads as no).
    virtual bool UsageStatisticsAllowed() const = 0;
    // Stores the player's answer and applies it at once.
    virtual void SetUsageStatisticsAllowed(bool allowed) = 0;
};

}  // namespace tripeaks
