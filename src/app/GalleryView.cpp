#include "app/GalleryView.h"

#include <algorithm>
#include <cmath>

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
constexpr std::size_t FaceCount = 52;

std::vector<std::string> FaceFrames(int set, int count) {
    std::vector<std::string> frames;
    for (int k = 0; k < count; ++k) frames.push_back(std::to_string(set) + "_" + std::to_string(k));
    return frames;
}

}  // namespace

std::unique_ptr<GalleryView> GalleryView::FromOptions(engine::Application& app) {
    if (!app.Options().HasFlag("--gallery")) return nullptr;
    return std::make_unique<GalleryView>(app, 0);
}

GalleryView::GalleryView(engine::Application& app, int faceSet) : library_(engine::AssetFiles(app.AssetsDir())) {
    engine::RegisterEngineComponents(registry_);
    engine::Bundle* bundle = library_.Load("gallery");
    std::shared_ptr<const engine::Template> layout = bundle ? bundle->LoadTemplate("Gallery") : nullptr;
    if (!layout) return;
    engine::TemplateInstantiator instantiator(registry_, [this](std::string_view ref, std::string& error) {
        return library_.TrySpriteByRef(ref, error);
    });
    root_ = instantiator.Instantiate(*layout, app.GetEngine().GetScene().Root());
    if (!root_) return;
    engine::Node* faces = root_->Find(FacesGrid);
    engine::Node* small = root_->Find(SmallGrid);
    if (!faces || !small || !faces->GetComponent<engine::GridLayout>() || !small->GetComponent<engine::GridLayout>()) {
        engine::Log::Error("Gallery: the template lacks its grids \"Faces\" and \"Small\"");
        return;
    }

    const std::string cardBundle = "cardfront" + std::to_string(faceSet);
    const std::string sheet = "card" + std::to_string(faceSet);
    // Full size: the 52 faces, the face-up shadow, then back 0 and its shadow. Half
    // size: the 52 faces and back 0 from the half sheets.
    std::vector<std::shared_ptr<engine::Sprite>> big = Pictures(cardBundle, sheet, FaceFrames(faceSet, 53));
    std::vector<std::shared_ptr<engine::Sprite>> backs = Pictures("cardback", "cardback", {"cardback0", "shadow"});
    big.insert(big.end(), backs.begin(), backs.end());
    std::vector<std::shared_ptr<engine::Sprite>> halves =
        Pictures(cardBundle, sheet + "@half", FaceFrames(faceSet, static_cast<int>(FaceCount)));
    std::vector<std::shared_ptr<engine::Sprite>> halfBack = Pictures("cardback", "cardback@half", {"cardback0"});
    halves.insert(halves.end(), halfBack.begin(), halfBack.end());
    if (big.size() < FaceCount || halves.size() < FaceCount) {
        engine::Log::Error("Gallery: face set " + std::to_string(faceSet) + " is incomplete");
        return;
    }
    Fill(*faces, big);
    Fill(*small, halves);
    int width = 0, height = 0;
    app.DrawableSize(width, height);
    Arrange(static_cast<float>(width), static_cast<float>(height), *faces, *small, big.size(), halves.size());
    // The pictures stay with the images; the bundles are not needed any more.
    library_.Unload(cardBundle);
    library_.Unload("cardback");
    engine::Log::Info("Gallery: face set " + std::to_string(faceSet) + ", " + std::to_string(big.size()) +
                      " full-size and " + std::to_string(halves.size()) + " half-size pictures");
    ready_ = true;
}

GalleryView::~GalleryView() {
    if (root_ && engine::Engine::HasInstance()) root_->Destroy();
}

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

void GalleryView::Fill(engine::Node& grid, const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
    for (const auto& picture : pictures) {
        auto* image = grid.AddChild(picture->Name())->AddComponent<engine::Image>(picture);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
}

void GalleryView::Arrange(float width, float height, engine::Node& faces, engine::Node& small, std::size_t bigCount,
                          std::size_t smallCount) {
    // The largest full-size card for which both grids fit the screen; half-size cards
    // are drawn at half that size.
    const float aspect = 484.0f / 308.0f;  // card height over width
    float bestWidth = 0;
    int bestColumns = 1, bestSmallColumns = 1;
    for (int columns = 1; columns <= static_cast<int>(bigCount); ++columns) {
        float cardWidth = (width - 2 * Margin - BigGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        if (cardWidth <= 0) break;
        float smallWidth = cardWidth / 2;
        int smallColumns = std::max(1, static_cast<int>((width - 2 * Margin + SmallGap) / (smallWidth + SmallGap)));
        smallColumns = std::min(smallColumns, static_cast<int>(smallCount));
        auto rows = [](std::size_t count, int perRow) {
            return static_cast<float>((count + static_cast<std::size_t>(perRow) - 1) / static_cast<std::size_t>(perRow));
        };
        float bigRows = rows(bigCount, columns), smallRows = rows(smallCount, smallColumns);
        float needed = 3 * Margin + bigRows * cardWidth * aspect + (bigRows - 1) * BigGap +
                       smallRows * smallWidth * aspect + (smallRows - 1) * SmallGap;
        if (needed <= height && cardWidth > bestWidth) {
            bestWidth = cardWidth;
            bestColumns = columns;
            bestSmallColumns = smallColumns;
        }
    }
    if (bestWidth <= 0) bestWidth = 8;  // a tiny screen: keep going, overlapping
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
        grid.SetAnchoredPosition({0, -top});
        layout->Rebuild();
        return gridHeight;
    };
    float bigHeight = place(faces, bestWidth, BigGap, bestColumns, bigCount, Margin);
    place(small, bestWidth / 2, SmallGap, bestSmallColumns, smallCount, 2 * Margin + bigHeight);
}

}  // namespace tripeaks
