/*
 * Runs the star rating prompt: opening clears the rating and schedules the star animation, star
 * taps set the rating, and submit picks the next panel from it. The submit button's interactable
 * state also gates star taps, so both wait for the animation to finish. Closing opens the win
 * panel unless a submit has already chosen a successor.
 */
#include "ui/UIFeedbackPanel.h"

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/DelayManager.h"
#include "ui/IUIGameHost.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIFeedbackPanel::Init() {
    UIScrollRectPanel::Init();
    if (engine::Node* stars = Find("Window/Stars"))
        for (std::size_t i = 0; i < stars->ChildCount(); ++i) {
            engine::Node* star = stars->Child(i);
            // Both lists get one entry per child, null included, so index i means the same star in
            // each and stands for a rating of i + 1.
            statBtns.push_back(star->GetComponent<engine::Button>());
            engine::Node* lit = star->Find("Lit");
            statImgs.push_back(lit ? lit->GetComponent<engine::Image>() : nullptr);
        }
    go_fb_Button = FindComponent<engine::Button>("Window/" + std::string(CommitButton));
}

bool UIFeedbackPanel::CanShowFB(const DataManager& data, const IUIGameHost& host) {
    if (!data.CanShowFB()) return false;
    const bool developed = UserInfo::IsDevelopedRegions();
    const int wins = data.RealWinCount_FB();
    // The first milestone skips the launch and one-hour checks below; later ones need both. Counts
    // must match exactly: outside developed regions, with both checks passed, 6 wins qualifies and
    // 7 does not.
    if (wins == (developed ? 5 : 3)) return true;
    if (data.LaunchCount_FB() <= 1 || !host.OverSpaceOfTime_1h_FB()) return false;
    if (developed) return wins == 8 || wins == 16 || wins == 24;
    return wins == 6 || wins == 10 || wins == 15;
}

void UIFeedbackPanel::ShowStars(int count) {
    for (std::size_t i = 0; i < statImgs.size(); ++i)
        if (statImgs[i]) statImgs[i]->SetColor(static_cast<int>(i) < count ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0});
}

void UIFeedbackPanel::Open() {
    startCount = 0;
    ShowStars(0);
    // Ani runs only after the delay below, so submit and stars are locked here already.
    if (go_fb_Button) go_fb_Button->SetInteractable(false);
    DelayManager::Instance().DelayCallBack(Manager().PanelAniTime(), [this] { Ani(); }, *this);
    UIScrollRectPanel::Open();
}

void UIFeedbackPanel::Ani() {
    if (go_fb_Button) go_fb_Button->SetInteractable(false);
    // Submitting without a rating calls this again, so a previous run is stopped before a new one
    // drives the same images.
    ani.Kill();
    engine::SequenceHandle seq = engine::Tween::Sequence();
    for (engine::Image* img : statImgs) {
        if (!img) continue;
        engine::Node& node = img->GetNode();
        seq.AppendCallback([img] { img->SetColor({1, 1, 1, 1}); });
        seq.Append(engine::Tween::Scale(node, 1.2f, 0.05f));
        seq.Append(engine::Tween::Scale(node, 1.0f, 0.1f));
    }
    // Taken before any pulse is inserted so the stars pulse together; reading it inside the loop
    // would push each pulse behind the last. With five lit images it is 5 * 0.15 = 0.75 s.
    const float end = seq.Duration(false);
    for (engine::Image* img : statImgs) {
        if (!img) continue;
        engine::Node& node = img->GetNode();
        engine::SequenceHandle pulse = engine::Tween::Sequence();
        pulse.Append(engine::Tween::Scale(node, 0.8f, 0.2f));
        pulse.Append(engine::Tween::Scale(node, 1.2f, 0.2f));
        pulse.Append(engine::Tween::Scale(node, 1.0f, 0.2f));
        pulse.Append(engine::Tween::Fade(*img, 0, 0.1f));
        seq.Insert(end, pulse);
    }
    seq.AppendCallback([this] {
        if (go_fb_Button) go_fb_Button->SetInteractable(true);
    });
    seq.SetTarget(GetNode());
    ani = seq;
}

void UIFeedbackPanel::OnButtonClick(const std::string& name) {
    for (std::size_t i = 0; i < statBtns.size(); ++i) {
        if (!statBtns[i] || statBtns[i]->GetNode().Name() != name) continue;
        if (!go_fb_Button || !go_fb_Button->Interactable()) return;
        startCount = static_cast<int>(i) + 1;
        ShowStars(startCount);
        return;
    }
    if (name == CommitButton) {
        OnCommitClick();
    } else if (name == CloseButton) {
        Manager().Close();
    }
    // Other names are ignored on the rating panel.
}

void UIFeedbackPanel::OnCommitClick() {
    if (startCount == 0) {
        Ani();
    } else if (startCount <= 3) {
        ToFeedBack();
    } else {
        ToEvaluate();
    }
}

void UIFeedbackPanel::Close() {
    UIScrollRectPanel::Close();
    if (successorChosen) {
        successorChosen = false;
        return;
    }
    Manager().Open(UIPanelType::win);
}

void UIFeedbackPanel::LeaveFor(UIPanelType next) {
    Manager().Data().SetCanShowFB(false);
    // Set before Manager().Close(), whose call to Close() consumes it; otherwise the win panel
    // would open as well as next.
    successorChosen = true;
    Manager().Close();
    Manager().Open(next);
}

// A way whose address the build lacks ends at the results instead of a panel whose
// button would open nothing.
void UIFeedbackPanel::ToFeedBack() {
    LeaveFor(Manager().Context().supportAddress.empty() ? UIPanelType::win : UIPanelType::feedback2);
}

void UIFeedbackPanel::ToEvaluate() {
    LeaveFor(Manager().Context().storePage.empty() ? UIPanelType::win : UIPanelType::feedback1);
}

}  // namespace tripeaks
