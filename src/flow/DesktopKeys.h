#pragma once
// The keys desktop players of solitaire programs expect, calling the same operations
// as the HUD buttons and the table: Ctrl+Z or U undo, H hint, Space or D draw, Ctrl+N
// the new-game panel, F1 the rules (the beginner's guide), Ctrl+Q quit (saving as closing the
// window does). F11 (fullscreen) belongs to the screen and Escape (the back key) to
// the pointer input. Each key acts only when the same tap would: while the player may
// act and no panel covers the table.

namespace engine {
class EventPump;
}

struct SDL_KeyboardEvent;

namespace tripeaks {

class GameController;

class DesktopKeys {
public:
    enum class Action { None, Undo, Hint, Draw, NewGame, Rules, Quit };

    // Listens to `events` until destroyed; acts on `controller` (both outlive it).
    DesktopKeys(engine::EventPump& events, GameController& controller);
    ~DesktopKeys();
    DesktopKeys(const DesktopKeys&) = delete;
    DesktopKeys& operator=(const DesktopKeys&) = delete;

    // The action of a key press (None for other keys and for key repeats).
    static Action ActionOf(const SDL_KeyboardEvent& key);
    // Carries out `action` if the table would take the same tap now; true when it did.
    bool Perform(Action action);

private:
    engine::EventPump& events;
    GameController& controller;
    int subscription = 0;
};

}  // namespace tripeaks
