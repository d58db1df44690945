#pragma once
// A language text whose rectangle grows or shrinks to the height its text needs, at the
// rectangle's width, after every change (for texts of unknown length in scroll views).

#include "presentation/LanguageText.h"

namespace engine {
struct RectData;
}

namespace tripeaks {

class LanguageHightForText : public LanguageText {
public:
    using LanguageText::LanguageText;

    // At creation: takes the text control and the node's rectangle.
    void Awake() override;
    // Shows the text, then sets the rectangle's height to the text's preferred height.
    void OnLanguageChange() override;

protected:
    engine::RectData* rm = nullptr;
};

}  // namespace tripeaks
