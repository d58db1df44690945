#pragma once
// One setting over a whole subtree: its opacity is multiplied into everything drawn
// below it (and into nested groups), `interactable` off makes every control below it
// ignore input, and blocks-touches off lets touches pass through the subtree's
// graphics to what lies behind.

#include "engine/scene/Component.h"

namespace engine {

class Node;

class ViewGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool on) { blocksTouches_ = on; }
    // Shown: alpha 1, interactable, blocking touches. Hidden: alpha 0, neither.
    void Show(bool shown) {
        SetAlpha(shown ? 1.f : 0.f);
        interactable_ = shown;
        blocksTouches_ = shown;
    }
    // Stops the groups above this one from counting (their alpha and flags).
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The product of the enabled groups' alpha on the node and its ancestors.
    static float EffectiveAlpha(const Node& node);
    // False when any enabled group on the node or its ancestors is not interactable.
    static bool AllowsInteraction(const Node& node);
    // False when any enabled group on the node or its ancestors does not block touches.
    static bool AllowsTouches(const Node& node);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksTouches_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
