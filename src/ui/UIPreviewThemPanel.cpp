/*
 * Shows the featured theme on the real table without storing it, and settles the choice by what is
 * stored when the panel closes. Open sets the open flag, hides the bottom panel and the mask, and
 * goes through UpdateThem, which a layout change also calls. Confirming stores the theme before
 * CloseAll, because Close puts the stored theme back on the table. Card faces may arrive late, so
 * their callbacks first check that the panel still exists.
 */
#include "ui/UIPreviewThemPanel.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "presentation/AdaptiveController.h"
#include "ui/IThemeTable.h"
#include "ui/ResoucesManager.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks {
namespace {
// Seconds for one direction of the fade; out and back take two.
constexpr float kLightTime = 1.0f;
}  // namespace

void UIPreviewThemPanel::Init() {
    light = FindComponent<engine::Image>("Light");
    banner = Find("Banner");
    buttons = Find("Buttons");
}

// Places the three parts from the bottom right corner or the middle of the bottom edge. In
// landscape x is -170 - 390 = -560 and the buttons' centre lies at 40 + 90 = 130.
void UIPreviewThemPanel::Arrange(bool landscape) {
    // Layer units; landscape keeps clear of the side menu at the right edge.
    constexpr float kSideMenu = 170, kBottom = 40, kGap = 20;
    constexpr float kButtonsHeight = 180, kBannerHeight = 220, kWidth = 780, kConfirmX = 195;
    const engine::Vec2 anchor = landscape ? engine::Vec2{1, 0} : engine::Vec2{0.5f, 0};
    const float x = landscape ? -kSideMenu - kWidth / 2 : 0;
    const float buttonsY = landscape ? kBottom + kButtonsHeight / 2 : 260;
    if (buttons) {
        buttons->Rect().anchorMin = buttons->Rect().anchorMax = anchor;
        buttons->SetAnchoredPosition({x, buttonsY});
    }
    if (light) {
        engine::Node& glow = light->GetNode();
        glow.Rect().anchorMin = glow.Rect().anchorMax = anchor;
        // The light sits behind the right-hand part of the buttons: x is 195 in portrait and -560
        // + 195 = -365 in landscape.
        glow.SetAnchoredPosition({x + kConfirmX, buttonsY});
    }
    if (banner) {
        const engine::Vec2 top = landscape ? anchor : engine::Vec2{0.5f, 1};
        banner->Rect().anchorMin = banner->Rect().anchorMax = top;
        // In landscape the banner stands on the buttons with a gap: 130 + 90 + 20 + 110 = 350. In
        // portrait it hangs 250 below the top edge.
        banner->SetAnchoredPosition(
            {x, landscape ? buttonsY + kButtonsHeight / 2 + kGap + kBannerHeight / 2 : -250});
    }
}

void UIPreviewThemPanel::OnDestroy() {
    // Asks for the instance again, as the controller may be gone before this panel at shutdown.
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

void UIPreviewThemPanel::ShowFeaturedFaces() {
    ResoucesManager* resources = Manager().Context().resources;
    IThemeTable* table = Manager().ThemeTable();
    if (!table) return;
    // With no resource manager there is nothing to wait for, so the faces are shown directly.
    if (!resources) {
        table->ShowCardFronts(FeaturedFaces);
        return;
    }
    // Decoded apart from the frame loop; shown only if the preview is still up by then.
    resources->RequestCardFront(FeaturedFaces, [this, alive = Handle()](bool ok) {
        // The handle is tested first, because reading the open flag of a destroyed panel would be
        // invalid.
        if (!alive.IsAlive() || !open || !ok) return;
        if (IThemeTable* t = Manager().ThemeTable()) t->ShowCardFronts(FeaturedFaces);
    });
}

void UIPreviewThemPanel::Open() {
    UIManager& ui = Manager();
    // Set before UpdateThem, which returns at once while the flag is false.
    open = true;
    if (ui.uiBottomPanel) ui.uiBottomPanel->Show(false);
    // The table is seen undimmed.
    if (UIPanelBase* mask = ui.FindPanel(UIPanelType::mask)) mask->Close();
    UpdateThem(ui.Context().adaptive ? ui.Context().adaptive->CurrentLayout() : 0, 0);
    if (light) {
        // A second opening would otherwise leave the earlier endless fade running beside the new
        // one.
        tween.Kill();
        engine::Color c{1, 1, 1, 1};
        light->SetColor(c);
        tween = engine::Tween::Fade(*light, 0, kLightTime)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetTarget(light->GetNode());
    }
    // Token 0 means not registered, so opening twice adds one listener.
    if (AdaptiveController* adaptive = ui.Context().adaptive; adaptive && !layoutToken)
        layoutToken = adaptive->AddLinser([this](int i, float s) { UpdateThem(i, s); },
                                          AdaptiveController::kGameLayoutPriority);
    GetNode().SetAsLastSibling();
    UIPanelBase::Open();
}

void UIPreviewThemPanel::UpdateThem(int i, float) {
    if (!open) return;
    // Layouts 0 and 1 count as portrait, 2 and above as landscape.
    Arrange(i >= 2);
    if (IThemeTable* table = Manager().ThemeTable()) {
        table->ShowBackground(FeaturedBackground);
        table->ShowCardBacks(FeaturedBack);
    }
    ShowFeaturedFaces();
}

void UIPreviewThemPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName != confirm && buttonName != cancel) {
        UIPanelBase::OnButtonClick(buttonName);
        return;
    }
    UIManager& ui = Manager();
    DataManager& data = ui.Data();
    if (buttonName == confirm) {
        data.SetSettingBG(FeaturedBackground);
        data.SetSettingCardBack(FeaturedBack);
        // The faces are stored once their set is there, so no card asks for a set on
        // its way (the preview asked for it at opening; it is usually there already).
        if (ResoucesManager* resources = ui.Context().resources) {
            UIManager* manager = &ui;
            resources->RequestCardFront(FeaturedFaces, [manager, alive = Handle()](bool ok) {
                // The open flag is not tested here, since CloseAll below has usually closed the
                // panel by then. If loading fails, the background and back stay stored and the
                // player keeps the old faces.
                if (!ok || !alive.IsAlive()) return;
                manager->Data().SetSettingCardFront(FeaturedFaces);
                if (IThemeTable* table = manager->ThemeTable()) table->ShowCardFronts(FeaturedFaces);
            });
        } else {
            data.SetSettingCardFront(FeaturedFaces);
        }
    }
    ui.CloseAll();
    // Follows a confirm as well as a cancel, and comes after CloseAll so that the tip is not
    // closed with the rest. The count must be exactly 4.
    if (!data.OpenedTheme() && data.RealPlayCount() == 4) ui.Open(UIPanelType::themtip);
}

void UIPreviewThemPanel::Close() {
    UIManager& ui = Manager();
    // Cleared before the stored theme returns, so a face request still under way cannot bring the
    // featured faces back.
    open = false;
    if (ui.uiBottomPanel) ui.uiBottomPanel->Show(true);
    const DataManager& data = ui.Data();
    if (IThemeTable* table = ui.ThemeTable()) {
        table->ShowBackground(data.SettingBG());
        table->ShowCardFronts(data.SettingCardFront());
        table->ShowCardBacks(data.SettingCardBack());
    }
    if (layoutToken && ui.Context().adaptive) ui.Context().adaptive->RemoveLinser(layoutToken);
    layoutToken = 0;
    tween.Kill();
    UIPanelBase::Close();
}

}  // namespace tripeaks
