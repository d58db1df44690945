/*
 * Captures the group's alpha at startup and writes the eased mix on each Apply; the group is
 * linked as the target.
 */
#include "engine/tween/GroupAlphaTweener.h"

#include "engine/ui/ViewGroup.h"

namespace engine {

GroupAlphaTweener::GroupAlphaTweener(ViewGroup& group, float alpha, float duration)
    : Tweener(duration), group_(&group), to_(alpha) {
    SetTarget(group);
}

void GroupAlphaTweener::Startup() { from_ = group_->Alpha(); }

void GroupAlphaTweener::Apply(float progress) { group_->SetAlpha(Mix(from_, to_, Eased(progress))); }

}  // namespace engine
