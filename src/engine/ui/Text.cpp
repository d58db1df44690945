/*
 * Measures text through the text system and draws it as a single textured quad. StyleFor serves
 * both paths: measuring passes a scale of 1, so results are in layer units, while Draw passes the
 * on-screen scale and divides the raster's pixel size by it to return to node units.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/RectLayout.h"

namespace engine {

TextStyle Text::StyleFor(float pixelScale, float boxWidth) const {
    TextStyle style;
    // Rounded to a whole pixel and kept at 1 or more: size 32 at scale 1.3 is 41.6, so 42.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelScale)));
    style.maxWidth = wrap_ ? boxWidth * pixelScale : 0;
    style.lineSpacing = lineSpacing_;
    style.align = hAlign_;
    TextSystem* system = TextSystem::Instance();
    style.language = !language_.empty() ? language_ : (system ? system->Language() : std::string("en"));
    return style;
}

TextLayout Text::Layout() const {
    TextSystem* system = TextSystem::Instance();
    if (!system) return {};
    return system->Layout(text_, StyleFor(1, RectLayout::Size(GetNode()).x));
}

float Text::PreferredHeight() const { return Layout().height; }

float Text::PreferredWidth() const {
    TextSystem* system = TextSystem::Instance();
    if (!system) return 0;
    TextStyle style = StyleFor(1, 0);
    style.maxWidth = 0;
    return system->Layout(text_, style).width;
}

void Text::Draw(DrawContext& context) {
    if (!context.text || text_.empty()) return;
    Color tint = GetColor();
    tint.a *= context.groupAlpha;
    if (tint.a <= 0) return;
    // Rasterised at the size it shows on screen, so it stays sharp at any layout scale.
    float scale = context.toScreen.AxisScale().y;
    // A node flattened to almost nothing is skipped, which also protects the divisions by scale
    // below.
    if (scale <= 0.001f) return;
    const Rect& r = context.rect;
    const TextSystem::Raster& raster = context.text->Rasterize(text_, StyleFor(scale, r.width));
    if (!raster.texture) return;
    float w = static_cast<float>(raster.texture->Width()) / scale;
    float h = static_cast<float>(raster.texture->Height()) / scale;
    float left = r.x;
    // An unwrapped raster is aligned by moving its quad: 120 units centred in a 200-unit box start
    // 40 in. A wrapped one starts at the left edge.
    if (!wrap_) {
        HorizontalAlign align = hAlign_;
        if (align == HorizontalAlign::Auto) align = raster.layout.rightToLeft ? HorizontalAlign::Right : HorizontalAlign::Left;
        if (align == HorizontalAlign::Center) left = r.x + (r.width - w) * 0.5f;
        if (align == HorizontalAlign::Right) left = r.x + r.width - w;
    }
    float top = r.y + r.height;
    // With y up, text 40 high in a box of 100 gets its top at 70, leaving 30 above and below.
    if (vAlign_ == VerticalAlign::Middle) top = r.y + (r.height + h) * 0.5f;
    if (vAlign_ == VerticalAlign::Bottom) top = r.y + h;
    const Affine& m = context.toScreen;
    Vec2 corners[4] = {m.Apply(Vec2{left, top}), m.Apply(Vec2{left + w, top}), m.Apply(Vec2{left + w, top - h}),
                       m.Apply(Vec2{left, top - h})};
    if (m.m[0][1] == 0 && m.m[1][0] == 0) {
        // Upright text lands on whole pixels, so the filter does not blur its glyphs.
        Vec2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        // One shift moves all four corners, so the quad keeps its size and only its position is
        // rounded.
        for (Vec2& c : corners) c = c + shift;
    }
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    context.renderer.Quad(raster.texture.get(), corners, uv, tint);
}

}  // namespace engine
