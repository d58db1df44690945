#pragma once
// A region of a texture (usually one frame of a sprite sheet) with a pivot and a
// nine-slice border. Sheets share one texture among many sprites, so sprites from one
// sheet draw in one batch.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice border in texture pixels: the edges that do not stretch.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
public:
    // A sprite over the given region (pixels, top-left origin) of a texture; the whole
    // texture when the region is empty.
    Sprite(std::shared_ptr<Texture> texture, Rect region = {}, Vec2 pivot = {0.5f, 0.5f},
           SpriteBorder border = {}, std::string name = {});
    // A sprite over a whole surface (taken over by a new texture).
    static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface, std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& Region() const { return region_; }
    Vec2 Size() const { return {region_.width, region_.height}; }
    Vec2 Pivot() const { return pivot_; }
    const SpriteBorder& Border() const { return border_; }
    const std::string& Name() const { return name_; }
    // Texture coordinates (0..1) of a point given in region pixels from the top-left.
    Vec2 Uv(float px, float py) const;

    // The same picture drawn smaller (a reduced sheet's frame, `scale` of this size).
    // Drawn at or below about that scale, images take it instead, so shrunk sprites
    // stay crisp with linear filtering (SDL has no mipmaps).
    void SetReduced(std::shared_ptr<Sprite> reduced, float scale);
    const std::shared_ptr<Sprite>& Reduced() const { return reduced_; }
    float ReducedScale() const { return reducedScale_; }
    // The sprite to sample when drawn at `screenScale` screen pixels per sprite pixel.
    const Sprite& ForScale(float screenScale) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect region_;
    Vec2 pivot_;
    SpriteBorder border_;
    std::string name_;
    std::shared_ptr<Sprite> reduced_;
    float reducedScale_ = 1;
};

}  // namespace engine
