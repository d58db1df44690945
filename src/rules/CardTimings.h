#pragma once
// The animation times of the cards and hint cards, in seconds. The scene controller's
// settings fill them; the game core hands them to every card, pile move and state.

namespace tripeaks {

struct CardTimings {
    float flip = 0.3f;      // a card's flip
    float move = 0.3f;      // every card move of the piles and states (a flight is 3.16 of it)
    float rotate = 0.3f;    // the wiggle of a refused play and the shake of a reminder
    float hintMove = 0.5f;  // the flight of a hint card onto the waste pile
};

}  // namespace tripeaks
