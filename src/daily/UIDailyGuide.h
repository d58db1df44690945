#pragma once
// The daily screen's help: pages of a picture and a text, turned with the arrows, with
// one dot per page (the current one white, the others gray). Opens by itself on the
// daily screen's first showing. The pages come with the layout: every child of "Pages"
// is one page, its Image the picture and its child "Text" the text's key. The last
// page (the leaderboards) is left out when game services are not installed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "ui/GuideStyle.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
class Sprite;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UIDailyGuide : public engine::Component {
public:
    struct GuideInfo {
        std::string textKey;
        std::shared_ptr<engine::Sprite> sprite;
    };

    // Names of the controls below the guide's node.
    static constexpr const char* kPages = "Pages";
    static constexpr const char* kContentImage = "Card/ContentImage";
    static constexpr const char* kScroll = "Card/Scroll";
    static constexpr const char* kContentText = "Card/Scroll/ContentText";
    static constexpr const char* kLeft = "Card/LeftButton";
    static constexpr const char* kRight = "Card/RightButton";
    static constexpr const char* kClose = "Card/CloseButton";
    static constexpr const char* kPoints = "Card/Points";
    static constexpr const char* kPoint = "Point";

    // Takes the controls and the pages; starts hidden.
    void Awake() override;

    // Sets the page count (one fewer without game services), makes the dots and wires
    // the buttons.
    void Init(bool HaveGps);
    void Open();
    void Close();
    void Next();
    void Previous();
    // Shows the current page once the language data is in.
    void UpdateContent();
    bool IsShow() const;

    int Index() const { return index; }
    int Length() const { return length; }

    std::vector<GuideInfo> infos;
    engine::Image* ContentImage = nullptr;
    engine::Text* ContentText = nullptr;
    engine::Button* leftButton = nullptr;
    engine::Button* rightButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Node* point = nullptr;
    std::vector<engine::Image*> points;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Color gray = GuideStyle::kOtherDot;
    engine::ViewGroup* cg = nullptr;

private:
    void Turn(int to);
    void ShowPage();
    void Paint(int dot, bool current);

    int index = 0;
    int length = 0;
    bool wired = false;
};

}  // namespace tripeaks
