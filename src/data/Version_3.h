#pragma once
// Data version 3: the layout-introduction group "LAYOUT_STATEGY" is a string ("A" or
// "S" for new installations, "A_old" or "S_old" carried over from the int of older
// versions), drawn and reported on a first start.

#include "data/Version_2.h"

namespace tripeaks {

class Version_3 : public Version_2 {
public:
    using Version_2::Version_2;
    int CurrentVersion() const override { return 3; }

protected:
    void FirstIn() override;
    void UpdateData(int version) override;
};

}  // namespace tripeaks
