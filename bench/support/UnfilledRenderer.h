#pragma once
// The frame benchmarks' renderer: headless at the screen's size, filling no pixels
// (Renderer::FillOnRead). Each frame still walks the scene, gathers and counts its draw
// calls and makes its textures ready, as a GPU would be handed them; nothing is
// rasterised. A 1x1 software target is no substitute: SDL's software renderer then
// scales every upright sprite whole into a temporary surface before it clips.
// Header-only, so every benchmark program can use it without a library of its own.

#include <memory>

#include "engine/render/Renderer.h"

namespace bench {

// A renderer of `width` x `height` pixels whose frames fill nothing; its pixels are
// never read by the benchmarks, so a read would find the target blank.
inline std::unique_ptr<engine::Renderer> UnfilledRenderer(int width, int height) {
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::Headless(width, height);
    if (renderer) renderer->FillOnRead([] {});
    return renderer;
}

}  // namespace bench
