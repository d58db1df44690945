#pragma once
// Mirrors a row of a screen while the current language reads right to left (Arabic,
// Hebrew): a "label … value" row then reads from the right, the label at the right and
// the value at the left. Its node's children swap sides (anchors, pivots and horizontal
// positions reflected about the row's centre) and their texts' left and right
// alignments trade places; a language that reads left to right puts them back. On a
// grid the rows fill from the right instead (first entry, first theme at the right).

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace tripeaks {

class LanguageManager;

class LanguageMirror : public engine::Component {
public:
    // Registers with the language manager and follows the current language at once.
    void Start() override;
    // Mirrors or restores the children for the current language.
    void OnLanguageChange();
    // True while the children stand mirrored.
    bool Mirrored() const { return mirrored_; }

    // Reflects one node about its parent's vertical centre line and swaps the left and
    // right alignment of its text (applying it twice restores the node).
    static void Reflect(engine::Node& node);

private:
    engine::WeakRef<LanguageManager> lm;
    bool mirrored_ = false;
};

}  // namespace tripeaks
