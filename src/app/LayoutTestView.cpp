/*
 * Lays out one shuffled deal as a still table at start-up, driven by command-line options.
 * FromOptions checks the layout number and builds the view; the constructor then does everything
 * in one pass: load pictures, make the 52 cards, deal them into the three heaps, fit the table to
 * the drawable size and set the card positions. The cards get the view itself as their table, so
 * they reach the card size and the refusal to play through it. The fit is computed once, from the
 * size at construction.
 */
#include "app/LayoutTestView.h"

#include <numeric>
#include <random>
#include <string>

#include "data/DataManager.h"
#include "data/Utility.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "presentation/AdaptiveController.h"
#include "rules/Card.h"
#include "rules/GameTableFit.h"
#include "rules/TableLayout.h"

namespace tripeaks {
namespace {
// How many built-in card backs the card-back bundle holds.
constexpr int kCardBackCount = 1;
constexpr unsigned kDefaultSeed = 1;
}  // namespace

std::unique_ptr<LayoutTestView> LayoutTestView::FromOptions(engine::Application& app, DataManager& data) {
    const std::optional<std::string> value = app.Options().Extra("--layout-test");
    if (!value) return nullptr;
    const std::optional<int> layout = Utility::ParseInt(*value);
    if (!layout || *layout < 0 || *layout >= HeapLayout::kLayoutCount) {
        engine::Log::Error("--layout-test needs a layout number 0 to 3, not: " + *value);
        // The default constructor is private, out of make_unique's reach, hence the plain new.
        // This view keeps ready false and its node pointers null, so destroying it touches no
        // scene.
        return std::unique_ptr<LayoutTestView>(new LayoutTestView());
    }
    return std::make_unique<LayoutTestView>(app, data, *layout, app.Options().seed.value_or(kDefaultSeed));
}

std::vector<int> LayoutTestView::Deal(unsigned seed) {
    // Our own Fisher-Yates over the engine's fixed generator, so a seed gives the same
    // deal with every standard library.
    std::vector<int> ids(52);
    std::iota(ids.begin(), ids.end(), 0);
    std::mt19937 random(seed);
    // Stopping at 1 keeps the unsigned index from wrapping. The first pass swaps slot 51 with one
    // of 0..51; j may equal i, which leaves that card in place.
    for (std::size_t i = ids.size() - 1; i > 0; --i) {
        const std::size_t j = random() % (i + 1);
        std::swap(ids[i], ids[j]);
    }
    return ids;
}

LayoutTestView::LayoutTestView(engine::Application& app, DataManager& data, int layout, unsigned seed)
    : layout(layout), data(&data), app(&app) {
    // The library, the bundle source and the resources are each built on the one before. The
    // members are declared in this same order, so they are destroyed in reverse.
    library = std::make_unique<engine::BundleLibrary>(engine::AssetFiles(app.AssetsDir()));
    bundles = std::make_unique<ResoucesManager::LibrarySource>(*library);
    // The view lives for the whole run; bundles may be unloaded at once.
    resources = std::make_unique<ResoucesManager>(*bundles, nullptr, ResoucesManager::Counts{1, kCardBackCount, 1});
    resources->LoadCardBack();
    resources->LoadCardFront(data.SettingCardFront());

    int width = 0, height = 0;
    app.DrawableSize(width, height);
    engine::Node& root = app.GetEngine().GetScene().Root();
    AddBackground(static_cast<float>(width), static_cast<float>(height));
    front = root.AddChild("GameFront");
    const CardContext context{this, nullptr, nullptr, resources.get(), &data};
    for (int i = 0; i < 52; ++i) {
        Card* card = front->AddChild("card")->AddComponent<Card>();
        card->SetContext(context);
        card->Init(i);
        // Slot i holds the card initialised with i, matching the ids 0..51 that Deal permutes.
        cards[static_cast<std::size_t>(i)] = card;
    }

    // The deal as the game core lays it out: tableau positions, then the stock from
    // the bottom up, then the opening card.
    TableLayout::Deal(gh, sh, ch, cards, Deal(seed));

    // Fitting comes before the position resets, because it passes the heaps their placement for
    // this screen.
    Fit(static_cast<float>(width), static_cast<float>(height));
    gh.ResetCardPos();
    sh.ResetCardPos(0.0f, false, {});
    ch.ResetCardPos();
    engine::Log::Info("Layout test: layout " + std::to_string(layout) + ", " + std::to_string(gh.CanMove().size()) +
                      " cards face up, " + std::to_string(sh.Count()) + " in the stock");
    ready = true;
}

LayoutTestView::~LayoutTestView() {
    // Once the engine is gone its scene nodes are too, and these pointers must not be followed.
    if (!engine::Engine::HasInstance()) return;
    if (front) front->Destroy();
    if (background) background->Destroy();
}

void LayoutTestView::AddBackground(float width, float height) {
    // A missing picture is not fatal: background stays null and the table is still built.
    if (!library->Load("bg0")) return;
    std::shared_ptr<engine::Sprite> picture = library->Find("bg0")->LoadSprite("bg0");
    if (!picture) return;
    background = app->GetEngine().GetScene().Root().AddChild("Background");
    background->AddComponent<engine::Image>(picture)->SetRaycastTarget(false);
    // Cover the screen keeping the picture's shape.
    const float aspect = picture->Size().x / picture->Size().y;
    // With a picture of aspect 1.5, a 1920 x 1080 screen gives 1920 x 1280, and 1080 x 1920 gives
    // 2880 x 1920.
    const engine::Vec2 size = width / height < aspect ? engine::Vec2{aspect * height, height}
                                                      : engine::Vec2{width, width / aspect};
    background->SetSize(size * 1.001f);
}

void LayoutTestView::Fit(float width, float height) {
    const bool leftHanded = data->SettingLeftHandMode();
    // The interface's reference canvas: 1080 x 1920 units upright, turned on its side
    // in landscape.
    const bool portrait = width < height;
    // A square screen counts as landscape, since portrait needs width strictly below height.
    const GameTableFit::Result fit = GameTableFit::Compute(width, height, portrait ? 1080.0f : 1920.0f,
                                                           portrait ? 1920.0f : 1080.0f, layout, leftHanded);
    const engine::Vec3 fitted = TableLayout::Place(gh, sh, ch, fit, width, leftHanded);
    // Stored before the loop, as the cards can read it back through CardSize().
    cardSize = {fitted.x, fitted.y};
    for (Card* card : cards) card->RestCardSize();
}

}  // namespace tripeaks
