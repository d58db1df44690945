#pragma once
// What a player sees of a running scene: the graphics the drawer draws, in drawing
// order with their screen rectangles, and the frame's pixels. The walk follows the
// drawer (active nodes, view-group alpha, the dimming of controls switched off,
// nothing under alpha 0) so tests can ask what shows, what covers what, and what a
// picture shows at a spot.

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks::test {

struct DrawnGraphic {
    const engine::Node* node = nullptr;
    const engine::Graphic* graphic = nullptr;
    engine::Rect bounds;  // on the screen, in pixels
    float alpha = 1;      // view groups' alpha times the graphic's own
};

inline void CollectDrawn(const engine::Node& node, float alpha, std::vector<DrawnGraphic>& out) {
    if (!node.ActiveSelf() || node.DestroyScheduled()) return;
    float look = 1;
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (auto* group = dynamic_cast<const engine::ViewGroup*>(component.get()))
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        else if (auto* control = dynamic_cast<const engine::Selectable*>(component.get()))
            look = std::min(look, control->LookAlpha());
    }
    alpha *= look;
    if (alpha <= 0) return;
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
        if (!graphic || !graphic->Enabled() || graphic->IsDestroyed()) continue;
        out.push_back({&node, graphic, engine::RectLayout::ScreenBounds(node), alpha * graphic->Alpha()});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectDrawn(*node.Child(i), alpha, out);
}

// Everything drawn, back to front.
inline std::vector<DrawnGraphic> Drawn(const engine::Node& root) {
    std::vector<DrawnGraphic> out;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectDrawn(*root.Child(i), 1, out);
    return out;
}

inline bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f &&
           outer.x + outer.width >= inner.x + inner.width - 0.5f && outer.y + outer.height >= inner.y + inner.height - 0.5f;
}

// What the player sees: the drawn graphics after the last opaque picture that covers
// the whole screen (the table's background, or a cover over everything).
inline std::vector<DrawnGraphic> Visible(const engine::Node& root, engine::Vec2 screen) {
    std::vector<DrawnGraphic> drawn = Drawn(root);
    const engine::Rect whole{0, 0, screen.x, screen.y};
    std::size_t from = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        auto* image = dynamic_cast<const engine::Image*>(drawn[i].graphic);
        if (image && image->ActiveSprite() && drawn[i].alpha >= 0.999f && Contains(drawn[i].bounds, whole)) from = i;
    }
    return {drawn.begin() + static_cast<std::ptrdiff_t>(from), drawn.end()};
}

// The screen-space box a text's ink can take: its rectangle narrowed to the text's own
// width and height, placed by its alignment.
inline engine::Rect InkBox(const engine::Text& text) {
    const engine::Rect local = engine::RectLayout::LocalRect(text.GetNode());
    const float w = std::min(text.Wrap() ? text.Layout().width : text.PreferredWidth(), local.width);
    const float h = std::min(text.PreferredHeight(), local.height);
    float x = local.x + (local.width - w) / 2, y = local.y + (local.height - h) / 2;  // y up
    if (text.GetHorizontalAlign() == engine::HorizontalAlign::Left) x = local.x;
    if (text.GetHorizontalAlign() == engine::HorizontalAlign::Right) x = local.x + local.width - w;
    if (text.GetVerticalAlign() == engine::VerticalAlign::Top) y = local.y + local.height - h;
    if (text.GetVerticalAlign() == engine::VerticalAlign::Bottom) y = local.y;
    const engine::Affine toScreen = engine::RectLayout::ToScreen(text.GetNode());
    const engine::Vec2 a = toScreen.Apply(engine::Vec2{x, y}), b = toScreen.Apply(engine::Vec2{x + w, y + h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1;  // antialiased edges may touch
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

inline std::string Describe(const engine::Text& text) { return text.GetNode().Name() + " \"" + text.GetText() + "\""; }

// True when `text` holds a Han ideograph (the language tables' keys are Chinese).
inline bool HasHan(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xF0) == 0xE0 && i + 2 < text.size()) {
            const unsigned code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                  (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            if (code >= 0x4E00 && code <= 0x9FFF) return true;
            i += 2;
        }
    }
    return false;
}

// The last drawn frame's pixels (bytes R, G, B, A).
struct FramePixels {
    explicit FramePixels(engine::Renderer& renderer)
        : surface(renderer.ReadPixels(), SDL_FreeSurface) {}
    int Width() const { return surface ? surface->w : 0; }
    int Height() const { return surface ? surface->h : 0; }
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The side of the largest square of pure white pixels (a picture drawn without its
    // sprite is a white square).
    int LargestWhiteSquare() const {
        std::vector<int> prev(static_cast<std::size_t>(Width()) + 1, 0), cur(prev.size(), 0);
        int best = 0;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                const SDL_Color c = At(x, y);
                const bool white = c.r == 255 && c.g == 255 && c.b == 255;
                const std::size_t i = static_cast<std::size_t>(x) + 1;
                cur[i] = white ? 1 + std::min({prev[i], prev[i - 1], cur[i - 1]}) : 0;
                best = std::max(best, cur[i]);
            }
            std::swap(prev, cur);
        }
        return best;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
};

}  // namespace tripeaks::test
