#pragma once
// Where a card's pictures come from: the face and back sets of the theme resources.

#include <memory>

namespace engine {
class Sprite;
}

namespace tripeaks {

class ICardPictures {
public:
    virtual ~ICardPictures() = default;
    // The face of card `id` (0..51) in face set `mode`; null when the set is not loaded.
    virtual std::shared_ptr<engine::Sprite> GetCardFront(int id, int mode) = 0;
    // The shadow under face-up cards of face set `mode`.
    virtual std::shared_ptr<engine::Sprite> GetCardShadow(int mode) = 0;
    // Card back `mode`.
    virtual std::shared_ptr<engine::Sprite> GetCardBack(int mode) = 0;
    // The shadow under face-down cards.
    virtual std::shared_ptr<engine::Sprite> GetCardBackShadow() = 0;
};

}  // namespace tripeaks
