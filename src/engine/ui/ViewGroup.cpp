#include "engine/ui/ViewGroup.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Calls `visit` for each enabled group from the node upwards, stopping after a group
// that ignores its parents; stops early when `visit` returns false.
template <class Visit>
void ForGroups(const Node& node, Visit&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        for (const auto& component : n->Components()) {
            auto* group = dynamic_cast<const ViewGroup*>(component.get());
            if (!group || !group->Enabled() || group->IsDestroyed()) continue;
            if (!visit(*group)) return;
            if (group->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

float ViewGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1;
    ForGroups(node, [&](const ViewGroup& g) {
        alpha *= g.Alpha();
        return alpha > 0;
    });
    return alpha;
}

bool ViewGroup::AllowsInteraction(const Node& node) {
    bool allowed = true;
    ForGroups(node, [&](const ViewGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool ViewGroup::AllowsTouches(const Node& node) {
    bool allowed = true;
    ForGroups(node, [&](const ViewGroup& g) { return allowed = g.BlocksTouches(); });
    return allowed;
}

}  // namespace engine
