#pragma once
// A text control that shows the text of its key in the current language and refreshes
// itself whenever a new table arrives. Attached beside the node's engine text.

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentRegistry;
class Text;
}

namespace tripeaks {

class LanguageManager;

class LanguageText : public engine::Component {
public:
    LanguageText() = default;
    explicit LanguageText(std::string textKey) : key(std::move(textKey)) {}

    // The localisation key the control shows (set with the control).
    std::string key;

    // At creation: takes the node's text control and, when a table is in, shows the text.
    void Awake() override;
    // Registers with the language manager and shows the text at once if a table is in.
    void Start() override;
    // Shows the current text of `key`.
    virtual void OnLanguageChange();

    // Makes the language components available to templates: the types "LanguageText",
    // "LanguageHightForText" and "LanguageRemoveText" (settings "key", and "removeLast"),
    // "TextFit" (the settings of "Text"), "LanguageMirror" (no settings), and a
    // LanguageText for every "Text" or "TextFit" that names a "key" and has no language
    // component of its own.
    static void RegisterComponents(engine::ComponentRegistry& registry);

protected:
    // The current language's text of `key` (the key itself without a manager).
    std::string LookedUp() const;

    engine::WeakRef<engine::Text> text;
    engine::WeakRef<LanguageManager> lm;
};

}  // namespace tripeaks
