/*
 * Shows the theme pictures in two grids, doing all the work while the view is constructed: the
 * template is instantiated, sprites are loaded by name, each becomes an image node in a grid, and
 * the cell size is fitted to the drawable area. FromOptions turns the command line into a face set
 * number, with -1 for everything. Both Show methods keep the order Pictures, Fill, Arrange,
 * because Arrange rebuilds the grids over the children Fill has added. The sprites are held by
 * shared pointers, so picture bundles can be unloaded early.
 */
#include "app/GalleryView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/app/Application.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"

namespace tripeaks {
namespace {

constexpr float Margin = 6;       // screen pixels around and between the two grids
constexpr float BigGap = 4;       // between cells of the full-size grid
constexpr float SmallGap = 2;     // between cells of the half-size grid
// Faces are frames 0 to 51 of a set; ShowSet asks for one frame more, number 52, which is the
// face-up shadow.
constexpr std::size_t FaceCount = 52;

// A frame's name is the set, an underscore and its position: set 2 with count 3 gives 2_0, 2_1 and
// 2_2.
std::vector<std::string> FaceFrames(int set, int count) {
    std::vector<std::string> frames;
    for (int k = 0; k < count; ++k) frames.push_back(std::to_string(set) + "_" + std::to_string(k));
    return frames;
}

}  // namespace

// --gallery-set is looked up first, so it wins when --gallery is given too.
std::unique_ptr<GalleryView> GalleryView::FromOptions(engine::Application& app) {
    if (std::optional<std::string> set = app.Options().Extra("--gallery-set")) {
        // Only one or two digits pass, so std::stoi can neither throw nor overflow. "02" gives 2;
        // an empty text, "-1" and "100" become -1 and are refused below, so a typed -1 cannot
        // select the view of everything.
        const bool plain = !set->empty() && set->size() < 3 && std::all_of(set->begin(), set->end(), [](char c) { return c >= '0' && c <= '9'; });
        const int index = plain ? std::stoi(*set) : -1;
        if (index < 0 || index >= FaceSetCount) {
            engine::Log::Error("--gallery-set: no face set " + *set + " (0.." + std::to_string(FaceSetCount - 1) + ")");
            // FaceSetCount is one past the last set and serves as a marker: the constructor
            // returns on it before loading pictures, leaving ready_ false.
            return std::make_unique<GalleryView>(app, FaceSetCount);  // not Ready
        }
        return std::make_unique<GalleryView>(app, index);
    }
    if (!app.Options().HasFlag("--gallery")) return nullptr;
    return std::make_unique<GalleryView>(app, -1);
}

// Every early return leaves ready_ false. root_ may be set by then, so the destructor also removes
// a view that was only partly built.
GalleryView::GalleryView(engine::Application& app, int faceSet) : library_(engine::AssetFiles(app.AssetsDir())) {
    engine::RegisterEngineComponents(registry_);
    engine::Bundle* bundle = library_.Load("gallery");
    std::shared_ptr<const engine::Template> layout = bundle ? bundle->LoadTemplate("Gallery") : nullptr;
    if (!layout) return;
    // Sprite references inside the template are resolved through library_, the same library the
    // pictures come from later.
    engine::TemplateInstantiator instantiator(registry_, [this](std::string_view ref, std::string& error) {
        return library_.TrySpriteByRef(ref, error);
    });
    root_ = instantiator.Instantiate(*layout, app.GetEngine().GetScene().Root());
    if (!root_) return;
    engine::Node* faces = root_->Find(FacesGrid);
    engine::Node* small = root_->Find(SmallGrid);
    // Arrange uses both GridLayout pointers without a check, so their presence is settled here.
    if (!faces || !small || !faces->GetComponent<engine::GridLayout>() || !small->GetComponent<engine::GridLayout>()) {
        engine::Log::Error("Gallery: the template lacks its grids \"Faces\" and \"Small\"");
        return;
    }

    if (faceSet >= FaceSetCount) return;
    ready_ = faceSet < 0 ? ShowEverything(app, *faces, *small) : ShowSet(app, faceSet, *faces, *small);
}

bool GalleryView::ShowSet(engine::Application& app, int faceSet, engine::Node& faces, engine::Node& small) {
    const std::string cardBundle = "cardfront" + std::to_string(faceSet);
    const std::string sheet = "card" + std::to_string(faceSet);
    // Full size: the 52 faces, the face-up shadow, then the backs and their shadow.
    // Half size: the 52 faces and back 0 from the half sheets.
    std::vector<std::shared_ptr<engine::Sprite>> big = Pictures(cardBundle, sheet, FaceFrames(faceSet, 53));
    // With every frame present the big grid gets 53 + 6 + 1 = 60 pictures and the small one 52 + 1
    // = 53.
    std::vector<std::string> backFrames;
    for (int k = 0; k < BackCount; ++k) backFrames.push_back("cardback" + std::to_string(k));
    backFrames.push_back("shadow");
    std::vector<std::shared_ptr<engine::Sprite>> backs = Pictures("cardback", "cardback", backFrames);
    big.insert(big.end(), backs.begin(), backs.end());
    std::vector<std::shared_ptr<engine::Sprite>> halves =
        Pictures(cardBundle, sheet + "@half", FaceFrames(faceSet, static_cast<int>(FaceCount)));
    std::vector<std::shared_ptr<engine::Sprite>> halfBack = Pictures("cardback", "cardback@half", {"cardback0"});
    halves.insert(halves.end(), halfBack.begin(), halfBack.end());
    if (big.size() < FaceCount || halves.size() < FaceCount) {
        engine::Log::Error("Gallery: face set " + std::to_string(faceSet) + " is incomplete");
        return false;
    }
    Fill(faces, big);
    Fill(small, halves);
    int width = 0, height = 0;
    app.DrawableSize(width, height);
    Arrange(static_cast<float>(width), static_cast<float>(height), faces, small, big.size(), halves.size());
    // The pictures stay with the images; the bundles are not needed any more.
    library_.Unload(cardBundle);
    library_.Unload("cardback");
    engine::Log::Info("Gallery: face set " + std::to_string(faceSet) + ", " + std::to_string(big.size()) +
                      " full-size and " + std::to_string(halves.size()) + " half-size pictures");
    return true;
}

bool GalleryView::ShowEverything(engine::Application& app, engine::Node& faces, engine::Node& small) {
    // First row(s): each background's portrait and landscape picture, the backs and
    // the shadow; then the three face sets, 52 faces each, from the half sheets.
    std::vector<std::shared_ptr<engine::Sprite>> themes;
    // Background 2, for example, takes its portrait picture from sheet bg2 and its landscape one
    // from sheet bg2L, both in bundle bg2.
    for (int bg = 0; bg < BackgroundCount; ++bg) {
        const std::string name = "bg" + std::to_string(bg);
        std::vector<std::shared_ptr<engine::Sprite>> both = Pictures(name, name, {name});
        std::vector<std::shared_ptr<engine::Sprite>> landscape = Pictures(name, name + "L", {name + "L"});
        both.insert(both.end(), landscape.begin(), landscape.end());
        // Pictures leaves out what it cannot load, so the count is what reveals a missing one.
        // Returning before Fill keeps both grids empty.
        if (both.size() != 2) {
            engine::Log::Error("Gallery: background " + std::to_string(bg) + " lacks a picture");
            return false;
        }
        themes.insert(themes.end(), both.begin(), both.end());
        // Unloading inside the loop avoids keeping all the background bundles loaded at once.
        library_.Unload(name);
    }
    std::vector<std::string> backFrames;
    for (int k = 0; k < BackCount; ++k) backFrames.push_back("cardback" + std::to_string(k));
    std::vector<std::shared_ptr<engine::Sprite>> backs = Pictures("cardback", "cardback@half", backFrames);
    if (backs.size() != static_cast<std::size_t>(BackCount)) {
        engine::Log::Error("Gallery: the card backs are incomplete");
        return false;
    }
    themes.insert(themes.end(), backs.begin(), backs.end());
    library_.Unload("cardback");
    std::vector<std::shared_ptr<engine::Sprite>> cards;
    for (int set = 0; set < FaceSetCount; ++set) {
        const std::string bundle = "cardfront" + std::to_string(set);
        std::vector<std::shared_ptr<engine::Sprite>> faces =
            Pictures(bundle, "card" + std::to_string(set) + "@half", FaceFrames(set, static_cast<int>(FaceCount)));
        if (faces.size() != FaceCount) {
            engine::Log::Error("Gallery: face set " + std::to_string(set) + " is incomplete");
            return false;
        }
        cards.insert(cards.end(), faces.begin(), faces.end());
        library_.Unload(bundle);
    }
    // The upper grid now gets 6 * 2 + 6 = 18 pictures and the lower one 3 * 52 = 156.
    Fill(faces, themes);
    Fill(small, cards);
    int width = 0, height = 0;
    app.DrawableSize(width, height);
    // Both grids at the same cell size: the themes row(s) above, the faces below.
    Arrange(static_cast<float>(width), static_cast<float>(height), faces, small, themes.size(), cards.size(), 1.0f);
    engine::Log::Info("Gallery: " + std::to_string(BackgroundCount) + " backgrounds, " + std::to_string(BackCount) +
                      " backs, " + std::to_string(FaceSetCount) + " face sets");
    return true;
}

// The nodes live in the engine's scene, so root_ is only touched while an engine exists; after
// that it may point at a node already gone.
GalleryView::~GalleryView() {
    if (root_ && engine::Engine::HasInstance()) root_->Destroy();
}

// Returns the sprites in the order of the frame names. A frame that does not load is skipped and
// later ones move up, and a missing bundle gives an empty list, so callers must compare sizes
// rather than rely on positions.
std::vector<std::shared_ptr<engine::Sprite>> GalleryView::Pictures(const std::string& bundleName,
                                                                   const std::string& sheet,
                                                                   const std::vector<std::string>& frames) {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    engine::Bundle* bundle = library_.Load(bundleName);
    if (!bundle) return pictures;
    for (const std::string& frame : frames) {
        if (auto sprite = bundle->LoadSprite(sheet, frame)) pictures.push_back(std::move(sprite));
    }
    return pictures;
}

// Adds one child per picture and clears nothing, so a second call on the same grid would append to
// the first.
void GalleryView::Fill(engine::Node& grid, const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
    for (const auto& picture : pictures) {
        auto* image = grid.AddChild(picture->Name())->AddComponent<engine::Image>(picture);
        // Cells have the shape of a card, while a landscape background is wider than high; without
        // this it would be stretched to fill its cell.
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
}

void GalleryView::Arrange(float width, float height, engine::Node& faces, engine::Node& small, std::size_t bigCount,
                          std::size_t smallCount, float smallRatio) {
    // The largest full-size card for which both grids fit the screen; half-size cards
    // are drawn at half that size.
    const float aspect = 484.0f / 308.0f;  // card height over width
    float bestWidth = 0;
    int bestColumns = 1, bestSmallColumns = 1;
    // Tries each column count. Cards get narrower as columns are added, so the first count that
    // fits gives the widest card. At 1080 by 1920 with 60 big and 53 small pictures, 8 columns
    // give width 130 and need a height of about 2095, too much; 9 columns give about 115.1 and
    // need 1676, so 9 is chosen with 17 small columns.
    for (int columns = 1; columns <= static_cast<int>(bigCount); ++columns) {
        float cardWidth = (width - 2 * Margin - BigGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        if (cardWidth <= 0) break;
        float smallWidth = cardWidth * smallRatio;
        // n cells take n widths and n - 1 gaps, so adding one gap to the available width lets it
        // be divided by width plus gap. The result is kept at 1 or more because rows divides by
        // it; smallCount must therefore not be 0 either, and both callers pass at least 52.
        int smallColumns = std::max(1, static_cast<int>((width - 2 * Margin + SmallGap) / (smallWidth + SmallGap)));
        smallColumns = std::min(smallColumns, static_cast<int>(smallCount));
        // Integer division rounded up: 60 pictures in rows of 9 give (60 + 8) / 9 = 7 rows.
        auto rows = [](std::size_t count, int perRow) {
            return static_cast<float>((count + static_cast<std::size_t>(perRow) - 1) / static_cast<std::size_t>(perRow));
        };
        float bigRows = rows(bigCount, columns), smallRows = rows(smallCount, smallColumns);
        // The three margins lie above the big grid, between the two grids and below the small one.
        float needed = 3 * Margin + bigRows * cardWidth * aspect + (bigRows - 1) * BigGap +
                       smallRows * smallWidth * aspect + (smallRows - 1) * SmallGap;
        if (needed <= height && cardWidth > bestWidth) {
            bestWidth = cardWidth;
            bestColumns = columns;
            bestSmallColumns = smallColumns;
        }
    }
    if (bestWidth <= 0) bestWidth = 8;  // a tiny screen: keep going, overlapping
    // Applies the chosen size to one grid and returns its height, from which the start of the next
    // grid is worked out.
    auto place = [](engine::Node& grid, float cardWidth, float gap, int columns, std::size_t count, float top) {
        auto* layout = grid.GetComponent<engine::GridLayout>();
        const float aspect = 484.0f / 308.0f;
        std::size_t rows = (count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
        layout->SetCellSize({cardWidth, cardWidth * aspect});
        layout->SetSpacing({gap, gap});
        layout->SetColumnCount(columns);
        float gridWidth = static_cast<float>(columns) * cardWidth + static_cast<float>(columns - 1) * gap;
        float gridHeight = static_cast<float>(rows) * cardWidth * aspect + static_cast<float>(rows - 1) * gap;
        grid.SetSize({gridWidth, gridHeight});
        // The offset is negated so that a larger top lies further down the screen.
        grid.SetAnchoredPosition({0, -top});
        // Must follow the new cell size, spacing and column count, since the rebuild lays the
        // children out from them.
        layout->Rebuild();
        return gridHeight;
    };
    float bigHeight = place(faces, bestWidth, BigGap, bestColumns, bigCount, Margin);
    // Uses the same ratio as the search, or the height checked there would not hold. In the
    // example above the big grid is about 1290 high, so this one starts at about 1302.
    place(small, bestWidth * smallRatio, SmallGap, bestSmallColumns, smallCount, 2 * Margin + bigHeight);
}

}  // namespace tripeaks
