/*
 * Turns key presses into game operations and focus moves. Each key-down event goes through
 * ActionOf, which maps the key and its modifiers to an action, and then through Perform, which
 * carries it out or refuses it. Perform tests in a fixed order: quitting, the state machine, focus
 * moves and button presses, open panels, and last the game's own conditions. MoveFocus hides one
 * focus before it moves the other, so that the buttons and the table do not both show one.
 */
#include "flow/DesktopKeys.h"

#include <SDL.h>

#include "engine/app/EventPump.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "flow/GameController.h"
#include "flow/IFlowPanels.h"
#include "flow/TableFocus.h"
#include "rules/Game.h"
#include "ui/UIKeyFocus.h"

namespace tripeaks {

DesktopKeys::DesktopKeys(engine::EventPump& events, GameController& controller, TableFocus* table,
                         UIKeyFocus* buttons)
    : events(events), controller(controller), table(table), buttons(buttons) {
    // The handler keeps a pointer to this object, so the destructor has to unsubscribe it before
    // the object goes.
    subscription = events.Subscribe([this](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN) Perform(ActionOf(event.key), Shifted(event.key));
    });
}

DesktopKeys::~DesktopKeys() { events.Unsubscribe(subscription); }

bool DesktopKeys::Shifted(const SDL_KeyboardEvent& key) { return (key.keysym.mod & KMOD_SHIFT) != 0; }

DesktopKeys::Action DesktopKeys::ActionOf(const SDL_KeyboardEvent& key) {
    // A held key sends repeats; dropping them makes one press one undo, one draw or one step.
    if (key.repeat) return Action::None;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    // Shift is left out of the mask on purpose: Shift+Tab and Shift with an arrow still count as
    // plain, while Ctrl+U or Alt+D give no action.
    const bool plain = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
    const bool shift = Shifted(key);
    switch (key.keysym.sym) {
        case SDLK_LEFT: return plain ? Action::Left : Action::None;
        case SDLK_RIGHT: return plain ? Action::Right : Action::None;
        case SDLK_UP: return plain ? Action::Up : Action::None;
        case SDLK_DOWN: return plain ? Action::Down : Action::None;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return plain ? Action::Activate : Action::None;
        case SDLK_TAB:
            if (!plain) return Action::None;
            return shift ? Action::Previous : Action::Next;
        case SDLK_z: return ctrl ? Action::Undo : Action::None;
        case SDLK_u: return plain ? Action::Undo : Action::None;
        case SDLK_h: return plain ? Action::Hint : Action::None;
        case SDLK_d: return plain ? Action::Draw : Action::None;
        case SDLK_n: return ctrl ? Action::NewGame : Action::None;
        case SDLK_F1: return Action::Rules;
        case SDLK_q: return ctrl ? Action::Quit : Action::None;
        default: return Action::None;
    }
}

bool DesktopKeys::Perform(Action action, bool shift) {
    if (action == Action::None) return false;
    // Quitting comes before the state and panel tests, so it also works during start-up and over
    // an open panel.
    if (action == Action::Quit) {
        engine::Log::Info("Quit from the keyboard");
        engine::Engine::Instance().RequestQuit();
        return true;
    }
    // Must precede the use of the flow below, whose game pointer is dereferenced without a null
    // test.
    if (!controller.HasMachine() || controller.Machine().IsState(GameState::Init)) return false;
    const FlowContext& flow = controller.Flow();
    Game& game = *flow.game;
    switch (action) {
        case Action::Next:
        case Action::Previous:
        case Action::Left:
        case Action::Right:
        case Action::Up:
        case Action::Down: return MoveFocus(action, shift);
        // Asked before the panel test, so that Enter can press a button inside an open panel. When
        // no button takes the press, the key goes on to the table.
        case Action::Activate:
            if (buttons && buttons->Press()) return true;
            break;
        default: break;
    }
    // A panel over the table takes every tap; so do the keys.
    if (flow.panels->WhetherWindowDisplay()) return false;
    switch (action) {
        case Action::Undo:
            // As the bar's buttons do: a running hint stops first.
            game.StopHint();
            // The hint has already been stopped here, so it ends even when there is nothing to
            // undo and the key is refused.
            if (!game.CanPlay() || game.Actions().empty()) return false;
            game.Undo();
            return true;
        case Action::Hint:
            game.StopHint();
            if (!game.CanPlay()) return false;
            game.Hint();
            return true;
        case Action::Activate:
            // The focused card or stock; with no focus shown, a draw.
            if (table && table->Activate()) return true;
            // When the table takes nothing, Enter draws under the same conditions as the draw key.
            [[fallthrough]];
        case Action::Draw:
            if (!game.CanPlay() || !game.CanDraw()) return false;
            controller.NextStandby();
            return true;
        case Action::NewGame:
            // As the bar's New game button: the new-game panel (which asks before a game
            // in progress is given up), never while cards are being dealt.
            if (!controller.NewGameAllowed()) return false;
            flow.panels->OpenPanel("newgame");
            return true;
        case Action::Rules:
            flow.panels->OpenPanel("noviceguide");
            return true;
        default: return false;
    }
}

bool DesktopKeys::MoveFocus(Action action, bool shift) {
    // Left and Up step backwards through the buttons, as Shift+Tab does; the other three step
    // forwards.
    const bool back = action == Action::Previous || action == Action::Left || action == Action::Up;
    if (action == Action::Next || action == Action::Previous) {
        if (table) table->Hide();
        return buttons && buttons->Step(back);
    }
    // Inside a panel the arrows walk its buttons; on the table they move the table's focus.
    if (controller.Flow().panels->WhetherWindowDisplay()) return buttons && buttons->Step(back);
    if (buttons) buttons->Hide();
    if (!table) return false;
    switch (action) {
        case Action::Left: return table->Move(TableFocus::Direction::Left, shift);
        case Action::Right: return table->Move(TableFocus::Direction::Right, shift);
        case Action::Up: return table->Move(TableFocus::Direction::Up, shift);
        // Only Down can arrive here: Perform sends six actions, Next and Previous have returned
        // above, and the other three have their own cases.
        default: return table->Move(TableFocus::Direction::Down, shift);
    }
}

}  // namespace tripeaks
