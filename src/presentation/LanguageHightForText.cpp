/*
 * Lets the base class show the new text first, because the height measured afterwards must belong
 * to that text; the width is kept.
 */
#include "presentation/LanguageHightForText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace tripeaks {

void LanguageHightForText::Awake() {
    LanguageText::Awake();
    rm = &GetNode().Rect();
}

void LanguageHightForText::OnLanguageChange() {
    LanguageText::OnLanguageChange();
    engine::Text* control = text.Get();
    if (!control || !rm) return;
    rm->size = {rm->size.x, control->PreferredHeight()};
}

}  // namespace tripeaks
