#pragma once
// The keyboard's focus among the buttons and switches in front: those of the front
// panel, of the daily screen when it shows alone, else the bars over the table. Tab
// moves it forward and Shift+Tab back in reading order (from the top, each row and each
// pair of columns in the language's direction), Enter presses the focused control as a click would, and a
// frame (UIFocusRing) shows which one it is. The focus starts hidden at every change of
// what is in front and hides at a touch.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
class PointerInput;
class Selectable;
}  // namespace engine

namespace tripeaks {

class UIFocusRing;
class UIManager;

class UIKeyFocus : public engine::Component {
public:
    // `pointer` may be null; `rightToLeft` says whether rows read from the right (asked
    // at each step, so a language change applies at once). Neither is owned.
    UIKeyFocus(UIManager& manager, const engine::PointerInput* pointer, std::function<bool()> rightToLeft);
    ~UIKeyFocus() override;

    // The controls under `layer` that a click would reach now (active, interactable, not
    // faded out, on screen or in a scroll view, taking a tap at their middle), in reading
    // order: the controls one node holds stay together (a scroll view's where the view
    // stands); bands from the top, columns in the language's direction, rows where
    // neither divides.
    static std::vector<engine::Selectable*> Controls(const engine::Node& layer, bool rightToLeft);
    // What is in front: the front panel's root, the daily screen, or the table's bars.
    engine::Node* FrontLayer() const;

    // Tab (or Shift+Tab when `back`): shows the focus on the first (last) control when
    // hidden, else moves it on, round the ends. On the table it first brings the bottom
    // bar back (as a tap does), so an auto-hidden bar's buttons stay in reach. False
    // when there is no control.
    bool Step(bool back);
    // Enter: clicks the focused control; false when no focus shows.
    bool Press();
    void Hide();
    bool Shown() const { return focused.Get() != nullptr; }
    engine::Selectable* Focused() const { return focused.Get(); }

    void Awake() override;
    // Keeps the frame on the focused control; drops the focus when the control went
    // away or what is in front changed.
    void LateUpdate() override;

private:
    void PlaceRing();

    UIManager& manager;
    const engine::PointerInput* pointer;
    std::function<bool()> rightToLeft;
    std::unique_ptr<UIFocusRing> ring;
    engine::WeakRef<engine::Selectable> focused;
    engine::WeakRef<engine::Node> focusLayer;
};

}  // namespace tripeaks
