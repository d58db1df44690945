#pragma once
// The kinds of move; stored as their numbers in the move-list text.

namespace tripeaks {

enum class ActionType { Play = 0, Standby = 1 };

}  // namespace tripeaks
