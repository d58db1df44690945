/*
 * Decides whether a control may react, from its own state and its view groups' flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/ViewGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && !IsDestroyed() && ViewGroup::AllowsInteraction(GetNode());
}

}  // namespace engine
