#pragma once

namespace engine {

// The fixed order of one frame. Services above the engine (input dispatch, delayed
// calls, tweens, drawing) hook into their phase; behaviours run in Update/LateUpdate.
enum class FramePhase {
    Input,         // events polled, pointer and back-key dispatch
    Update,        // components' Start and Update (the scene itself)
    Routines,      // waiting routines resumed
    DelayedCalls,  // scheduled calls stepped
    Tweens,        // animations advanced, their callbacks fired
    LateUpdate,    // components' LateUpdate (the scene itself)
    Draw,          // the frame drawn
    EndOfFrame,    // destruction carried out, the preference store committed
};

}  // namespace engine
