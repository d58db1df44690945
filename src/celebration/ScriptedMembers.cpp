/*
 * Fills in a MoveAnimation that Add has already handed to the composite, so the returned reference
 * points to a member the composite owns.
 */
#include "celebration/ScriptedMembers.h"

#include "celebration/MoveAnimation.h"
#include "celebration/WinAniKit.h"

namespace tripeaks {

MoveAnimation& ScriptedMembers::Move(float at, WinTargets group, std::vector<engine::Vec3> starts,
                                     std::vector<engine::Vec3> path, float time, int ease) {
    MoveAnimation& move = Add<MoveAnimation>(at, std::move(group));
    move.pos = std::move(starts);
    move.path = std::move(path);
    move.time = time;
    move.ease = ease;
    return move;
}

MoveAnimation& ScriptedMembers::Move(float at, engine::Node* target, engine::Vec3 from, engine::Vec3 to, float time) {
    // The path holds offsets from the start, so a move from x 100 to x 30 is stored as -70.
    return Move(at, {target}, {from}, {to - from}, time, winani::kLinear);
}

}  // namespace tripeaks
