#pragma once
// An interface element that draws nothing and takes touches: an invisible hit area.

#include "engine/ui/EmptyGraphic.h"

namespace tripeaks {

class UIGraphic : public engine::EmptyGraphic {};

}  // namespace tripeaks
