#pragma once
// One cell of the daily calendar: the day number, or the crown the day has earned
// (gold: won on the day, silver: won later). Cells of days still to come are shown
// dimmed and cannot be chosen; cells outside the month are empty. The cells' toggles
// share one group, so choosing a cell lets go of the others.
//
// Controls, found on the cell's node: the Image (the cell background; its override
// picture marks the chosen cell), the ViewGroup, the Toggle, and the children
// "Complete" (the crown) and "Text" (the number).

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Toggle;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UIDayItem : public engine::Component {
public:
    // The pictures every cell shares.
    struct Pictures {
        std::shared_ptr<engine::Sprite> gold;
        std::shared_ptr<engine::Sprite> silver;
        std::shared_ptr<engine::Sprite> chosen;  // the chosen cell's background
    };

    static constexpr const char* kComplete = "Complete";
    static constexpr const char* kText = "Text";

    // `pictures` must outlive the cell; `onChosen(day)` runs when the cell is chosen.
    UIDayItem(const Pictures& pictures, std::function<void(int)> onChosen);

    // Takes the controls and listens to the toggle.
    void Awake() override;

    // Shows day `index` (0: no day): the number, or a crown when `complete` (gold when
    // `sameDay`); `disabled` cells are half transparent and cannot be chosen.
    void Init(int index, bool disabled, bool complete, bool sameDay);
    // Chooses this cell (its toggle on; the handler runs even when it was on already).
    void Choose();
    // The toggle changed: on shows the chosen picture and reports the day; off clears it.
    void OnToggleValueChanged(bool on);

    int Day() const { return day; }
    bool Complete() const { return complete; }
    bool Disabled() const { return disabled; }
    bool Chosen() const;

    engine::Image* im_bg = nullptr;
    engine::Image* im_complete = nullptr;
    engine::ViewGroup* cg = nullptr;
    engine::Text* text = nullptr;
    engine::Toggle* toggle = nullptr;

private:
    const Pictures& pictures;
    std::function<void(int)> onChosen;
    int day = 0;
    bool complete = false;
    bool disabled = true;
};

}  // namespace tripeaks
