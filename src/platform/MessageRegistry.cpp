/*
 * Keeps a list of named callbacks and delivers a message to those whose node name and method both
 * match. Send first drops entries of destroyed components, then calls from a copy while checking
 * each entry against the live list.
 */
#include "platform/MessageRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tripeaks {

int MessageRegistry::Register(const engine::Component& receiver, std::string method, Callback callback) {
    entries_.push_back({nextId_, receiver.Handle(), &receiver.GetNode(), std::move(method), std::move(callback)});
    return nextId_++;
}

void MessageRegistry::Unregister(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool MessageRegistry::Send(std::string_view objectName, std::string_view method) {
    // Must come before the name comparison: an entry's node pointer may dangle once its owner is
    // destroyed.
    std::erase_if(entries_, [](const Entry& e) { return e.owner.IsDestroyed(); });
    // A callback may register or unregister receivers: call from a copy, and skip
    // those that were removed or destroyed meanwhile.
    std::vector<Entry> matching;
    for (const Entry& e : entries_)
        if (e.method == method && e.node->Name() == objectName) matching.push_back(e);
    if (matching.empty()) {
        engine::Log::Error("SendMessage has no receiver: " + std::string(objectName) + "." + std::string(method));
        return false;
    }
    for (const Entry& e : matching) {
        bool stillRegistered = false;
        // Looked up by id, since ids are not reused: a receiver removed and registered again
        // during this send is not called under its old entry.
        for (const Entry& current : entries_) stillRegistered = stillRegistered || current.id == e.id;
        if (stillRegistered && !e.owner.IsDestroyed()) e.callback();
    }
    return true;
}

}  // namespace tripeaks
