#pragma once
// Base of everything drawn in a node's rectangle (images, texts, the empty touch
// area). A graphic with the raycast-target flag takes touches inside its rectangle.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawContext;

class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    // Tint (multiplied with the sprite's pixels) and own opacity in alpha.
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Draws into the node's rectangle; called in drawing order while active and enabled.
    virtual void Draw(DrawContext& context) = 0;

private:
    Color color_{};
    bool raycastTarget_ = true;
};

}  // namespace engine
