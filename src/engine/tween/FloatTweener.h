#pragma once
// Tweens any float through a getter and a setter: from the getter's value when the
// tween starts to the end value. Link it to an object (SetTarget) when the setter
// reaches into one, so the tween ends quietly once that object is gone.

#include <functional>

#include "engine/tween/Tweener.h"

namespace engine {

class FloatTweener final : public Tweener {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    FloatTweener(Getter getter, Setter setter, float to, float duration);

private:
    void Startup() override;
    void Apply(float progress) override;

    Getter getter_;
    Setter setter_;
    float from_ = 0;
    float to_;
};

}  // namespace engine
