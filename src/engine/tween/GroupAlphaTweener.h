#pragma once
// Fades a view group: the opacity it multiplies into its whole subtree.

#include "engine/tween/Tweener.h"

namespace engine {

class ViewGroup;

class GroupAlphaTweener final : public Tweener {
public:
    GroupAlphaTweener(ViewGroup& group, float alpha, float duration);

private:
    void Startup() override;
    void Apply(float progress) override;

    ViewGroup* group_;
    float from_ = 0;
    float to_;
};

}  // namespace engine
