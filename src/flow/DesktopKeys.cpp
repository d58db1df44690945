#include "flow/DesktopKeys.h"

#include <SDL.h>

#include "engine/app/EventPump.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "flow/GameController.h"
#include "flow/IFlowPanels.h"
#include "rules/Game.h"

namespace tripeaks {

DesktopKeys::DesktopKeys(engine::EventPump& events, GameController& controller)
    : events(events), controller(controller) {
    subscription = events.Subscribe([this](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN) Perform(ActionOf(event.key));
    });
}

DesktopKeys::~DesktopKeys() { events.Unsubscribe(subscription); }

DesktopKeys::Action DesktopKeys::ActionOf(const SDL_KeyboardEvent& key) {
    if (key.repeat) return Action::None;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool plain = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
    switch (key.keysym.sym) {
        case SDLK_z: return ctrl ? Action::Undo : Action::None;
        case SDLK_u: return plain ? Action::Undo : Action::None;
        case SDLK_h: return plain ? Action::Hint : Action::None;
        case SDLK_SPACE:
        case SDLK_d: return plain ? Action::Draw : Action::None;
        case SDLK_n: return ctrl ? Action::NewGame : Action::None;
        case SDLK_F1: return Action::Rules;
        case SDLK_q: return ctrl ? Action::Quit : Action::None;
        default: return Action::None;
    }
}

bool DesktopKeys::Perform(Action action) {
    if (action == Action::None) return false;
    if (action == Action::Quit) {
        engine::Log::Info("Quit from the keyboard");
        engine::Engine::Instance().RequestQuit();
        return true;
    }
    if (!controller.HasMachine() || controller.Machine().IsState(GameState::Init)) return false;
    const FlowContext& flow = controller.Flow();
    Game& game = *flow.game;
    // A panel over the table takes every tap; so do the keys.
    if (flow.panels->WhetherWindowDisplay()) return false;
    switch (action) {
        case Action::Undo:
            // As the bar's buttons do: a running hint stops first.
            game.StopHint();
            if (!game.CanPlay() || game.Actions().empty()) return false;
            game.Undo();
            return true;
        case Action::Hint:
            game.StopHint();
            if (!game.CanPlay()) return false;
            game.Hint();
            return true;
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

}  // namespace tripeaks
