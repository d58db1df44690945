#pragma once
// A copy of a card shown by the hints: the card's face or back with a glow drawn over
// it. Hints only ever move and light these copies, never the cards themselves, so a
// hint cannot change the game. Hint cards are made on demand by a HintCardPool under
// the cards' common parent and reused; none takes touches, so a touch on a hinted card
// reaches the card beneath.
//
// The hint card's node is laid out in card-art units (140 x 220, the glow 160 x 240
// centred on it) and scaled to the card it copies.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace tripeaks {

class Card;
class DataManager;
class HintCardPool;
class ICardPictures;

class HintCard : public engine::Component {
public:
    // The hint card's own width and height, card-art units.
    static constexpr float kWidth = 140.0f;
    static constexpr float kHeight = 220.0f;

    // Where the copy's pictures come from: the theme's card pictures, the chosen face
    // and back sets (`data`, may be null: set 0), the glow picture, and the pool that
    // takes the card back. None is owned; all must outlive the hint card.
    void Setup(HintCardPool& pool, ICardPictures* pictures, const DataManager* data,
               std::shared_ptr<engine::Sprite> glow);

    // Shows `c`'s back in the current back set when `back`, else `c`'s face in the
    // current face set, exactly over `c`, and makes the copy visible.
    void Clone(const Card& c, bool back);
    // Lights the glow from transparent to opaque and back, 0.5 s each way (tag "Hint"):
    // six times (3 s) and then `callback`, or endlessly when `Awlays` (no callback).
    void Blink(std::function<void()> callback, bool Awlays);
    // Hides the copy, resets the glow to opaque white, puts it back under the cards'
    // parent and returns it to the pool's idle cards.
    void RecycleSelf();

    engine::Image* CardImage() const { return cardImage; }
    engine::Image* LightImage() const { return lightImage; }

    void Awake() override;

private:
    HintCardPool* pool = nullptr;
    ICardPictures* pictures = nullptr;
    const DataManager* data = nullptr;
    engine::Image* cardImage = nullptr;
    engine::Image* lightImage = nullptr;
};

}  // namespace tripeaks
