#pragma once
// Fades or tints a graphic (an image or a text): its alpha alone, or its whole colour.

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Graphic;

class GraphicTweener final : public Tweener {
public:
    // Tweens the alpha of `graphic` to `alpha`, leaving its colour to others.
    GraphicTweener(Graphic& graphic, float alpha, float duration);
    // Tweens every channel of the colour (alpha included) to `color`.
    GraphicTweener(Graphic& graphic, Color color, float duration);

private:
    void Startup() override;
    void Apply(float progress) override;

    Graphic* graphic_;
    Color from_{};
    Color to_;
    bool alphaOnly_;
};

}  // namespace engine
