#pragma once
// Maps the component type names used in templates to factories that add the
// component to a node from its settings. The engine registers its own toolkit
// (RegisterEngineComponents); the game's layers register theirs (adaptive elements,
// localised texts, panel classes) on the same registry without touching this code.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentSettings;
class Node;
class TemplateBuild;
class Text;

class ComponentRegistry {
public:
    // Adds the component to `node`. Problems go to `settings.Fail`; deferred work
    // (node references, scene registration) to `build`.
    using Factory = std::function<void(Node& node, ComponentSettings& settings, TemplateBuild& build)>;
    // Called for a Text whose template gives a localisation key, once the copy is in
    // the scene; the localisation layer attaches its language-following component.
    using TextKeyHook = std::function<void(Node& node, Text& text, const std::string& key)>;

    // Registers (or replaces) the factory of a type name.
    void Register(std::string type, Factory factory);
    const Factory* Find(std::string_view type) const;
    bool Has(std::string_view type) const { return Find(type) != nullptr; }
    std::vector<std::string> Types() const;

    void SetTextKeyHook(TextKeyHook hook) { textKeyHook_ = std::move(hook); }
    const TextKeyHook& GetTextKeyHook() const { return textKeyHook_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    TextKeyHook textKeyHook_;
};

}  // namespace engine
