/*
 * Keeps the factories in an ordered map by type name, so Types comes out sorted and a pointer from
 * Find stays valid while other types are registered.
 */
#include "engine/content/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Register(std::string type, Factory factory) { factories_[std::move(type)] = std::move(factory); }

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) const {
    auto found = factories_.find(type);
    return found == factories_.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentRegistry::Types() const {
    std::vector<std::string> types;
    for (const auto& entry : factories_) types.push_back(entry.first);
    return types;
}

}  // namespace engine
