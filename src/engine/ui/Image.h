#pragma once
// A sprite drawn in the node's rectangle with a colour tint: stretched over the
// rectangle, or nine-sliced (the sprite's border kept at its size, the middle stretched)
// for panels and buttons, optionally keeping the sprite's aspect ratio. Without a
// sprite it fills the rectangle with its colour.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    Image() = default;
    explicit Image(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // A second picture shown instead of the sprite while set (a selected cell, a
    // pressed state); null shows the sprite again.
    const std::shared_ptr<Sprite>& OverrideSprite() const { return override_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { override_ = std::move(sprite); }
    // The picture that is drawn: the override when set, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return override_ ? override_ : sprite_; }

    Type GetType() const { return type_; }
    // Sliced uses the sprite's border; a sprite without border draws as Simple.
    void SetType(Type type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    // Simple images only: fit the sprite inside the rectangle, centred, keeping its shape.
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    // Scale of the nine-slice border: sprite pixels per layer unit (2 draws the border
    // half as thick, for sheets drawn at twice the size).
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 1; }
    // Makes the node's rectangle the sprite's size (in layer units).
    void SetNativeSize();

    void Draw(DrawContext& context) override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
