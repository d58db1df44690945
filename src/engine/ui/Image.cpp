/*
 * Turns a sprite, a tint and a rectangle into textured triangles. Draw settles the opacity first,
 * then picks the sheet that suits the size on screen, and ends in one of three ways: a plain quad
 * without a sprite, a nine-slice mesh, or a single quad. Positions are worked out in the node's
 * space with y up and mapped to the screen last, while picture coordinates count down from the
 * top.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    // Clamped first because a value above 255 would not fit a byte; 0.5 becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

void Image::SetNativeSize() {
    // A sprite 200 pixels wide at 2 pixels per unit makes the node 100 wide. Without a sprite the
    // size stays as it is.
    if (const auto& sprite = ActiveSprite()) GetNode().SetSize(sprite->Size() * (1.f / pixelsPerUnit_));
}

void Image::Draw(DrawContext& context) {
    Color tint = GetColor();
    tint.a *= context.groupAlpha;
    if (tint.a <= 0) return;
    const std::shared_ptr<Sprite>& sprite = ActiveSprite();
    Rect r = context.rect;
    if (!sprite) {
        Vec2 corners[4] = {context.Corner(0, 1), context.Corner(1, 1), context.Corner(1, 0), context.Corner(0, 0)};
        Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        context.renderer.Quad(nullptr, corners, uv, tint);
        return;
    }
    Vec2 size = sprite->Size();
    const SpriteBorder& border = sprite->Border();
    // How many screen pixels one sprite pixel covers: picks a reduced sheet when small.
    Vec2 axes = context.toScreen.AxisScale();
    // The larger axis decides, so a picture squeezed in one direction keeps the detail it needs in
    // the other.
    float screenScale = size.x > 0 && size.y > 0
                            ? std::max(axes.x * r.width / size.x, axes.y * r.height / size.y)
                            : 1.f;
    // Slices keep their borders at a fixed size, so the scale comes from the border's pixels per
    // unit and not from how far the rectangle stretches the middle.
    if (type_ == Type::Sliced) screenScale = std::max(axes.x, axes.y) / pixelsPerUnit_;
    const Sprite& source = sprite->ForScale(screenScale);
    Texture* texture = source.GetTexture().get();
    // Texture pixels of `source` per pixel of `sprite` (1 unless a reduced one is used).
    float k = size.x > 0 ? source.Size().x / size.x : 1.f;

    // A sliced image without a border falls through to the single quad below.
    if (type_ == Type::Sliced && !border.IsZero()) {
        float ppu = pixelsPerUnit_;
        float left = border.left / ppu, right = border.right / ppu;
        float bottom = border.bottom / ppu, top = border.top / ppu;
        // A rectangle smaller than its borders shrinks them evenly instead of overlapping.
        if (left + right > r.width && left + right > 0) {
            // Borders of 30 and 10 in a width of 20 get a factor of 0.5 and become 15 and 5. This
            // `k` hides the outer one only inside the block.
            float k = r.width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > r.height && bottom + top > 0) {
            float k = r.height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
        float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
        // Borders are in sprite pixels here, not divided by the pixels per unit, and the outer `k`
        // converts them to the chosen sheet: a border of 20 on a half-size sheet is cut at 10.
        float us[4] = {0, border.left * k, (size.x - border.right) * k, size.x * k};
        float vs[4] = {size.y * k, (size.y - border.bottom) * k, border.top * k, 0};  // from the picture's top
        Vec2 screen[4][4];
        Vec2 uvs[4][4];
        // Upright slices meet on whole pixels: the rasteriser then fills each pixel of a
        // shared edge once, where edges between pixels left a gap or drew a see-through
        // pixel twice (a hairline seam at scales other than 1).
        const bool upright = std::fabs(context.toScreen.m[0][1]) < 1e-4f && std::fabs(context.toScreen.m[1][0]) < 1e-4f;
        // Neighbouring slices take their corners from this one grid, so shared edges have
        // identical coordinates.
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                screen[j][i] = context.toScreen.Apply(Vec2{xs[i], ys[j]});
                if (upright) screen[j][i] = {std::round(screen[j][i].x), std::round(screen[j][i].y)};
                uvs[j][i] = source.Uv(us[i], vs[j]);
            }
        }
        SDL_Color c = ToSdl(tint);
        // Room for nine slices of two triangles; `n` counts those really written, which is fewer
        // when the centre is left out.
        SDL_Vertex v[9 * 6];
        int n = 0;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter_) continue;
                // Row j + 1 is the upper edge. The two triangles share the diagonal from top left
                // to bottom right.
                const int quad[6][2] = {{j + 1, i}, {j + 1, i + 1}, {j, i + 1}, {j + 1, i}, {j, i + 1}, {j, i}};
                for (const auto& q : quad) {
                    const Vec2& p = screen[q[0]][q[1]];
                    const Vec2& t = uvs[q[0]][q[1]];
                    v[n++] = SDL_Vertex{{p.x, p.y}, c, {t.x, t.y}};
                }
            }
        }
        context.renderer.Triangles(texture, v, n);
        return;
    }

    if (preserveAspect_ && size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
        float aspect = size.x / size.y;
        // A 2:1 sprite in a 300 by 100 rectangle becomes 200 wide and moves in by 50. Only the
        // local copy of the rectangle changes.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Affine& m = context.toScreen;
    Vec2 corners[4] = {m.Apply(Vec2{r.x, r.y + r.height}), m.Apply(Vec2{r.x + r.width, r.y + r.height}),
                       m.Apply(Vec2{r.x + r.width, r.y}), m.Apply(Vec2{r.x, r.y})};
    // The chosen sheet's own size, so the whole picture is covered even when a reduced one is
    // used.
    Vec2 s = source.Size();
    Vec2 uv[4] = {source.Uv(0, 0), source.Uv(s.x, 0), source.Uv(s.x, s.y), source.Uv(0, s.y)};
    context.renderer.Quad(texture, corners, uv, tint);
}

}  // namespace engine
