#pragma once
// The layout choice: which of the four tableau layouts new deals are drawn from. At
// least one stays chosen; "Set" stores the choice, "Cancel" leaves it as it was.

#include <memory>
#include <string>
#include <vector>

#include "ui/UIScrollRectPanel.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace tripeaks {

class UILayoutChoosePanel : public UIScrollRectPanel {
public:
    static constexpr const char* Tirpeaks = "Tirpeaks";
    static constexpr const char* Airplane = "Airplane";
    static constexpr const char* Pyramid = "Pyramid";
    static constexpr const char* Flowers = "Flowers";
    static constexpr const char* Set = "Set";
    static constexpr const char* Cancel = "Cancel";

    UIPanelType Type() const override { return UIPanelType::layoutchoose; }
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    void UpdateUI();
    // Toggles layout bit `input` unless it is the only one chosen.
    void UpdateDiffculty(int input);
    // Ends the layout introduction and stores the choice.
    void SetDiffculty();

    int nowDiffculty = 1;
    std::vector<engine::Image*> images;
    std::shared_ptr<engine::Sprite> sprites[2];

protected:
    void Init() override;
};

}  // namespace tripeaks
