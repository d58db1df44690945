/*
 * Runs the row of game buttons: routes their clicks to panels or to the game host, and keeps the
 * row's visibility, order and place up to date. Awake collects the row's children into lists that
 * the later methods work on, so it must come before Init, which applies the stored settings and
 * subscribes to layout changes. isShow is the one record of visibility, and ApplyShown copies it
 * to whichever groups carry the row. Update handles the automatic hiding and the new-game pulse.
 */
#include "ui/UIBottomPanel.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/AdaptiveController.h"
#include "ui/IUIGameHost.h"
#include "ui/UILanMenu.h"
#include "ui/UIManager.h"
#include "ui/UIModeTip.h"

namespace tripeaks {
namespace {
constexpr float kDimmed = 0.4f;

// Anchors in the parent's opposite corners with zero extra size make the node fill its parent.
// Position and rotation are reset too, since values left from the former parent would shift or
// turn it.
void Stretch(engine::Node& node) {
    node.Rect().anchorMin = {0, 0};
    node.Rect().anchorMax = {1, 1};
    node.Rect().pivot = {0.5f, 0.5f};
    node.SetSize({0, 0});
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalEulerAngles({0, 0, 0});
}
}  // namespace

void UIBottomPanel::Awake() {
    engine::Node& root = GetNode();
    cg = root.GetComponent<engine::ViewGroup>();
    if (!cg) cg = root.AddComponent<engine::ViewGroup>();
    row = root.Find("Row");
    if (!row) {
        engine::Log::Error("UIBottomPanel: the bar lacks its row");
        return;
    }
    // The row travels to the side menu in landscape; its own group hides it there too.
    rowGroup = row->GetComponent<engine::ViewGroup>();
    if (!rowGroup) rowGroup = row->AddComponent<engine::ViewGroup>();
    // buttomTransforms keeps the children in their starting order. ChangeLeftHandMode and
    // OnLayoutChange go by index in this list, not by sibling order, which changes with
    // handedness.
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        engine::Node* element = row->Child(i);
        buttomTransforms.push_back(element);
        if (auto* button = element->GetComponent<engine::Button>()) {
            const std::string name = element->Name();
            button->OnClick().AddListener([this, name] { OnButtonClick(name); });
        }
        auto* group = element->GetComponent<engine::ViewGroup>();
        if (!group) group = element->AddComponent<engine::ViewGroup>();
        if (element->Name() == hintButton) cg_hints.push_back(group);
        if (element->Name() == undoButton) cg_undos.push_back(group);
        if (engine::Node* dot = element->FindDeep("RedPoint")) {
            // The settings dot is switched by activating its node, the other dots by alpha. Hence
            // a dot elsewhere is collected only if it has a view group.
            if (element->Name() == settingButton) {
                setting_redPoints.push_back(dot);
            } else if (auto* dotGroup = dot->GetComponent<engine::ViewGroup>()) {
                cg_redPoints.push_back(dotGroup);
            }
        }
    }
    // An endless pulse: 0.3 s up to 1.1 and 0.3 s back. Without auto-kill the handle stays usable
    // for the pause, rewind and restart in Update, which also halts the pulse as soon as a game
    // runs or a window covers the table.
    if (engine::Node* newgame = row->Find(newgameButton)) {
        tweenerNewgame = engine::Tween::Scale(*newgame, 1.1f, 0.3f)
                             .SetEase(engine::Ease::Linear)
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetAutoKill(false)
                             .SetTarget(*newgame);
    }
    // The same pulse, but created paused: it waits for ShowUndoAni.
    if (engine::Node* undo = row->Find(undoButton)) {
        tweenerUndo = engine::Tween::Scale(*undo, 1.1f, 0.3f)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetAutoKill(false)
                          .SetTarget(*undo)
                          .Paused();
    }
}

void UIBottomPanel::Init() {
    // The bar starts shown and taking touches, whatever the template's group says.
    if (cg) cg->Show(isShow);
    for (engine::ViewGroup* dot : cg_redPoints) dot->SetAlpha(0);
    ShowSetting_redPoint(manager.Data().IsShowSettingRedPoint());
    ChangeLeftHandMode();
    if (AdaptiveController* adaptive = manager.Context().adaptive) {
        // A token of 0 means not subscribed, so calling Init again does not add a second listener.
        if (!layoutToken)
            layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                              AdaptiveController::kGameLayoutPriority);
        // Applied directly as well, so the row is placed for the current layout without waiting
        // for a change.
        OnLayoutChange(adaptive->CurrentLayout(), adaptive->CurrentScale());
    }
}

