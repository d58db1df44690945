#pragma once
// Clips the drawing and the touches of the node's subtree to the node's rectangle
// (the viewport of a scroll view). Clipping is by screen-aligned rectangle.

#include "engine/scene/Component.h"

namespace engine {

class RectClip : public Component {};

}  // namespace engine
