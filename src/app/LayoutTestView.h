#pragma once
// A developer view of the table (--layout-test K): a fixed deal laid out on layout K
// (0..3) with its uncovered cards face up, the stock fanned beside the waste pile and
// the opening card on it, placed at once so the first frame (and --screenshot) shows
// the whole layout. Nothing can be played. The deal follows --seed (1 when not given).

#include <array>
#include <memory>
#include <vector>

#include "engine/content/BundleLibrary.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/ICardTable.h"
#include "rules/StandbyHeap.h"
#include "ui/ResoucesManager.h"

namespace engine {
class Application;
class Node;
}  // namespace engine

namespace tripeaks {

class Card;
class DataManager;

class LayoutTestView final : public ICardTable {
public:
    // The view asked for on the command line, or null when --layout-test is not given.
    // A malformed layout number gives a view that is not Ready (the reason is logged).
    static std::unique_ptr<LayoutTestView> FromOptions(engine::Application& app, DataManager& data);

    // Builds the table for layout `layout` on the app's scene now.
    LayoutTestView(engine::Application& app, DataManager& data, int layout, unsigned seed);
    ~LayoutTestView() override;

    bool Ready() const { return ready; }

    // ICardTable: a view only, so play is never allowed.
    bool CanPlay() const override { return false; }
    const GameHeap& GH() const override { return gh; }
    const CompleteHeap& CH() const override { return ch; }
    engine::Vec2 CardSize() const override { return cardSize; }
    void StopHint() override {}

    // The fixed deal of `seed`: a permutation of the 52 card ids.
    static std::vector<int> Deal(unsigned seed);

private:
    LayoutTestView() = default;
    void Fit(float width, float height);
    void AddBackground(float width, float height);

    bool ready = false;
    int layout = 0;
    DataManager* data = nullptr;
    engine::Application* app = nullptr;
    std::unique_ptr<engine::BundleLibrary> library;
    std::unique_ptr<ResoucesManager::LibrarySource> bundles;
    std::unique_ptr<ResoucesManager> resources;
    CompleteHeap ch;
    GameHeap gh{ch, [this] { return layout; }};
    StandbyHeap sh;
    engine::Vec2 cardSize{};
    engine::Node* front = nullptr;
    engine::Node* background = nullptr;
    std::array<Card*, 52> cards{};
};

}  // namespace tripeaks
