#pragma once
// One of the 52 playing cards on the table: its identity (id, rank), whether it lies
// face up, its picture with shadow and rim, the animations played on a single card
// (flip, move, flight onto the waste pile, wiggle, shake) and the player's touches on
// it, which it hands on to the scene controller.
//
// The face state is logical: the piles change it as the rules require, and the picture
// follows only when a caller refreshes it (FilpAni). The 52 card objects live as long
// as the scene and are laid out again for every game.
//
// The card sits on its own node (named by its id) under the cards' common parent; the
// node carries the size, the children "shadow" (drawn first), "image" (the picture,
// which takes the touches) and "rim" (an overlay scaled with the card).

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "rules/CardContext.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace tripeaks {

class Card : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    Card();
    ~Card() override;

    // Sets the identity (id 0..51, face down), builds the reusable flip and wiggle and
    // names the node by the id. Called once per card by the game core.
    void Init(int id);
    // Where the card's outside calls go (not owned; must outlive the card or be reset),
    // and its animation times (set before Init, which builds the flip and wiggle).
    void SetContext(const CardContext& context) { this->context = context; }
    const CardContext& Context() const { return context; }

    // Rank 0 (Ace) .. 12 (King).
    int Number() const { return number; }
    // Suit 0 clubs, 1 diamonds, 2 hearts, 3 spades; no rule uses it.
    int Suit() const { return id / 13; }
    int GetId() const { return id; }
    bool Front() const { return isFront; }
    void SetFront(bool front) { isFront = front; }

    // Whether the two cards may follow each other on the waste pile: ranks one apart,
    // King and Ace joined both ways.
    bool IsContinuous(const Card& other) const;

    // Applies the game core's card size to the card, its shadow and its rim.
    void RestCardSize();
    // Shows the picture for the face state: as a flip when `ani` (a running flip
    // starts over, the picture chosen at its midpoint), at once otherwise.
    void FilpAni(bool ani);
    // Shows face set `index` on a face-up card (nothing on a face-down one).
    void UpdateCardFrontSprite(int index);
    // Shows back set `index` on a face-down card (nothing on a face-up one).
    void UpdateCardBackSprite(int index);

    // Brings the card to the front and moves it to `pos` in `time` seconds (tag
    // "MOVE"); `callBack` runs on arrival, before returning when `time` is 0.
    void MoveTo(engine::Vec3 pos, float time, std::function<void()> callBack = {});
    // The flight of a played card onto the waste pile: an arc with a full turn and a
    // four-step landing, 3.16 × `time` in all; placed at once when `time` is 0.
    void CompleteMoveTo(float time);
    // Ends a running flight where it is and restores rotation and scale.
    void StopAni();
    // Ends every animation of the card (moves, flight, shake, flip, wiggle) without
    // their completion calls and restores rotation and scale: a new game begins.
    void StopMotion();
    // The wiggle of a refused play, with the error sound.
    void Rotate();
    // A short sideways shake (a card that could be played); ends on its tableau slot.
    void Shake();

    // Whether the picture takes touches at all.
    void SetRaycastTarget(bool on);

    // A touch begins on the card: any running hint stops.
    void OnPointerDown(engine::PointerEvent& event) override;
    // The card is tapped: a stock card draws, a face-up tableau card is played; waste
    // cards, face-down tableau cards and any card while play is not allowed do nothing.
    void OnPointerClick(engine::PointerEvent& event) override;
    // The tap itself, without the pointer event.
    void Tap();

    // The picture and the shadow (null until the card's node is built in Awake).
    engine::Image* GetImage() const { return image; }
    engine::Image* GetShadow() const { return shadow; }
    engine::Node* GetRim() const { return rim; }
    // Whether the flight onto the waste pile is running.
    bool Flying() const;
    // Whether the flip is running.
    bool Flipping() const;
    // Whether the wiggle is running.
    bool Rotating() const;

    void Awake() override;

private:
    void ApplyPicture();
    void BuildFlip();
    void BuildRotate();
    engine::Vec2 Size() const;

    int id = -1;
    int number = 0;
    bool isFront = false;
    CardContext context;

    engine::Image* image = nullptr;
    engine::Image* shadow = nullptr;
    engine::Node* rim = nullptr;

    // Built once, paused and kept (not removed when done), restarted for every use.
    engine::SequenceHandle flipTween;
    engine::SequenceHandle rotateTween;
    // The last flight onto the waste pile.
    engine::SequenceHandle tween;
};

}  // namespace tripeaks
