#pragma once
// What the game core tells the heads-up display: the top bar's score, time and move
// texts and the bottom bar's undo button. The bars answer it (through the scene's bridge).

namespace tripeaks {

class IGameHud {
public:
    virtual ~IGameHud() = default;
    // The score changed to `score`.
    virtual void SetScoreText(int score) = 0;
    // The clock shows `seconds` whole seconds; `froce` redraws even when unchanged.
    virtual void SetTimeText(int seconds, bool froce) = 0;
    // The move count changed to `moves`.
    virtual void SetMoveText(int moves) = 0;
    // Dims the undo button (true) when no move is left to undo, restores it (false).
    virtual void UndoButtonDisable(bool disabled) = 0;
    // A game is dealt and not yet won (true), or not (false).
    virtual void SetPlaying(bool playing) = 0;
};

}  // namespace tripeaks
