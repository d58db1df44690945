#pragma once
// Polls the system's events once per frame (in the input phase) and hands each to its
// listeners in the order they subscribed. Window and app life events are turned into
// the engine's pause, resume and quit.

#include <functional>
#include <vector>

#include "engine/core/SdlTypes.h"

namespace engine {

class Engine;

class EventPump {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    explicit EventPump(Engine& engine);

    int Subscribe(Listener listener);
    void Unsubscribe(int id);
    // Drains the system queue; also used by the script driver to inject events.
    void Poll();
    // Hands the event to every listener. A drop event's name (SDL_strdup'd, as SDL
    // makes it) is freed afterwards: listeners read it, never free it.
    void Dispatch(const SDL_Event& event);

private:
    void HandleLife(const SDL_Event& event);

    Engine& engine_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    bool minimised_ = false;
    bool focusLost_ = false;
};

}  // namespace engine
