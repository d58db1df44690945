/*
 * Asks a yes/cancel question whose text and actions are supplied by the caller. SetConfirmYesEvent
 * must come before Open, which builds the text from the stored function; a language change builds
 * it again. OnButtonClick closes the panel and then runs the matching action.
 */
#include "ui/UIConfirmPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageManager.h"
#include "ui/UIManager.h"

namespace tripeaks {

void UIConfirmPanel::Init() {
    text = FindComponent<engine::Text>("Window/Text");
    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { UpdatText(); }, Handle());
}

void UIConfirmPanel::SetConfirmYesEvent(std::function<std::string()> textFun, std::function<void()> callback) {
    textStr = std::move(textFun);
    YesCallback = std::move(callback);
    CancelCallback = nullptr;
}

void UIConfirmPanel::UpdatText() {
    // A language change can arrive before a question has been set; calling an empty function would
    // throw.
    if (!textStr) return;
    shown = textStr();
    if (text) text->SetText(shown);
}

void UIConfirmPanel::Open() {
    UpdatText();
    // Last among its siblings, so it is drawn over them.
    GetNode().SetAsLastSibling();
    UIPanelBase::Open();
}

void UIConfirmPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == yes) {
        // Taken before closing: the action may set up the next question.
        std::function<void()> action = YesCallback;
        Manager().Close();
        if (action) action();
    } else if (buttonName == cancel) {
        // Copied for the same reason as above: a new question set during closing or by the action
        // would replace the member while it is in use.
        std::function<void()> action = CancelCallback;
        Manager().Close();
        if (action) action();
    } else if (buttonName == BlackMask) {
        Manager().Close();
    } else {
        UIPanelBase::OnButtonClick(buttonName);
    }
}

}  // namespace tripeaks
