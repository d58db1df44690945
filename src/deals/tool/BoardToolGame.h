#pragma once
// Developer viewer of a BoardInfos collection: pick a layout and a deal index, press
// the button, and the winning line of that deal goes to the developer log. The entry
// fields clamp what is typed (index 0..1999, layout 0..3; anything not a number is 0)
// and show the clamped value. Reached with `tripeaks --board-viewer FILE`.

#include <string>
#include <string_view>

#include "deals/tool/BoardInfos.h"
#include "engine/scene/Component.h"

namespace tripeaks::Pelorin::Tool {

class BoardToolGame : public engine::Component {
public:
    static constexpr int kMaxIndex = 1999;

    std::string text;  // the BoardInfos JSON document shown
    BoardInfos boardInfos;
    std::string inputField = "0";   // deal index entry
    std::string inputField0 = "0";  // layout entry
    int index = 0;
    int layer = 0;

    // `text`: the BoardInfos JSON to show (read at Awake, which runs when the component
    // is added).
    explicit BoardToolGame(std::string text = {}) : text(std::move(text)) {}

    // Reads boardInfos from `text`.
    void Awake() override;

    // Editing of the index field ended with `typed`: parse, clamp, write back.
    void OnIndexEditEnd(std::string_view typed);
    // Editing of the layout field ended with `typed`.
    void OnLayerEditEnd(std::string_view typed);
    // The button: logs the winning line of the chosen deal.
    void OnButton();

    // Logs ShowStep of GetBoardInfo(layer, index), or an error line when there is none.
    void TestGame(int layer, int index);
    // Entry `index` of the list of `layout`; nothing outside the lists.
    const BoardInfo* GetBoardInfo(int layout, int index) const;

    // The integer in `typed` (0 when it is not one) clamped to lo..hi.
    static int ParseClamped(std::string_view typed, int lo, int hi);
};

}  // namespace tripeaks::Pelorin::Tool
