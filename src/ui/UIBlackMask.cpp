/*
 * Answers a tap on the dimming layer by closing the top panel, and in one case opens a follow-up
 * tip.
 */
#include "ui/UIBlackMask.h"

#include "data/DataManager.h"
#include "ui/IUIGameHost.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIBlackMask::OnButtonClick(const std::string&) {
    UIManager& ui = Manager();
    if (ui.Host().InFirstDeal()) return;
    // Read before Close, because the follow-up check below needs the type of the panel that was
    // closed.
    const UIPanelType t = ui.GetTop();
    if (t == UIPanelType::win || t == UIPanelType::getcoin) return;
    ui.Close();
    DataManager& data = ui.Data();
    if (t == UIPanelType::newthemtip && !data.OpenedTheme() && data.RealPlayCount() == 4) ui.Open(UIPanelType::themtip);
}

}  // namespace tripeaks
