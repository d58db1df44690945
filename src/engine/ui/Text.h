#pragma once
// A text label drawn in the node's rectangle: string, font size (layer units), colour,
// alignment, wrapping and line spacing. Layout (bidirectional runs, a Noto font per
// script, line breaks where the language allows) is done by the text system; the
// raster is made once per string and size and reused.

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text, int fontSize = 32) : text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    HorizontalAlign GetHorizontalAlign() const { return hAlign_; }
    void SetHorizontalAlign(HorizontalAlign align) { hAlign_ = align; }
    VerticalAlign GetVerticalAlign() const { return vAlign_; }
    void SetVerticalAlign(VerticalAlign align) { vAlign_ = align; }
    bool Wrap() const { return wrap_; }
    // On: lines break to fit the rectangle's width. Off: one line per paragraph.
    void SetWrap(bool on) { wrap_ = on; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // The language whose faces and break rules apply; empty: the text system's.
    const std::string& Language() const { return language_; }
    void SetLanguage(std::string code) { language_ = std::move(code); }

    // The text laid out at the rectangle's current width, in layer units.
    TextLayout Layout() const;
    // Height (layer units) the text needs at the rectangle's current width.
    float PreferredHeight() const;
    // Width (layer units) of the widest line without wrapping.
    float PreferredWidth() const;

    void Draw(DrawContext& context) override;

private:
    TextStyle StyleFor(float pixelScale, float boxWidth) const;

    std::string text_;
    int fontSize_ = 32;
    HorizontalAlign hAlign_ = HorizontalAlign::Auto;
    VerticalAlign vAlign_ = VerticalAlign::Middle;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    std::string language_;
};

}  // namespace engine
