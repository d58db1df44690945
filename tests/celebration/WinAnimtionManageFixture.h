#pragma once
// The win animation manager over the built "cardani" bundle and a laid-out table.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "celebration/WinAnimtionManage.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/BundleLibrary.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Image.h"
#include "platform/DelayManager.h"
#include "rules/GameFixture.h"

namespace tripeaks::test {

using engine::Vec3;

constexpr float kFar = 99999.0f;  // parked cards are at least this far off

inline bool OnScreen(Vec3 p) { return std::abs(p.x) < 3000 && std::abs(p.y) < 3000; }

class WinAnimtionManageFixture : public GameFixture {
protected:
    WinAnimtionManageFixture() : library(engine::AssetFiles(std::string(TRIPEAKS_BINARY_DIR) + "/assets")) {
        DelayManager::Instance();
        layer = Root().AddChild("LayerWinAni");
        parts.library = &library;
        parts.layer = layer;
        parts.panels = &panels;
        parts.game = game;
        parts.data = data.get();
        parts.adaptive = adaptive;
        parts.pictures = &pictures;
        parts.random = &random;
        Start(FakeDeals::Shuffled(11), 0);
        Frames(120);  // the deal has landed
        for (Card* card : game->AllCards()) dealt.push_back(card->GetNode().LocalPosition());
    }
    WinAnimtionManage& Manager() {
        WinAnimtionManage* manager = WinAnimtionManage::Create(parts);
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    std::vector<engine::Node*> RealCards() {
        std::vector<engine::Node*> out;
        for (Card* card : game->AllCards()) out.push_back(&card->GetNode());
        return out;
    }
    // Steps frames until the playing celebration's sequence has run `seconds` (the last
    // frame is cut to land on it).
    void RunTo(WinAnimtionManage& manager, float seconds) {
        for (int guard = 0; guard < 100000; ++guard) {
            const float left = seconds - manager.Current().Elapsed();
            if (left <= 1e-5f || !manager.Current().IsValid()) return;
            Frames(1, std::min(left, 1.0f / 60.0f));
        }
    }
    static float AlphaOf(engine::Node* node) {
        std::vector<engine::Image*> images;
        node->GetComponentsInChildren(images, true);
        float lowest = 1;
        for (engine::Image* image : images) lowest = std::min(lowest, image->Alpha());
        return lowest;
    }

    engine::BundleLibrary library;
    engine::Node* layer = nullptr;
    WinAnimtionManage::Parts parts;
    std::vector<Vec3> dealt;
};

}  // namespace tripeaks::test
