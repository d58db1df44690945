#pragma once
// Moves or scales a node: its local position or local scale, on all axes or on the
// axes of a mask (the others stay free for other tweens).

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Node;

class TransformTweener final : public Tweener {
public:
    enum class Property { Position, Scale };

    // Tweens `property` of `node` to `to` on the axes in `axes` (engine::Axis bits).
    TransformTweener(Node& node, Property property, Vec3 to, std::uint8_t axes, float duration);

private:
    void Startup() override;
    void Apply(float progress) override;

    Node* node_;
    Property property_;
    Vec3 from_{};
    Vec3 to_;
    std::uint8_t axes_;
};

}  // namespace engine
