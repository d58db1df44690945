#pragma once
// The start-up state: entering it starts the start-up routine, which the scene
// controller hosts (it loads everything, then begins the first game and leaves this
// state). It does no frame work of its own.

#include <functional>

#include "flow/StateBase.h"

namespace tripeaks {

class GameInitState : public StateBase {
public:
    // `startInit` starts the start-up routine.
    explicit GameInitState(std::function<void()> startInit);

protected:
    void _OnEnter() override;

private:
    std::function<void()> startInit;
};

}  // namespace tripeaks
