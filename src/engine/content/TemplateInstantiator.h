#pragma once
// Makes copies of templates: builds the node tree with its components through the
// registry, resolves references between nodes, then hangs the copy under the given
// parent. A template that does not fit (an unknown component type, a bad setting, a
// picture or node reference that names nothing) gives one error line and no copy;
// nothing half-built is left in the scene.

#include <string>

#include "engine/content/TemplateBuild.h"

namespace engine {

class ComponentRegistry;
class Node;
class Template;
struct TemplateNode;

class TemplateInstantiator {
public:
    // `registry` must outlive the instantiator; `sprites` may be empty when the
    // templates use no pictures.
    TemplateInstantiator(const ComponentRegistry& registry, TemplateBuild::SpriteSource sprites)
        : registry_(registry), sprites_(std::move(sprites)) {}

    // A copy of the template as the last child of `parent`; null (and one error line
    // "Template <name>: <where>: <problem>") when it cannot be made.
    Node* Instantiate(const Template& source, Node& parent) const;
    // The same without the error line: `error` receives it instead.
    Node* TryInstantiate(const Template& source, Node& parent, std::string& error) const;

private:
    bool CheckTypes(const TemplateNode& node, const std::string& path, std::string& error) const;
    bool Build(const TemplateNode& source, Node& node, const std::string& path, TemplateBuild& build,
               std::string& error) const;

    const ComponentRegistry& registry_;
    TemplateBuild::SpriteSource sprites_;
};

}  // namespace engine
