#pragma once
// The rating prompt shown instead of the win panel at a few wins: five stars to tap
// and a submit button. Low ratings lead to the support mail, high ones to the store
// page; every path ends at the win panel, and once answered it never comes again.

#include <string>
#include <vector>

#include "engine/tween/TweenRef.h"
#include "ui/UIScrollRectPanel.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace tripeaks {

class DataManager;
class IUIGameHost;

class UIFeedbackPanel : public UIScrollRectPanel {
public:
    static constexpr const char* CommitButton = "CommitButton";

    UIPanelType Type() const override { return UIPanelType::feedback; }
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Every way out (the close button, the back key) ends at the win panel, unless the
    // submit goes on to the store page or the mail prompt first.
    void Close() override;
    void OnCommitClick();
    // Lights the stars one after another as an invitation, then lets the player submit.
    void Ani();
    void ToFeedBack();
    void ToEvaluate();
    // Whether the prompt comes instead of the win panel now.
    static bool CanShowFB(const DataManager& data, const IUIGameHost& host);

    std::vector<engine::Button*> statBtns;
    std::vector<engine::Image*> statImgs;
    engine::Button* go_fb_Button = nullptr;
    int startCount = 0;

protected:
    void Init() override;

private:
    void ShowStars(int count);
    // Leaves for `next` instead of the win panel.
    void LeaveFor(UIPanelType next);
    engine::TweenRef ani;
    bool successorChosen = false;
};

}  // namespace tripeaks
