#pragma once
// A graphic that draws nothing but takes touches in its rectangle (a touch blocker or
// the hit area of an invisible button).

#include "engine/ui/Graphic.h"

namespace engine {

class EmptyGraphic : public Graphic {
public:
    void Draw(DrawContext& /*context*/) override {}
};

}  // namespace engine
