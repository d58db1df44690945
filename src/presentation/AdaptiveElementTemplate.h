#pragma once
// Makes adaptive elements available to templates: the component type
// "AdaptiveElement" with its settings "changeType", "priority", "IsChangeParent",
// "ancors" and "adaptiveDatas", one record per group of screen layout ids, whose
// "parent" names a node of the same copy by its path. The element starts following
// the layout controller once the copy is in the scene.

namespace engine {
class ComponentRegistry;
}

namespace tripeaks {

void RegisterAdaptiveComponents(engine::ComponentRegistry& registry);

}  // namespace tripeaks
