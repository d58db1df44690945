#pragma once
// The keys desktop players of solitaire programs expect, calling the same operations
// as the HUD buttons and the table: Ctrl+Z or U undo, H hint, D draw, Ctrl+N the
// new-game panel, F1 the rules (the beginner's guide), Ctrl+Q quit (saving as closing the
// window does). F11 (fullscreen) belongs to the screen and Escape (the back key) to
// the pointer input. Each key acts only when the same tap would: while the player may
// act and no panel covers the table.
//
// Play without a pointer: the arrow keys move the table's focus (TableFocus; with Shift
// only among cards that can be played), Enter or Space plays the focused card or draws
// (with no focus shown, they draw); Tab and Shift+Tab move a focus through the buttons in
// front (UIKeyFocus: the front panel's, else the bars'), where Enter presses the focused
// one and the arrow keys step as Tab does while a panel is open.

namespace engine {
class EventPump;
}

struct SDL_KeyboardEvent;

namespace tripeaks {

class GameController;
class TableFocus;
class UIKeyFocus;

class DesktopKeys {
public:
    enum class Action {
        None, Undo, Hint, Draw, NewGame, Rules, Quit,
        Left, Right, Up, Down,   // the focus (Shift: playable cards only)
        Activate,                // Enter, Space
        Next, Previous,          // Tab, Shift+Tab
    };

    // Listens to `events` until destroyed; acts on `controller` and moves the two focuses
    // (either may be null). None is owned; all outlive it.
    DesktopKeys(engine::EventPump& events, GameController& controller, TableFocus* table = nullptr,
                UIKeyFocus* buttons = nullptr);
    ~DesktopKeys();
    DesktopKeys(const DesktopKeys&) = delete;
    DesktopKeys& operator=(const DesktopKeys&) = delete;

    // The action of a key press (None for other keys and for key repeats).
    static Action ActionOf(const SDL_KeyboardEvent& key);
    // Whether Shift was held (the arrows then pass over cards that cannot be played).
    static bool Shifted(const SDL_KeyboardEvent& key);
    // Carries out `action` if the table would take the same tap now; true when it did.
    bool Perform(Action action, bool shift = false);

private:
    bool MoveFocus(Action action, bool shift);

    engine::EventPump& events;
    GameController& controller;
    TableFocus* table;
    UIKeyFocus* buttons;
    int subscription = 0;
};

}  // namespace tripeaks
