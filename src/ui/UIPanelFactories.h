#pragma once
// The panel classes of this layer by kind: what the panel manager adds to a fresh copy
// of each kind's template. Later panels register theirs on the manager.

#include <utility>
#include <vector>

#include "ui/UIManager.h"

namespace tripeaks {

class UIPanelFactories {
public:
    static std::vector<std::pair<UIPanelType, UIManager::PanelFactory>> All();
};

}  // namespace tripeaks
