/*
 * Builds the table that links panel kinds to the functions creating their components. A function
 * takes the root node of a template copy, adds the panel class to it and returns the new component
 * as a UIPanelBase. It does not call Setup, so the panel has no manager or view group until that
 * has run.
 */
#include "ui/UIPanelFactories.h"

#include "engine/scene/Node.h"
#include "ui/UIBlackMask.h"
#include "ui/UICoinCount.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIFeedBack1Panel.h"
#include "ui/UIFeedBack2Panel.h"
#include "ui/UIFeedbackPanel.h"
#include "ui/UIGetCoinPanel.h"
#include "ui/UIHintNewGamePanel.h"
#include "ui/UILayoutChoosePanel.h"
#include "ui/UINewGamePanel.h"
#include "ui/UINewGameTipPanel.h"
#include "ui/UINewThemTip.h"
#include "ui/UINoviceGuide.h"
#include "ui/UIPreviewThemPanel.h"
#include "ui/UISettingsPanel.h"
#include "ui/UIStatisticPanel.h"
#include "ui/UIShowResPanel.h"
#include "ui/UIStatisticTipPanel.h"
#include "ui/UIThemTipPanel.h"
#include "ui/UIThemePanel.h"
#include "ui/UIWinPanel.h"

namespace tripeaks {
namespace {
// Pairs a kind with a lambda that captures nothing, so it can be kept and run at any later time. T
// has to derive from UIPanelBase for the return to compile. Nothing compares the kind with T's own
// Type(), so a new entry must name the one its class reports.
template <class T>
std::pair<UIPanelType, UIManager::PanelFactory> Entry(UIPanelType type) {
    return {type, [](engine::Node& root) -> UIPanelBase* { return root.AddComponent<T>(); }};
}
}  // namespace

// Builds a new list at each call. The kinds rule, magiccount, magicshop and usemagic have no entry
// here.
std::vector<std::pair<UIPanelType, UIManager::PanelFactory>> UIPanelFactories::All() {
    return {
        Entry<UIBlackMask>(UIPanelType::mask),
        Entry<UICoinCount>(UIPanelType::coincount),
        Entry<UIGetCoinPanel>(UIPanelType::getcoin),
        Entry<UIConfirmPanel>(UIPanelType::confirm),
        Entry<UIWinPanel>(UIPanelType::win),
        Entry<UINewGamePanel>(UIPanelType::newgame),
        Entry<UINewGameTipPanel>(UIPanelType::newgametip),
        Entry<UIHintNewGamePanel>(UIPanelType::hintnewgame),
        Entry<UIFeedbackPanel>(UIPanelType::feedback),
        Entry<UIFeedBack1Panel>(UIPanelType::feedback1),
        Entry<UIFeedBack2Panel>(UIPanelType::feedback2),
        Entry<UINoviceGuide>(UIPanelType::noviceguide),
        Entry<UILayoutChoosePanel>(UIPanelType::layoutchoose),
        Entry<UISettingsPanel>(UIPanelType::settings),
        Entry<UIStatisticPanel>(UIPanelType::statistics),
        Entry<UIStatisticTipPanel>(UIPanelType::statisticstip),
        Entry<UIThemePanel>(UIPanelType::theme),
        Entry<UIShowResPanel>(UIPanelType::showres),
        Entry<UIPreviewThemPanel>(UIPanelType::previewthem),
        Entry<UIThemTipPanel>(UIPanelType::themtip),
        Entry<UINewThemTip>(UIPanelType::newthemtip),
    };
}

}  // namespace tripeaks
