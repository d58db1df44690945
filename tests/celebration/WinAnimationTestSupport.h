#pragma once
// Shared pieces of the card-choreography tests: an engine with a row of card nodes,
// each carrying an image, stepped with a fixed clock.

#include <string>
#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace winanitest {

class WinAnimationFixture : public testsupport::EngineFixture {
protected:
    tripeaks::WinTargets MakeCards(int count, const std::string& prefix = "card") {
        tripeaks::WinTargets cards;
        for (int i = 0; i < count; ++i) {
            engine::Node* card = Root().AddChild(prefix + std::to_string(i));
            card->AddChild("image")->AddComponent<engine::Image>(nullptr);
            cards.push_back(card);
        }
        return cards;
    }
    // Runs frames of exactly `seconds` each until `total` seconds have passed.
    void Advance(float total, float step = 1.0f / 60.0f) {
        while (total > 1e-6f) {
            const float dt = total < step ? total : step;
            engine.RunFrame(dt);
            total -= dt;
        }
    }
};

inline std::vector<engine::Vec3> Grid(int count, float spacing = 50) {
    std::vector<engine::Vec3> out;
    for (int i = 0; i < count; ++i)
        out.push_back({static_cast<float>(i % 8) * spacing - 175, static_cast<float>(i / 8) * spacing - 150, 0});
    return out;
}

}  // namespace winanitest
