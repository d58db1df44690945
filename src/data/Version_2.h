#pragma once
// Data version 2: stored data is the same as in version 1.

#include "data/Version_1.h"

namespace tripeaks {

class Version_2 : public Version_1 {
public:
    using Version_1::Version_1;
    int CurrentVersion() const override { return 2; }
};

}  // namespace tripeaks
