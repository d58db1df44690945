#include "celebration/GalaxianState.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace tripeaks {

void GalaxianState::Fire(const WinTargets& bullets, float frameTime, float top) {
    const float t = time;
    time += frameTime;
    const int due = std::min(static_cast<int>(std::floor(t / playT * static_cast<float>(kBullets))), kBullets - 1);
    // Every bullet due by now leaves, also those a long frame stepped over.
    for (int a = index + 1; a <= due && a < static_cast<int>(bullets.size()); ++a) {
        index = a;
        engine::Node* bullet = bullets[static_cast<std::size_t>(a)];
        if (!bullet) continue;
        engine::Vec3 from = PC.empty() || !PC[0] ? bullet->LocalPosition() : PC[0]->LocalPosition();
        // An older one caught up by a long frame starts as far ahead of the newest as
        // it would be had it left on time, so the stream keeps its spacing.
        from.y += bSpeed * static_cast<float>(due - a) * playT / static_cast<float>(kBullets);
        bullet->SetLocalScale(bulletScale);
        bullet->SetLocalPosition(from);
        BTs.push_back(bullet);
    }
    for (auto b = BTs.begin(); b != BTs.end();) {
        engine::Node* bullet = *b;
        engine::Vec3 p = bullet->LocalPosition();
        p.y += bSpeed * frameTime;
        bullet->SetLocalPosition(p);
        if (p.y > top) {
            b = BTs.erase(b);
            continue;
        }
        bool hit = false;
        for (auto e = ETs.begin(); e != ETs.end(); ++e) {
            const engine::Vec3 q = e->node->LocalPosition();
            const float reach = e->scale + bScale;
            if (std::abs(p.x - q.x) < reach * kHitX && std::abs(p.y - q.y) < reach * kHitY) {
                bullet->SetLocalScale({0, 0, 0});
                e->node->SetLocalScale({0, 0, 0});
                ETs.erase(e);
                hit = true;
                break;
            }
        }
        b = hit ? BTs.erase(b) : std::next(b);
    }
}

}  // namespace tripeaks
