#pragma once
// The theme panel: three tab pages (backgrounds, card backs, card faces), each a
// scrolling grid with one toggle per theme in one toggle group. Turning a toggle on
// shows the theme on the table at once and stores it. Themes still to buy wear a lock
// cover with their price; a tap on it asks, and yes spends the coins, unlocks the
// theme for good and chooses it in one change of the store, then reveals it. The
// background and card-back pages end with a button that takes a picture of the
// player's own from the device (the answer comes back by name: DonwLoadBackground,
// DonwLoadCardBack); the own theme is one more toggle, replaced by later picks.
//
// The built-in toggles are made from the cell templates "bgToggle" and "cbToggle"
// (one per built-in theme of the resource store, with its thumbnail from the bundle
// "themethumb"); lock covers from "lockMask". Docs: docs/themes.md.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/UIPanel.h"

namespace engine {
class GridLayout;
class Image;
class Node;
class ScrollRect;
class Sprite;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace tripeaks {

class IThemeTable;
class ResoucesManager;
class UICoinCount;

class UIThemePanel : public UIPanel {
public:
    static constexpr const char* addBackground = "addBackground";
    static constexpr const char* addCardBack = "addCardBack";
    static constexpr const char* USER_BG = "userdefined-background";
    static constexpr const char* USER_CB = "userdefined_backcard";
    static constexpr const char* LOCK_BG = "LOCK_BG";
    static constexpr const char* LOCK_CARDBACK = "LOCK_CARDBACK";
    static constexpr const char* LOCK_CARDFACE = "LOCK_CARDFACE";
    // Coins a watched video brings when a theme costs more than the player has.
    static constexpr int VideoCoins = 60;
    // Size of a thumbnail made from a picture (the player's own background).
    static constexpr int ThumbWidth = 170;
    static constexpr int ThumbHeight = 258;

    // The pages in tab order: backgrounds, card backs, card faces.
    static constexpr int PageCount = 3;

    UIPanelType Type() const override { return UIPanelType::theme; }
    // Remembers that the panel was seen, shows the first tab and the coin counter.
    void Open() override;
    // Scrolls every page back to the top, lets go of the coin counter.
    void Close() override;
    void OnButtonClick(const std::string& buttonName) override;

    // Tab `i` of both tab bars and its page follow `b`.
    void OnMenuToggleChange(int i, bool b);
    // A theme toggle turned on: shows and stores the theme (turning off does nothing).
    void OnBackgroundToggleChange(int i, bool b);
    void OnCardFrontToggleChange(int i, bool b);
    void OnCardBackToggleChange(int i, bool b);
    // Turns theme toggle `i` on (which shows and stores it); an index without a
    // toggle is logged.
    void BgToggleChange(int i);
    void CardFrontToggleChange(int i);
    void CardBackToggleChange(int i);
    // Covers `toggle` with its price when the theme `lockKey` + `index` is still to buy.
    void Lock(engine::Toggle& toggle, const std::string& lockKey, int index);
    // The purchase of a covered theme: asks, then buys or offers coins.
    void OnLockClick(const std::string& lockKey, int index);
    // Adds the own background's toggle when there are fewer than `bgCount` toggles;
    // false when nothing was added.
    bool AddUserBackground(int bgCount);
    bool AddUserCardBack(int cbCount);
    // The import buttons: the device lets the player pick a picture.
    void AddBackgroundClick();
    void AddCardBackClick();
    // Called back by the device once the picked picture is stored.
    void DonwLoadBackground();
    void DonwLoadCardBack();
    // A 170 x 258 thumbnail of `sprite`, cropped to the card shape; null when its pixels
    // cannot be read.
    static std::shared_ptr<engine::Sprite> Tailor(const engine::Sprite& sprite);
    // Portrait layouts (0, 1) show the top tab bar, landscape ones the side bar; the
    // window, the columns and the grid heights follow the canvas.
    void OnLayoutChange(int i, float s);
    // Arranges the window, the tabs and the grids for the current layout and language.
    void Arrange();
    // Height of a grid of `n` cells in `columns` columns: every row (cell and spacing)
    // and the whole top and bottom padding.
    static float GridHeight(int n, int columns, float cellHeight, float spacing, float top, float bottom);

    // The user files folder (where the device stores the picked pictures).
    std::filesystem::path path;
    int BGDefaultCount = 0;
    int CBDefaultCount = 0;
    std::vector<engine::Node*> panels;
    std::vector<engine::ScrollRect*> scrollRects;
    std::vector<engine::Toggle*> MenuToggles, MenuTogglesLan;
    engine::Node* menuToggles = nullptr;
    engine::Node* menuTogglesLan = nullptr;
    std::vector<engine::Toggle*> bgToggles, cardBackToggles, cardFrontToggles;
    engine::Node* glg_BG = nullptr;
    engine::Node* glg_CB = nullptr;
    engine::Node* glg_CF = nullptr;
    UICoinCount* uiCoinCount = nullptr;

    // The lock cover of a theme, if it wears one.
    engine::Node* Cover(const std::string& lockKey, int index) const;

    void OnDestroy() override;

protected:
    void Init() override;

private:
    // A cell of template `cell` named `prefix` + index in `grid`, wired to `changed(index, on)`, showing
    // `picture`; null when the template cannot be made.
    engine::Toggle* MakeToggle(engine::Node& grid, const char* cell, const char* prefix, int index, std::shared_ptr<engine::Sprite> picture,
                               void (UIThemePanel::*changed)(int, bool));
    std::shared_ptr<engine::Sprite> Thumbnail(const std::string& frame) const;
    // The picture a toggle shows.
    static engine::Image* Picture(engine::Toggle& toggle);
    // Yes on the purchase question.
    void Buy(const std::string& lockKey, int index);
    engine::Toggle* ToggleOf(const std::string& lockKey, int index) const;
    // Turns on the toggle of the stored choice when it exists, else toggle 0 (stored).
    static void TurnOnStored(std::vector<engine::Toggle*>& toggles, int stored, const char* what);
    void ArrangeGrid(engine::Node* grid, float width);
    // The player's picture `file` in the user files folder; null (logged) when unreadable.
    std::shared_ptr<engine::Sprite> LoadOwnPicture(const char* file) const;
    // Chooses the own theme's toggle: turning it on shows and stores the theme; when it
    // is on already, `showAgain(theme)` puts the new picture on the table.
    void ChooseOwn(engine::Toggle& own, void (IThemeTable::*showAgain)(int), int theme);
    void OpenCam(const char* callBack, const char* saveName, int width, int height);

    ResoucesManager* resources = nullptr;
    engine::Node* window = nullptr;
    engine::Node* pagesNode = nullptr;
    std::map<std::pair<std::string, int>, engine::Node*> covers;
    // The face set asked for last: a set that arrives after another was chosen is not stored.
    int wantedFront = -1;
    int layoutToken = 0;
    std::vector<int> messageIds;
};

}  // namespace tripeaks
