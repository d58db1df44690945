#pragma once
// The preview of the featured theme (background 5, face set 1, card back 5) on the
// table itself, undimmed and full screen, with a light fading to and fro behind the
// choice. "confirm" keeps it (stored), "cancel" brings the player's own themes back;
// the back key does nothing while it shows. Closing shows the stored themes, so a
// confirmed preview stays and a cancelled one reverts.

#include <string>

#include "engine/tween/TweenHandle.h"
#include "ui/UIPanelBase.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace tripeaks {

class UIPreviewThemPanel : public UIPanelBase {
public:
    static constexpr const char* confirm = "confirm";
    static constexpr const char* cancel = "cancel";
    // The featured theme.
    static constexpr int FeaturedBackground = 5;
    static constexpr int FeaturedFaces = 1;
    static constexpr int FeaturedBack = 5;

    UIPanelType Type() const override { return UIPanelType::previewthem; }
    void Open() override;
    void Close() override;
    void OnButtonClick(const std::string& buttonName) override;
    // On a layout change while open: the featured theme again.
    void UpdateThem(int i, float s);

    engine::Image* light = nullptr;
    engine::TweenHandle tween;
    engine::Node* banner = nullptr;
    engine::Node* buttons = nullptr;

    void OnDestroy() override;

protected:
    void Init() override;

private:
    // The featured faces on the table once the set is there (while still open).
    void ShowFeaturedFaces();
    // Portrait: the words at the top, the buttons at the bottom, under and over the
    // tableau. Landscape: both at the bottom right, beside the stock.
    void Arrange(bool landscape);

    int layoutToken = 0;
    bool open = false;
};

}  // namespace tripeaks
