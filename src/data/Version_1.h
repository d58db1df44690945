#pragma once
// The first data version: nothing older to convert.

#include "data/VersionController.h"

namespace tripeaks {

class Version_1 : public VersionController {
public:
    using VersionController::VersionController;
    int CurrentVersion() const override { return 1; }

protected:
    void UpdateData(int version) override;
};

}  // namespace tripeaks
