#pragma once
// The yes/cancel question, an overlay. Its text is made when it opens, so it is always
// in the current language; "yes" closes the panel first and then runs the action, so
// the action may ask a further question.

#include <functional>
#include <string>

#include "ui/UIPanelBase.h"

namespace engine {
class Text;
}

namespace tripeaks {

class UIConfirmPanel : public UIPanelBase {
public:
    static constexpr const char* yes = "yes";
    static constexpr const char* cancel = "cancel";
    static constexpr const char* BlackMask = "BlackMask";

    UIPanelType Type() const override { return UIPanelType::confirm; }
    // The question (made at opening) and the yes action.
    // Clears any cancel action of an earlier question.
    void SetConfirmYesEvent(std::function<std::string()> text, std::function<void()> callback);
    // What the "cancel" button does beyond closing (the mask and the back key only
    // close); set after SetConfirmYesEvent.
    void SetCancelEvent(std::function<void()> callback) { CancelCallback = std::move(callback); }
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Shows the question's text in the current language.
    void UpdatText();
    const std::string& ShownText() const { return shown; }

    engine::Text* text = nullptr;
    std::function<std::string()> textStr;
    std::function<void()> YesCallback;
    std::function<void()> CancelCallback;

protected:
    void Init() override;

private:
    std::string shown;
};

}  // namespace tripeaks
