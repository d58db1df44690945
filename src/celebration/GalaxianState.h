#pragma once
// What the shooter celebration shares between its build and its per-frame firing: the
// firing clock, the bullets in flight and the enemies still alive. Bullets are fired
// at an even rate over the shooting phase from where the ship is, fly straight up,
// and a bullet touching an enemy removes both. A new record is made for every play.

#include <list>
#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"

namespace tripeaks {

class GalaxianState {
public:
    static constexpr int kBullets = 26;
    // Half a card's extent (units at scale 1) that counts as touching, across and up.
    static constexpr float kHitX = 49.0f;
    static constexpr float kHitY = 73.0f;

    struct Enemy {
        engine::Node* node = nullptr;
        float scale = 1;  // the x scale of its column, which sizes its hit box
    };

    // The firing step of one frame of `frameTime` seconds over the 26 bullets: fires
    // every bullet whose time has come (all of them after a long frame, each placed as
    // far up as it would have flown since its time), moves the bullets in flight up,
    // drops those above `top` and tests the others against the enemies.
    void Fire(const WinTargets& bullets, float frameTime, float top);

    float time = 0;       // seconds of firing so far
    float playT = 4.2f;   // the length of the shooting phase
    int index = -1;       // the last bullet fired
    std::list<engine::Node*> BTs;   // bullets in flight
    engine::Vec3 bulletScale{1, 1, 1};  // the scale a bullet is fired with
    std::vector<engine::Node*> PC;  // the two ship cards (bullets leave from the first)
    float bSpeed = 1500;  // bullet speed, units per second
    std::list<Enemy> ETs;  // enemies still alive
    float bScale = 1;     // the bullet's x scale, for the hit box
};

}  // namespace tripeaks
