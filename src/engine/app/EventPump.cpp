#include "engine/app/EventPump.h"

#include <SDL.h>

#include "engine/runtime/Engine.h"

namespace engine {

EventPump::EventPump(Engine& engine) : engine_(engine) {}

int EventPump::Subscribe(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void EventPump::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
}

void EventPump::Dispatch(const SDL_Event& event) {
    HandleLife(event);
    // A listener may subscribe another; those hear from the next event on.
    std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        Listener listener = listeners_[i].second;
        listener(event);
    }
    // SDL hands a dropped file's (or text's) name to the application to free: the pump
    // owns it, so every listener can read it and it is freed once, listeners or not.
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
}

void EventPump::HandleLife(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine_.RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            // A minimised window or one that lost focus counts as the app in the background.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
                default: return;
            }
            engine_.SetPaused(minimised_ || focusLost_);
            break;
        default:
            break;
    }
}

}  // namespace engine
