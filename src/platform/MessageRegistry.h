#pragma once
// The desktop's way to "call the method of that name on the object of that name",
// which the Android side uses to answer the game (a gallery pick calls the theme
// panel's "DonwLoadBackground"). A component registers a callback under a method
// name; a message names the receiving node by its object name (read when the message
// is sent, so a renamed node is found by its new name) and the method. Receivers end
// with their component, so a message never reaches a destroyed object.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace tripeaks {

class MessageRegistry {
public:
    using Callback = std::function<void()>;

    // `receiver` answers `method` on its node; returns an id for Unregister.
    int Register(const engine::Component& receiver, std::string method, Callback callback);
    void Unregister(int id);

    // Calls `method` on every live receiver whose node is named `objectName`. False,
    // with the error line "SendMessage has no receiver: <object>.<method>", when none.
    bool Send(std::string_view objectName, std::string_view method);
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        engine::ObjectHandle owner;
        const engine::Node* node;  // valid while owner lives (a component dies with its node)
        std::string method;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace tripeaks
