#pragma once
// What the theme panels ask of the table: showing a background, a face set or a card
// back on what lies there now. Nothing is stored here; the panels store the player's
// choice themselves. The game flow implements it; the interface never reaches the
// cards or the background node itself.

namespace tripeaks {

class IThemeTable {
public:
    virtual ~IThemeTable() = default;
    // The table shows background `index` (re-fitted on every later layout change).
    virtual void ShowBackground(int index) = 0;
    // Every face-up card shows its face of set `set` (loaded or on its way).
    virtual void ShowCardFronts(int set) = 0;
    // Every face-down card shows card back `back`.
    virtual void ShowCardBacks(int back) = 0;
};

}  // namespace tripeaks
