#pragma once
// The reveal, an overlay: the theme just bought, with a light turning behind it once
// every 8 seconds. It closes itself after 3 seconds, but only while it is still the
// front panel of that same opening: a question or a second reveal opened over it is
// never closed by it, and closing it earlier (a tap, the back key) cancels the timer.

#include <memory>
#include <string>

#include "engine/tween/TweenHandle.h"
#include "ui/UIPanelBase.h"

namespace engine {
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace tripeaks {

class UIShowResPanel : public UIPanelBase {
public:
    static constexpr const char* Shade = "Shade";
    // Seconds before the reveal closes itself, and of one turn of the light.
    static constexpr float ShowTime = 3.0f;
    static constexpr float TurnTime = 8.0f;

    UIPanelType Type() const override { return UIPanelType::showres; }
    // The picture to show at the next opening.
    void SetRes(std::shared_ptr<engine::Sprite> sprite);
    void Open() override;
    void Close() override;
    // A tap beside the picture closes the reveal.
    void OnButtonClick(const std::string& buttonName) override;

    engine::Image* res = nullptr;
    engine::Node* lightTr = nullptr;
    engine::TweenHandle tween;

protected:
    void Init() override;

private:
    // Counts openings and closings: a timer of an earlier opening finds it changed.
    int opening = 0;
};

}  // namespace tripeaks
