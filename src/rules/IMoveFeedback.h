#pragma once
// What the table shows of a move besides the cards' own motion: the points a play
// scored, rising from the played card, and the run of plays since the last draw. Told
// by the game states after the game core has carried a move out; it never changes the
// game.

namespace tripeaks {

struct MoveResult;

class IMoveFeedback {
public:
    virtual ~IMoveFeedback() = default;
    // A play was carried out: `move` as the game core reported it (its card, tableau
    // position and points), `combo` the plays since the last draw, this one included.
    virtual void Played(const MoveResult& move, int combo) = 0;
    // A draw or an undo changed the run: `combo` plays since the last draw are left.
    virtual void RunChanged(int combo) = 0;
};

}  // namespace tripeaks
