#include "engine/content/TemplateInstantiator.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Node* TemplateInstantiator::Instantiate(const Template& source, Node& parent) const {
    std::string error;
    Node* copy = TryInstantiate(source, parent, error);
    if (!copy) Log::Error(error);
    return copy;
}

bool TemplateInstantiator::CheckTypes(const TemplateNode& node, const std::string& path, std::string& error) const {
    for (const TemplateComponent& component : node.components) {
        if (!registry_.Has(component.type)) {
            error = path + ": unknown component type " + component.type;
            return false;
        }
    }
    for (const TemplateNode& child : node.children)
        if (!CheckTypes(child, path + "/" + child.name, error)) return false;
    return true;
}

bool TemplateInstantiator::Build(const TemplateNode& source, Node& node, const std::string& path,
                                 TemplateBuild& build, std::string& error) const {
    node.Rect() = source.rect;
    node.SetLocalPosition(source.position);
    node.SetLocalScale(source.scale);
    node.SetLocalEulerAngles(source.rotation);
    // The activity comes before the components, so those of an inactive node are not
    // enabled. Components come before the children; references to other nodes wait
    // for the links, when the whole copy exists.
    node.SetActive(source.active);
    for (const TemplateComponent& component : source.components) {
        ComponentSettings settings(*component.settings);
        build.SetPlace(path + ": " + component.type);
        (*registry_.Find(component.type))(node, settings, build);
        settings.CheckAllRead();
        if (settings.Failed()) {
            error = path + ": " + component.type + ": " + settings.Error();
            return false;
        }
    }
    for (const TemplateNode& child : source.children) {
        Node* made = node.AddChild(child.name);
        if (!Build(child, *made, path + "/" + child.name, build, error)) return false;
    }
    return true;
}

Node* TemplateInstantiator::TryInstantiate(const Template& source, Node& parent, std::string& error) const {
    const TemplateNode& rootSource = source.Root();
    std::string where;
    if (!CheckTypes(rootSource, rootSource.name, where)) {
        error = "Template " + source.Name() + ": " + where;
        return nullptr;
    }
    // Built apart from the scene, so a failure leaves nothing behind and nothing in
    // the scene sees a half-made copy.
    auto root = std::make_unique<Node>(rootSource.name);
    TemplateBuild build(*root, registry_, sprites_);
    if (!Build(rootSource, *root, rootSource.name, build, where) || !build.RunLinks(where)) {
        error = "Template " + source.Name() + ": " + where;
        // The components made so far were woken: they are told they go, so whatever
        // they registered on waking is given back before the copy is freed.
        root->Destroy();
        return nullptr;
    }
    Node* placed = parent.AddChild(std::move(root));
    build.RunFinishers();
    return placed;
}

}  // namespace engine
