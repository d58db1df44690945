#pragma once
// One analytics event as the game reports it: a name and its parameters in the order
// they were added (the service receives them in that order). Every value is text.

#include <string>
#include <utility>
#include <vector>

namespace tripeaks {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

}  // namespace tripeaks
