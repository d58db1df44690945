#pragma once
// What the scene gives the game core: its scene parts (the cards' common parent, the
// hint caption, the hint cards' glow picture), the card animation times and the parts
// of the scene it calls out to. Nothing here is owned. Every call-out part is
// required: a missing one is a programming error (asserted in debug builds).

#include <memory>

#include "rules/CardTimings.h"

namespace engine {
class Node;
class Sprite;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class AdaptiveController;
class DataManager;
class ICardController;
class ICardPictures;
class ICardSound;
class IGameAnalytics;
class IGameController;
class IGameDeals;
class IGameHud;
class IGamePanels;

struct GameContext {
    // Scene parts.
    engine::Node* gameFront = nullptr;     // parent of every card and hint card; made under the game's node when null
    engine::ViewGroup* textCg = nullptr;   // the hint caption's fading group
    engine::Text* hintText = nullptr;      // the hint caption's text
    std::shared_ptr<engine::Sprite> hintGlow;  // the glow drawn over hint cards ("cardglow")
    CardTimings timings;                   // the cards' and hint cards' animation times

    // Call-outs.
    DataManager* data = nullptr;
    IGamePanels* panels = nullptr;
    IGameHud* hud = nullptr;
    IGameAnalytics* analytics = nullptr;
    IGameDeals* deals = nullptr;
    IGameController* controller = nullptr;
    AdaptiveController* adaptive = nullptr;  // layout changes and the screen size
    // What the cards call: the scene controller's draw and play, sounds, pictures
    // (the sound and the pictures may be null: a card then plays and shows nothing).
    ICardController* cardController = nullptr;
    ICardSound* sound = nullptr;
    ICardPictures* pictures = nullptr;
};

}  // namespace tripeaks
