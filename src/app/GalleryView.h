#pragma once
// A developer view of a card-face set (--gallery): every face of set 0, its face-up
// shadow, back 0 and its shadow from the full-size sheets, and the 52 faces and back 0
// again from the half-size sheets at half the size, laid out in two grids that fill
// the screen. The layout comes from the template "Gallery" of the bundle "gallery", so the
// view also shows that bundles, sheets and templates load end to end.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/BundleLibrary.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {
class Application;
class Node;
}  // namespace engine

namespace tripeaks {

class GalleryView {
public:
    // The nodes of the template the view fills, and their component.
    static constexpr const char* FacesGrid = "Faces";
    static constexpr const char* SmallGrid = "Small";

    // The view when --gallery is given, else null. A view that could not be built is
    // not Ready (the reason is logged).
    static std::unique_ptr<GalleryView> FromOptions(engine::Application& app);

    GalleryView(engine::Application& app, int faceSet);
    ~GalleryView();
    GalleryView(const GalleryView&) = delete;
    GalleryView& operator=(const GalleryView&) = delete;

    bool Ready() const { return ready_; }

private:
    std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& bundle, const std::string& sheet,
                                                          const std::vector<std::string>& frames);
    void Fill(engine::Node& grid, const std::vector<std::shared_ptr<engine::Sprite>>& pictures);
    void Arrange(float width, float height, engine::Node& faces, engine::Node& small, std::size_t bigCount,
                 std::size_t smallCount);

    engine::BundleLibrary library_;
    engine::ComponentRegistry registry_;
    engine::Node* root_ = nullptr;
    bool ready_ = false;
};

}  // namespace tripeaks
