/*
 * Captures the graphic's colour once at startup and mixes from it to the end colour on each Apply.
 * Both constructors link the graphic as target.
 */
#include "engine/tween/GraphicTweener.h"

#include "engine/ui/Graphic.h"

namespace engine {

GraphicTweener::GraphicTweener(Graphic& graphic, float alpha, float duration)
    : Tweener(duration), graphic_(&graphic), to_{1, 1, 1, alpha}, alphaOnly_(true) {
    SetTarget(graphic);
}

GraphicTweener::GraphicTweener(Graphic& graphic, Color color, float duration)
    : Tweener(duration), graphic_(&graphic), to_(color), alphaOnly_(false) {
    SetTarget(graphic);
}

void GraphicTweener::Startup() { from_ = graphic_->GetColor(); }

void GraphicTweener::Apply(float progress) {
    float e = Eased(progress);
    if (alphaOnly_) {
        // Only alpha is written, so the white in to_ is never shown.
        graphic_->SetAlpha(Mix(from_.a, to_.a, e));
        return;
    }
    graphic_->SetColor({Mix(from_.r, to_.r, e), Mix(from_.g, to_.g, e), Mix(from_.b, to_.b, e), Mix(from_.a, to_.a, e)});
}

}  // namespace engine
