#include "presentation/LanguageText.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageManager.h"

namespace tripeaks {

void LanguageText::Awake() {
    text = GetNode().GetComponent<engine::Text>();
    if (!text) engine::Log::Error("LanguageText without a text control: " + GetNode().Path());
}

void LanguageText::Start() {
    lm = LanguageManager::Instance;
    if (!lm) {
        engine::Log::Error("LanguageText without a language manager: " + key);
        return;
    }
    lm->AddOnLanguageChange([this] { OnLanguageChange(); }, Handle());
    if (lm->HaveData()) OnLanguageChange();
}

std::string LanguageText::LookedUp() const {
    if (LanguageManager* manager = lm.Get()) return manager->GetString(key);
    return key;
}

void LanguageText::OnLanguageChange() {
    if (engine::Text* control = text.Get()) control->SetText(LookedUp());
}

}  // namespace tripeaks