void UIBottomPanel::OnDestroy() {
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UIBottomPanel::OnButtonClick(const std::string& name) {
    IUIGameHost& host = manager.Host();
    // These three steps come before the name is looked at: a click on whichever button ends the
    // hint, stops the undo pulse and gives the bar its full delay again, even if the new-game
    // request is then refused.
    host.StopHint();
    ShowUndoAni(false);
    timer = HideDelay;
    if (name == settingButton) {
        manager.Open(UIPanelType::settings);
    } else if (name == themeButton) {
        manager.Open(UIPanelType::theme);
    } else if (name == newgameButton) {
        // While cards are dealt the game takes no moves: a new game would cut the deal.
        if (!host.NewGameAllowed()) return;
        manager.Open(UIPanelType::newgame);
    } else if (name == hintButton) {
        host.Hint();
    } else if (name == undoButton) {
        host.Undo();
    } else {
        engine::Log::Error("button name erro :" + name);
    }
}

void UIBottomPanel::Show(bool b) {
    isShow = b;
    if (manager.uiModeTip) manager.uiModeTip->ShowAni(b);
    cg->Show(b);
    ApplyShown();
    if (b) timer = HideDelay;
}

// Expects the row to have its final parent already, as that decides whether the side menu's group
// must follow. OnLayoutChange therefore moves the row first and calls this afterwards.
void UIBottomPanel::ApplyShown() {
    if (rowGroup) rowGroup->Show(isShow);
    // In landscape the side menu carries the row: it hides with the bar.
    if (row && manager.uiLanMenu && row->Parent() == &manager.uiLanMenu->GetNode() && manager.uiLanMenu->cg)
        manager.uiLanMenu->cg->Show(isShow);
}

// Changes the alpha and nothing else. HintDisabled reads the state back from it, so 0.4 counts as
// disabled and 1.0 as enabled; there is no separate flag to keep in step. The undo pair works the
// same way.
void UIBottomPanel::HintButtonDisable(bool b) {
    for (engine::ViewGroup* group : cg_hints) group->SetAlpha(b ? kDimmed : 1.0f);
}

void UIBottomPanel::UndoButtonDisable(bool b) {
    for (engine::ViewGroup* group : cg_undos) group->SetAlpha(b ? kDimmed : 1.0f);
}

bool UIBottomPanel::HintDisabled() const { return !cg_hints.empty() && cg_hints.front()->Alpha() < 1.0f; }

bool UIBottomPanel::UndoDisabled() const { return !cg_undos.empty() && cg_undos.front()->Alpha() < 1.0f; }

void UIBottomPanel::ShowUndoAni(bool b) {
    if (!tweenerUndo.IsValid()) return;
    if (b) {
        // A repeated request leaves a running pulse alone; restarting it each time would make the
        // button jump.
        if (!tweenerUndo.IsPlaying()) tweenerUndo.Restart();
    } else if (tweenerUndo.IsPlaying()) {
        tweenerUndo.Pause();
        // Pausing alone would leave the button at whatever size the pulse had reached; rewinding
        // returns it to the starting scale.
        tweenerUndo.Rewind();
    }
}

void UIBottomPanel::ShowRedPoint(bool b) {
    if (b) return;  // only the daily win clears them; nothing lights them here
    for (engine::ViewGroup* dot : cg_redPoints) dot->SetAlpha(0);
}

void UIBottomPanel::ShowSetting_redPoint(bool b) {
    for (engine::Node* dot : setting_redPoints) dot->SetActive(b);
}

void UIBottomPanel::ChangeLeftHandMode() {
    const bool left = manager.Data().SettingLeftHandMode();
    // Sending the elements to the front one by one reverses them: A, B, C becomes C, B, A. Sending
    // them to the back one by one restores A, B, C. Both loops follow the starting order, so
    // repeating the call with the same setting changes nothing.
    for (std::size_t i = 0; i < buttomTransforms.size(); ++i) {
        engine::Node* element = buttomTransforms[i];
        if (left) {
            element->SetAsFirstSibling();
        } else {
            element->SetAsLastSibling();
        }
        // Elements after the first five are turned by half a turn for left-handed play; the first
        // five get just the new order.
        if (i >= 5) element->SetLocalEulerAngles({0, 0, left ? 180.0f : 0.0f});
    }
    if (manager.uiModeTip) manager.uiModeTip->SetLeftHanded(left);
}

void UIBottomPanel::OnLayoutChange(int layout, float) {
    if (!row) return;
    engine::Node* menu = manager.uiLanMenu ? &manager.uiLanMenu->GetNode() : nullptr;
    // Layouts above 1 use the side menu. Without a menu the row stays in the bar whatever the
    // layout.
    const bool landscape = layout > 1 && menu;
    row->SetParent(landscape ? menu : &GetNode());
    Stretch(*row);
    ApplyShown();
    // The side menu lies turned along the edge; its icons stay upright.
    const float upright = landscape ? (layout == 2 ? -90.0f : 90.0f) : 0.0f;
    // The turn goes on the child "Face" of the first five elements, leaving the element's own
    // rotation alone. Layout 2 turns it by -90 degrees, the other landscape layouts by 90, and
    // back in the bar it returns to 0.
    for (std::size_t i = 0; i < buttomTransforms.size() && i < 5; ++i)
        if (engine::Node* face = buttomTransforms[i]->Find("Face")) face->SetLocalEulerAngles({0, 0, upright});
}

void UIBottomPanel::Update() {
    const float dt = engine::Engine::Instance().GetTime().DeltaTime();
    const bool covered = manager.WhetherWindowDisplay();
    // A covering window or a finished game holds the countdown without resetting it: with 2 s left
    // when a panel opens, 2 s are left after it closes. A click or showing the bar sets it back to
    // 5 s.
    if (manager.Data().SettingAutoHideMenu() && !covered && playing && isShow) {
        timer -= dt;
        if (timer < 0) Show(false);
    }
    if (tweenerNewgame.IsValid()) {
        // The pulse runs while no game is played and no window covers the table. Asking IsPlaying
        // first means each change acts once, rather than restarting the tween on every frame.
        if (tweenerNewgame.IsPlaying() && (covered || playing)) {
            tweenerNewgame.Pause();
            tweenerNewgame.Rewind();
        } else if (!tweenerNewgame.IsPlaying() && !playing && !covered) {
            tweenerNewgame.Restart();
        }
    }
}

}  // namespace tripeaks
