#pragma once
// The beginner's guide, which also serves as the rules: pages of a picture and a text,
// paged with left and right buttons and shown as dots. Every opening starts at page 1.

#include <string>
#include <vector>

#include "ui/GuideStyle.h"
#include "ui/UIScrollRectPanel.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace tripeaks {

class UINoviceGuide : public UIScrollRectPanel {
public:
    static constexpr const char* LeftButtonName = "leftButton";
    static constexpr const char* RightButtonName = "rightButton";

    // One page: its text's key and its picture (a group of the template).
    struct GuideInfo {
        std::string textKey;
        engine::Node* sprite = nullptr;
    };

    UIPanelType Type() const override { return UIPanelType::noviceguide; }
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    void Next();
    void Previous();
    // Shows page `index` in the current language.
    void UpdateContent();
    bool IsLastIndex() const { return index >= length - 1; }

    std::vector<GuideInfo> infos;
    engine::Node* ContentImage = nullptr;
    engine::Text* ContentText = nullptr;
    engine::Button* leftButton = nullptr;
    engine::Button* rightButton = nullptr;
    engine::Node* point = nullptr;
    std::vector<engine::Image*> points;
    engine::Color gray = GuideStyle::kOtherDot;
    int index = 0;
    int length = 0;

protected:
    void Init() override;

private:
    void Dot(int i, bool current);
};

}  // namespace tripeaks
