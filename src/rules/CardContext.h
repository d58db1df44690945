#pragma once
// Everything outside the card that a card calls: the game core, the scene controller,
// the sounds, the theme pictures and the player's settings (the chosen face and back
// sets), and its animation times. None of it is owned; a missing part makes the card
// skip that call.

#include "rules/CardTimings.h"

namespace tripeaks {

class DataManager;
class ICardController;
class ICardPictures;
class ICardSound;
class ICardTable;

struct CardContext {
    ICardTable* table = nullptr;
    ICardController* controller = nullptr;
    ICardSound* sound = nullptr;
    ICardPictures* pictures = nullptr;
    const DataManager* data = nullptr;
    // Read when the card builds its flip and wiggle (Init) and at each move.
    CardTimings timings{};
};

}  // namespace tripeaks
