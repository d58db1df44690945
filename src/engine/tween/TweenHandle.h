#pragma once
// A handle to a tween, as the factory functions of `Tween` return it. Copy and keep it
// freely: it never owns the tween and turns inert once the tween is killed or removed.

#include "engine/tween/TweenSettings.h"

namespace engine {

class TweenHandle final : public TweenSettings<TweenHandle> {
public:
    using TweenSettings<TweenHandle>::TweenSettings;
};

}  // namespace engine
