#pragma once
// One house ad: the link it opens and how many more times it may show.

#include <string>

namespace tripeaks {

struct LocalADData {
    std::string link;
    int count = 0;
};

}  // namespace tripeaks
