/*
 * Maps points of a picture to texture coordinates and picks a smaller picture when it is drawn
 * reduced. Uv works on the region settled by the constructor, and ForScale follows the links made
 * by SetReduced.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect region, Vec2 pivot, SpriteBorder border, std::string name)
    : texture_(std::move(texture)), region_(region), pivot_(pivot), border_(border), name_(std::move(name)) {
    if ((region_.width <= 0 || region_.height <= 0) && texture_) {
        region_ = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    }
}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, std::string name) {
    auto texture = Texture::FromSurface(surface, name);
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(std::move(texture), Rect{}, Vec2{0.5f, 0.5f}, SpriteBorder{}, std::move(name));
}

// Region x 64 and px 16 in a texture 256 wide give 80 / 256 = 0.3125; points outside the region
// are not clamped.
Vec2 Sprite::Uv(float px, float py) const {
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return {0, 0};
    return {(region_.x + px) / static_cast<float>(texture_->Width()),
            (region_.y + py) / static_cast<float>(texture_->Height())};
}

void Sprite::SetReduced(std::shared_ptr<Sprite> reduced, float scale) {
    // A sprite linked to itself would make ForScale recurse without end. The negated test also
    // turns away NaN.
    if (reduced.get() == this || !(scale > 0 && scale < 1)) return;
    reduced_ = std::move(reduced);
    reducedScale_ = scale;
}

// With a reduced scale of 0.5 the switch comes at 0.625.
const Sprite& Sprite::ForScale(float screenScale) const {
    // Switch a little above the reduced size: slightly enlarging the small picture
    // blurs less than shrinking the big one past half.
    if (reduced_ && reduced_->GetTexture() && screenScale <= reducedScale_ * 1.25f) return reduced_->ForScale(screenScale);
    return *this;
}

}  // namespace engine
