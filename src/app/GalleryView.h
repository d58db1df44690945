#pragma once
// Developer views of the theme art. --gallery: every background (portrait and
// landscape picture), every card back with the face-down shadow, and the 52 faces of
// every face set (from the half-size sheets), in one grid that fills the screen.
// --gallery-set N: every face of set N, its face-up shadow, the backs and the shadow
// from the full-size sheets, and the 52 faces and back 0 again from the half-size
// sheets at half the size, laid out in two grids that fill the screen. The layout comes from the template "Gallery" of the bundle "gallery", so the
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

    // The built-in themes shown.
    static constexpr int BackgroundCount = 6;
    static constexpr int BackCount = 6;
    static constexpr int FaceSetCount = 3;

    // The view of face set `faceSet`, or of everything when it is below 0.
    GalleryView(engine::Application& app, int faceSet);
    ~GalleryView();
    GalleryView(const GalleryView&) = delete;
    GalleryView& operator=(const GalleryView&) = delete;

    bool Ready() const { return ready_; }

private:
    std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& bundle, const std::string& sheet,
                                                          const std::vector<std::string>& frames);
    void Fill(engine::Node& grid, const std::vector<std::shared_ptr<engine::Sprite>>& pictures);
    // `smallRatio`: the small grid's cells against the big grid's (1/2: half size).
    void Arrange(float width, float height, engine::Node& faces, engine::Node& small, std::size_t bigCount,
                 std::size_t smallCount, float smallRatio = 0.5f);
    bool ShowSet(engine::Application& app, int faceSet, engine::Node& faces, engine::Node& small);
    bool ShowEverything(engine::Application& app, engine::Node& faces, engine::Node& small);

    engine::BundleLibrary library_;
    engine::ComponentRegistry registry_;
    engine::Node* root_ = nullptr;
    bool ready_ = false;
};

}  // namespace tripeaks
