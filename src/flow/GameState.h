#pragma once

namespace tripeaks {

// The state ids of the game flow. PushRound has no state registered.
enum class GameState : unsigned {
    Init = 0,
    InitSendCardState = 1,
    DataSendCardState = 2,
    FirstSendCardState = 3,
    Player = 4,
    PushRound = 5,
    NextStandby = 6,
    GameWin = 7,
    PushAll = 8,
    Undo = 9,
};

constexpr unsigned ToId(GameState state) { return static_cast<unsigned>(state); }

}  // namespace tripeaks
