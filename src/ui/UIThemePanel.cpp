/*
 * Builds three pages of toggles, for backgrounds, card backs and face sets, where the player
 * chooses, buys or imports a theme. A toggle's index is also the number stored in the data and
 * given to the theme table, so the order of the toggle vectors matters. Turning a toggle on runs
 * its listener, which stores the index and shows the theme. A priced theme carries a cover whose
 * click leads through a question to Buy, which removes the cover and turns the toggle on. An
 * imported picture arrives by a device message and takes the index after the built-in ones.
 */
#include "ui/UIThemePanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/app/Screen.h"
#include "engine/content/BundleLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/GameJava.h"
#include "presentation/AdaptiveController.h"
#include "presentation/LanguageManager.h"
#include "ui/IAdPlacements.h"
#include "ui/IThemeTable.h"
#include "ui/IUIGameHost.h"
#include "ui/OwnPictures.h"
#include "ui/ResoucesManager.h"
#include "ui/UICoinCount.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIGetCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UIShowResPanel.h"
#include "ui/UIText.h"
#include "ui/UIWindowFit.h"

namespace tripeaks {
namespace {
constexpr const char* kBuyKey = "花费金币购买此商品？";           // lang-key: "花费金币购买此商品？"
constexpr const char* kShortKey = "金币不足";                     // lang-key: "金币不足"
constexpr const char* kThemeVideoKey = "是否观看一个短视频来获取60金币？";  // lang-key: "是否观看一个短视频来获取60金币？"
// The order is backgrounds, card backs, face sets; Init ties the tabs and the three grids to these
// positions.
constexpr const char* kPageNames[UIThemePanel::PageCount] = {"Page0", "Page1", "Page2"};

// Where the window lies on the canvas (layer units from each edge): below the coin
// counter at the top right, clear of the screen's edges.
struct Margins {
    // The brace initialisers below rely on this order.
    float left, right, top, bottom;
};
constexpr Margins kPortraitMargins{40, 40, 220, 50};
constexpr Margins kLandscapeMargins{60, 60, 205, 35};
// The tab bars: a row under the title in portrait, a column at the left in landscape.
constexpr float kTabGap = 20;
constexpr float kPortraitTabHeight = 110;
constexpr float kPortraitTabsTop = 130;
constexpr float kLandscapeTabWidth = 300;
constexpr float kLandscapeTabHeight = 120;
constexpr float kLandscapeTabsTop = 130;
// The pages' area inside the window.
constexpr Margins kPortraitPages{30, 30, 265, 30};
// The left inset makes room for the column of tabs: 300 + 60 = 360.
constexpr Margins kLandscapePages{kLandscapeTabWidth + 60, 30, 130, 30};
// Least room between a grid and its page's sides.
constexpr float kGridSide = 12;

// Stretches the node over its parent less the margins. With the anchors in the corners the size is
// relative to the parent, hence negative, and the position shifts the centre: kPortraitMargins
// gives the size (-80, -270) and the position (0, -85), lower because the top margin is the larger
// one.
void Place(engine::Node& node, const Margins& m) {
    engine::RectData& r = node.Rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    node.SetSize({-(m.left + m.right), -(m.top + m.bottom)});
    node.SetAnchoredPosition({(m.left - m.right) / 2, (m.bottom - m.top) / 2});
}

// Turns a theme toggle on without running its change (the theme is on the table
// already); its check mark follows only notified changes, so it is shown here.
void QuietlyOn(engine::Toggle& toggle) {
    toggle.SetIsOnWithoutNotify(true);
    if (engine::Node* check = toggle.GetNode().Find("Check")) check->SetActive(true);
}

// Null both when there is no bridge at all and when it is of another type, so callers need a
// single test.
GameJava* Bridge() {
    if (!MyAndroidJava::HasInstance()) return nullptr;
    return dynamic_cast<GameJava*>(&MyAndroidJava::GetInstance());
}
}  // namespace

// Rounds the rows up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. Each row brings a full
// spacing, the last one included, so cells 100 high with spacing 10 need 330 plus the padding. No
// cells give the padding alone.
float UIThemePanel::GridHeight(int n, int columns, float cellHeight, float spacing, float top, float bottom) {
    if (columns < 1) columns = 1;
    const int rows = n <= 0 ? 0 : (n + columns - 1) / columns;
    return (spacing + cellHeight) * static_cast<float>(rows) + top + bottom;
}

// Makes a thumbnail of the cell's size, named after its source. Null means the pixels could not be
// read; the callers pass that on, and the cell then has no picture.
std::shared_ptr<engine::Sprite> UIThemePanel::Tailor(const engine::Sprite& sprite) {
    SDL_Surface* thumb = OwnPictures::CardShaped(sprite, ThumbWidth, ThumbHeight);
    if (!thumb) {
        engine::Log::Error("Tailor: the picture's pixels cannot be read: " + sprite.Name());
        return nullptr;
    }
    return engine::Sprite::FromSurface(thumb, "thumb_" + sprite.Name());
}

// The order of the steps counts: the built-in toggles are made, their counts settled and their
// locks added before the own pictures join. The stored choice is marked last, when each toggle it
// may name exists.
void UIThemePanel::Init() {
    UIManager& ui = Manager();
    resources = ui.Context().resources;
    if (!resources) engine::Log::Error("UIThemePanel: no theme resources; the panel shows no themes");
    if (GameJava* bridge = Bridge()) path = bridge->UserFilesDir();
    window = Find("Window");
    menuToggles = Find("Window/Tabs");
    menuTogglesLan = Find("Window/TabsLan");
    pagesNode = Find("Window/Pages");
    for (int i = 0; i < PageCount; ++i) {
        const std::string tab = "/Tab" + std::to_string(i);
        // Both bars call the same handler, so a tap in one also moves its twin in the other.
        // Missing toggles are added as null to keep index i meaning page i.
        for (auto [bar, list] : {std::pair{"Window/Tabs", &MenuToggles}, std::pair{"Window/TabsLan", &MenuTogglesLan}}) {
            auto* toggle = FindComponent<engine::Toggle>(bar + tab);
            list->push_back(toggle);
            if (toggle) toggle->OnValueChanged().AddListener([this, i](bool b) { OnMenuToggleChange(i, b); });
        }
        engine::Node* page = Find(std::string("Window/Pages/") + kPageNames[i]);
        panels.push_back(page);
        scrollRects.push_back(page ? FindComponent<engine::ScrollRect>(std::string("Window/Pages/") + kPageNames[i] + "/Scroll")
                                   : nullptr);
    }
    glg_BG = Find("Window/Pages/Page0/Scroll/Content");
    glg_CB = Find("Window/Pages/Page1/Scroll/Content");
    glg_CF = Find("Window/Pages/Page2/Scroll/Content");

    // One toggle per built-in theme the resource store has, with its thumbnail.
    if (resources && glg_BG && glg_CB && glg_CF) {
        BGDefaultCount = resources->BuiltInBgCount();
        CBDefaultCount = resources->BuiltInCardBackCount();
        for (int i = 0; i < BGDefaultCount; ++i)
            if (auto* t = MakeToggle(*glg_BG, "bgToggle", "bg", i, Thumbnail("thumb_bg" + std::to_string(i)),
                                     &UIThemePanel::OnBackgroundToggleChange))
                bgToggles.push_back(t);
        for (int i = 0; i < CBDefaultCount; ++i)
            if (auto* t = MakeToggle(*glg_CB, "cbToggle", "cb", i, Thumbnail("thumb_cb" + std::to_string(i)),
                                     &UIThemePanel::OnCardBackToggleChange))
                cardBackToggles.push_back(t);
        for (int i = 0; i < resources->FaceSetCount(); ++i)
            if (auto* t = MakeToggle(*glg_CF, "cbToggle", "cf", i, Thumbnail("thumb_cf" + std::to_string(i)),
                                     &UIThemePanel::OnCardFrontToggleChange))
                cardFrontToggles.push_back(t);
        if (static_cast<int>(bgToggles.size()) != BGDefaultCount ||
            static_cast<int>(cardBackToggles.size()) != CBDefaultCount)
            engine::Log::Error("UIThemePanel: not every built-in theme got its toggle");
        // From here on the counts are those of the toggles really made. They also serve as the
        // index of the own picture, which therefore follows the built-in toggles without a gap.
        BGDefaultCount = static_cast<int>(bgToggles.size());
        CBDefaultCount = static_cast<int>(cardBackToggles.size());
        // Locks are added before the own pictures get their toggles, so those carry no price.
        for (int i = 0; i < BGDefaultCount; ++i) Lock(*bgToggles[static_cast<std::size_t>(i)], LOCK_BG, i);
        for (int i = 0; i < CBDefaultCount; ++i) Lock(*cardBackToggles[static_cast<std::size_t>(i)], LOCK_CARDBACK, i);
        for (std::size_t i = 0; i < cardFrontToggles.size(); ++i)
            Lock(*cardFrontToggles[i], LOCK_CARDFACE, static_cast<int>(i));
        // The import buttons stay the last cells.
        if (engine::Node* add = glg_BG->Find(addBackground)) add->SetAsLastSibling();
        if (engine::Node* add = glg_CB->Find(addCardBack)) add->SetAsLastSibling();
        // This has to follow the three loops above, which take their thumbnails from this bundle.
        if (ui.Context().library) ui.Context().library->Unload("themethumb");
        // The own pictures read at start-up get their toggles now.
        AddUserBackground(resources->BgSpritesCount());
        // Adds a toggle only if the store holds more card backs than there are toggles, that is,
        // if an own one was read.
        AddUserCardBack(resources->CardBackCount());
        // The card backs are all taken; the panel composes own backs from the kept rim.
        resources->UnloadCardBackBundle();
    }
    // Only page 0 starts active and scrollable; the call after the loop marks its tab in both
    // bars.
    for (int i = 0; i < PageCount; ++i) {
        if (engine::ScrollRect* scroll = scrollRects[static_cast<std::size_t>(i)]) scroll->SetEnabled(i == 0);
        if (engine::Node* page = panels[static_cast<std::size_t>(i)]) page->SetActive(i == 0);
    }
    OnMenuToggleChange(0, true);

    // The token is kept for OnDestroy, because the listener captures `this` and must not outlive
    // the panel.
    if (AdaptiveController* adaptive = ui.Context().adaptive)
        layoutToken = adaptive->AddLinser([this](int i, float s) { OnLayoutChange(i, s); },
                                          AdaptiveController::kGameLayoutPriority);
    // The tabs follow the reading direction of the language.
    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { Arrange(); }, Handle());
    Arrange();

    const DataManager& data = ui.Data();
    // A stored index may equal BGDefaultCount, the own picture, so this needs the own toggles in
    // place.
    TurnOnStored(bgToggles, data.SettingBG(), "background");
    TurnOnStored(cardFrontToggles, data.SettingCardFront(), "face set");
    TurnOnStored(cardBackToggles, data.SettingCardBack(), "card back");
    uiCoinCount = ui.GetPanel<UICoinCount>(UIPanelType::coincount);
}

// The layout listener and the message handlers capture `this`, so they are taken back here. The
// controller and the bridge are looked up afresh and tested, in case they are gone already.
void UIThemePanel::OnDestroy() {
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
    if (GameJava* bridge = Bridge())
        for (int id : messageIds) bridge->Messages().Unregister(id);
    messageIds.clear();
}

// Marks the stored theme as chosen. An index from 0 up to the last toggle is marked silently; with
// 8 toggles, a stored 8 or -1 falls back to the first one. An empty list is left alone, since
// front() needs an element.
void UIThemePanel::TurnOnStored(std::vector<engine::Toggle*>& toggles, int stored, const char* what) {
    if (toggles.empty()) return;
    if (stored >= 0 && stored < static_cast<int>(toggles.size())) {
        // The stored theme is on the table already (start-up showed it).
        QuietlyOn(*toggles[static_cast<std::size_t>(stored)]);
        return;
    }
    // The stored theme is gone (an own picture whose file went missing, a bad value):
    // the first one is shown and stored instead.
    engine::Log::Info(std::string("The stored ") + what + " " + std::to_string(stored) + " has no toggle; 0 instead");
    // Notified on purpose, unlike QuietlyOn: the toggle's listener is what stores 0 and puts it on
    // the table.
    toggles.front()->SetIsOn(true);
}

// A missing library or frame is logged and gives null; the toggle is still made, only without a
// picture, so the indexes of its neighbours stay right.
std::shared_ptr<engine::Sprite> UIThemePanel::Thumbnail(const std::string& frame) const {
    engine::BundleLibrary* library = Manager().Context().library;
    std::string error;
    std::shared_ptr<engine::Sprite> sprite = library ? library->TrySpriteByRef("themethumb/thumb/" + frame, error) : nullptr;
    if (!sprite) engine::Log::Error("UIThemePanel: no thumbnail " + frame + (error.empty() ? "" : ": " + error));
    return sprite;
}

engine::Image* UIThemePanel::Picture(engine::Toggle& toggle) {
    engine::Node* node = toggle.GetNode().Find("Picture");
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

// Makes one cell in `grid` and ties it to `changed`, which is called with the cell's index. If the
// part has no toggle it is destroyed again and null is returned, so no dead cell stays in the
// grid.
engine::Toggle* UIThemePanel::MakeToggle(engine::Node& grid, const char* cell, const char* prefix, int index,
                                         std::shared_ptr<engine::Sprite> picture,
                                         void (UIThemePanel::*changed)(int, bool)) {
    engine::Node* node = Manager().MakePart(UIPanelType::theme, cell, grid);
    auto* toggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) {
        if (node) node->Destroy();
        return nullptr;
    }
    node->SetName(std::string(prefix) + std::to_string(index));
    // The toggle is switched off and put in its group before the listener is added, so building
    // the panel cannot store a choice.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(grid.GetComponent<engine::ToggleGroup>());
    if (engine::Image* image = Picture(*toggle)) image->SetSprite(std::move(picture));
    toggle->OnValueChanged().AddListener([this, index, changed](bool on) { (this->*changed)(index, on); });
    return toggle;
}

// ---------------------------------------------------------------- open, close, tabs

void UIThemePanel::Open() {
    // Sets the same mark as the invitation to the themes does, so finding the panel without it
    // counts too.
    Manager().Data().SetOpenedTheme(true);
    // Each opening starts on the backgrounds, whichever tab was in front before.
    OnMenuToggleChange(0, true);
    if (uiCoinCount) uiCoinCount->Open();
    UIPanel::Open();
}

void UIThemePanel::Close() {
    for (engine::ScrollRect* scroll : scrollRects) {
        if (!scroll) continue;
        // Movement is stopped before the position is reset, so that leftover speed cannot carry
        // the list on.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
        // The scrolls of all pages are switched off; Open switches the first page's on again
        // through OnMenuToggleChange.
        scroll->SetEnabled(false);
    }
    if (uiCoinCount) {
        uiCoinCount->HideAdd();
        uiCoinCount->Close();
    }
    UIPanel::Close();
}

// Carries a tab's state over to its page, its scroll and its twin in the other bar. It serves the
// page that goes as well as the one that comes, with `b` telling which. The twin has to agree
// because the layout can change while the panel is open, and the other bar then takes over.
void UIThemePanel::OnMenuToggleChange(int i, bool b) {
    // Init fills the pages, both tab lists and the scrolls together, one entry per page, so this
    // test covers all four.
    if (i < 0 || i >= static_cast<int>(panels.size())) return;
    const auto k = static_cast<std::size_t>(i);
    if (panels[k]) panels[k]->SetActive(b);
    if (MenuToggles[k]) MenuToggles[k]->SetIsOn(b);
    if (MenuTogglesLan[k]) MenuTogglesLan[k]->SetIsOn(b);
    if (scrollRects[k]) scrollRects[k]->SetEnabled(b);
}

void UIThemePanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == addBackground) {
        AddBackgroundClick();
    } else if (buttonName == addCardBack) {
        AddCardBackClick();
    } else {
        UIPanel::OnButtonClick(buttonName);
    }
}

// ---------------------------------------------------------------- choosing

void UIThemePanel::OnBackgroundToggleChange(int i, bool b) {
    // A toggle going off needs no action, since the one coming on brings the new choice.
    if (!b) return;
    Manager().Data().SetSettingBG(i);
    // Without a table the choice is stored all the same.
    if (IThemeTable* table = Manager().ThemeTable()) table->ShowBackground(i);
}

void UIThemePanel::OnCardBackToggleChange(int i, bool b) {
    if (!b) return;
    Manager().Data().SetSettingCardBack(i);
    if (IThemeTable* table = Manager().ThemeTable()) table->ShowCardBacks(i);
}

// Stores and shows a face set only once its faces are loaded. `wantedFront` holds the latest tap:
// after taps on 2 and then 4, the answer for 2 finds 4 wanted and returns without storing
// anything.
void UIThemePanel::OnCardFrontToggleChange(int i, bool b) {
    if (!b) return;
    wantedFront = i;
    auto apply = [this, i] {
        Manager().Data().SetSettingCardFront(i);
        if (IThemeTable* table = Manager().ThemeTable()) table->ShowCardFronts(i);
    };
    // Without a store there is no load to wait for, so the choice is applied at once.
    if (!resources) {
        apply();
        return;
    }
    // The set is decoded apart from the frame loop; it is stored once it is there, so
    // no card asks for a face that is still on its way (that would decode it now).
    resources->RequestCardFront(i, [this, i, apply, alive = Handle()](bool ok) {
        // The handle has to be asked first: `wantedFront` is a member and must not be read once
        // the panel is gone.
        if (!alive.IsAlive() || i != wantedFront) return;  // a later choice wins
        if (ok) {
            apply();
            return;
        }
        engine::Log::Error("Face set " + std::to_string(i) + " could not be loaded; the chosen set stays");
        // Nothing was stored for the failed set, so the data still names the former one. Its
        // toggle is marked silently, because a notified change would request that set again.
        const int stored = Manager().Data().SettingCardFront();
        wantedFront = stored;
        if (stored >= 0 && stored < static_cast<int>(cardFrontToggles.size()))
            QuietlyOn(*cardFrontToggles[static_cast<std::size_t>(stored)]);
    });
}

namespace {
// Turns the toggle on with notice, so its listener stores and shows the theme as after a tap. An
// index outside the list is logged and changes nothing.
void TurnOn(std::vector<engine::Toggle*>& toggles, int i, const char* what) {
    if (i < 0 || i >= static_cast<int>(toggles.size())) {
        engine::Log::Error(std::string("No ") + what + " toggle " + std::to_string(i));
        return;
    }
    toggles[static_cast<std::size_t>(i)]->SetIsOn(true);
}
}  // namespace

void UIThemePanel::BgToggleChange(int i) { TurnOn(bgToggles, i, "background"); }
void UIThemePanel::CardFrontToggleChange(int i) { TurnOn(cardFrontToggles, i, "face set"); }
void UIThemePanel::CardBackToggleChange(int i) { TurnOn(cardBackToggles, i, "card back"); }

// ---------------------------------------------------------------- buying

engine::Toggle* UIThemePanel::ToggleOf(const std::string& lockKey, int index) const {
    // An unknown lock key finds no list and gives null, as does an index outside the list; Buy
    // relies on this to refuse before any coins are spent.
    const std::vector<engine::Toggle*>* list = lockKey == LOCK_BG         ? &bgToggles
                                               : lockKey == LOCK_CARDBACK ? &cardBackToggles
                                               : lockKey == LOCK_CARDFACE ? &cardFrontToggles
                                                                          : nullptr;
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

// Null for a theme without a cover, such as a free one or one bought while the panel existed.
engine::Node* UIThemePanel::Cover(const std::string& lockKey, int index) const {
    auto found = covers.find({lockKey, index});
    return found == covers.end() ? nullptr : found->second;
}

// Lays a cover with the price over a toggle. A price of 0 or less means that there is nothing to
// buy, and the toggle is left open to taps.
void UIThemePanel::Lock(engine::Toggle& toggle, const std::string& lockKey, int index) {
    const int price = Manager().Data().GetResPrice(lockKey, index);
    if (price <= 0) return;
    engine::Node* cover = Manager().MakePart(UIPanelType::theme, "lockMask", toggle.GetNode());
    if (!cover) return;
    cover->SetName("Lock");
    // The cover lies over the thumbnail, whatever the cell's shape.
    if (engine::Image* picture = Picture(toggle)) cover->SetSize(picture->GetNode().Rect().size);
    if (engine::Node* label = cover->Find("Price"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(std::to_string(price));
    if (auto* button = cover->GetComponent<engine::Button>())
        button->OnClick().AddListener([this, lockKey, index] { OnLockClick(lockKey, index); });
    // Kept by key and index so that Buy can find the cover and remove it.
    covers[{lockKey, index}] = cover;
}

// Only asks; nothing is spent before the player says yes. The price is read here for the question
// and again in Buy for the payment.
void UIThemePanel::OnLockClick(const std::string& lockKey, int index) {
    UIManager& ui = Manager();
    const int price = ui.Data().GetResPrice(lockKey, index);
    auto* confirm = ui.GetPanel<UIConfirmPanel>(UIPanelType::confirm);
    if (!confirm) return;
    // The confirm panel is shared with other callers, so the question and the action are set anew
    // before each opening.
    confirm->SetConfirmYesEvent([price] { return UIText::Format(kBuyKey, {std::to_string(price)}); },
                                [this, lockKey, index] { Buy(lockKey, index); });
    ui.Open(UIPanelType::confirm);
}

// Ends in one of three ways. An unknown theme is logged. Too few coins lead to a message or to the
// offer of a video: at a price of 150 with 100 coins nothing is spent. Otherwise the coins are
// taken and the theme is unlocked, chosen and revealed.
void UIThemePanel::Buy(const std::string& lockKey, int index) {
    UIManager& ui = Manager();
    DataManager& data = ui.Data();
    engine::Toggle* toggle = ToggleOf(lockKey, index);
    if (!toggle) {
        engine::Log::Error("UIThemePanel: nothing to buy under " + lockKey + std::to_string(index));
        return;
    }
    const int price = data.GetResPrice(lockKey, index);
    IUIGameHost& host = ui.Host();
    const int coins = host.CoinsCount();
    if (price > 0 && coins < price) {
        auto* confirm = ui.GetPanel<UIConfirmPanel>(UIPanelType::confirm);
        // The offer needs both a loaded video and a panel to ask in; otherwise the player is only
        // told that the coins fall short.
        if (!ui.Ads().IsRewardLoaded() || !confirm) {
            ui.ShowMessage(UIText::Get(kShortKey));
            return;
        }
        // The manager is captured in place of `this`, so the video's answer does not depend on
        // this panel.
        UIManager* manager = &ui;
        confirm->SetConfirmYesEvent(
            [] {
                // The offer's question starts a line of its own, so languages that put a
                // space after "!" read well too.
                std::string text = UIText::Get(kShortKey);
                text += "!\n";
                text += UIText::Format(kThemeVideoKey, {std::to_string(VideoCoins)});
                return text;
            },
            [manager] {
                manager->Ads().ShowRewardVideo(
                    [manager] {
                        if (auto* get = manager->GetPanel<UIGetCoinPanel>(UIPanelType::getcoin)) {
                            // The amount is set before the panel opens, so it is there when the
                            // panel shows.
                            get->Count = VideoCoins;
                            manager->Open(UIPanelType::getcoin);
                        }
                    },
                    [] {});
            });
        ui.Open(UIPanelType::confirm);
        // The purchase ends here and is not resumed after the video; the player has to tap the
        // cover again.
        return;
    }
    // Spending, unlocking and choosing happen in this one frame, so the store commits
    // them together: a kill keeps either the coins or the theme, never neither.
    if (price > 0) {
        // The test above has ensured that this cannot fall below 0.
        host.SetCoinsCount(coins - price);
        data.UnLockRes(lockKey, index);
    }
    if (engine::Node* cover = Cover(lockKey, index)) {
        // The map entry goes together with the node, or Cover would hand out a pointer to a
        // destroyed one.
        cover->Destroy();
        covers.erase({lockKey, index});
    }
    // The listener stores and shows the theme. For a face set it may only start the load, with the
    // storing done when the answer comes.
    toggle->SetIsOn(true);
    if (auto* reveal = ui.GetPanel<UIShowResPanel>(UIPanelType::showres)) {
        engine::Image* picture = Picture(*toggle);
        // The reveal reuses the cell's thumbnail, so no further picture is loaded. It has to be
        // set before the panel opens.
        reveal->SetRes(picture ? picture->GetSprite() : nullptr);
        ui.Open(UIPanelType::showres);
    }
}

// ---------------------------------------------------------------- own pictures

bool UIThemePanel::AddUserBackground(int bgCount) {
    // Adds at most one own toggle. With 10 built-in ones and a count of 11 it goes on; once 11
    // toggles exist it returns false, and the importing caller replaces the thumbnail instead.
    if (static_cast<int>(bgToggles.size()) >= bgCount || !glg_BG || !resources) return false;
    // BGDefaultCount is the own picture's index in the store, in the toggle vector and in the grid
    // alike.
    std::shared_ptr<engine::Sprite> picture = resources->GetBGSprite(BGDefaultCount);
    engine::Toggle* toggle = MakeToggle(*glg_BG, "bgToggle", "bg", BGDefaultCount, picture ? Tailor(*picture) : nullptr,
                                        &UIThemePanel::OnBackgroundToggleChange);
    if (!toggle) return false;
    if (engine::Image* image = Picture(*toggle)) image->SetPreserveAspect(true);
    // The cell goes right behind the built-in ones and so stays ahead of the import button.
    toggle->GetNode().SetSiblingIndex(static_cast<std::size_t>(BGDefaultCount));
    bgToggles.push_back(toggle);
    return true;
}

bool UIThemePanel::AddUserCardBack(int cbCount) {
    if (static_cast<int>(cardBackToggles.size()) >= cbCount || !glg_CB || !resources) return false;
    // Unlike a background, the card back from the store serves as its own thumbnail without being
    // tailored.
    engine::Toggle* toggle = MakeToggle(*glg_CB, "cbToggle", "cb", CBDefaultCount, resources->GetCardBack(CBDefaultCount),
                                        &UIThemePanel::OnCardBackToggleChange);
    if (!toggle) return false;
    toggle->GetNode().SetSiblingIndex(static_cast<std::size_t>(CBDefaultCount));
    cardBackToggles.push_back(toggle);
    return true;
}

// Asks the device for a picture; the result comes later as a message named `callBack` to this
// panel's node. That name therefore has to be one of those registered here, or the answer finds no
// handler.
void UIThemePanel::OpenCam(const char* callBack, const char* saveName, int width, int height) {
    GameJava* bridge = Bridge();
    if (!bridge) {
        engine::Log::Error("UIThemePanel: no device bridge to pick a picture with");
        return;
    }
    // Read again for each pick, because LoadOwnPicture looks for the saved file in this folder.
    path = bridge->UserFilesDir();
    // The device answers by name on this panel's object.
    if (messageIds.empty()) {
        // An empty list marks the first pick, so later picks do not register again; OnDestroy uses
        // the ids to take the handlers back.
        messageIds.push_back(bridge->Messages().Register(*this, "DonwLoadBackground", [this] { DonwLoadBackground(); }));
        messageIds.push_back(bridge->Messages().Register(*this, "DonwLoadCardBack", [this] { DonwLoadCardBack(); }));
    }
    bridge->OpenCam(callBack, GetNode().Name(), saveName, width, height);
}

void UIThemePanel::AddBackgroundClick() {
    // A background is asked for at the screen's size, held upright.
    engine::Vec2 size{1080, 1920};
    if (const engine::Screen* screen = engine::Screen::Instance()) size = screen->Size();
    // A screen of 1920 x 1080 is thus asked for as 1080 wide and 1920 high, so turning the device
    // does not change the picture's shape.
    const int shorter = static_cast<int>(std::min(size.x, size.y));
    const int longer = static_cast<int>(std::max(size.x, size.y));
    OpenCam("DonwLoadBackground", "selectGameBg", shorter, longer);
}

void UIThemePanel::AddCardBackClick() { OpenCam("DonwLoadCardBack", "selectCardBack", ThumbWidth, ThumbHeight); }

// A failed load is logged and gives null. The callers return on it before they touch the store, so
// an earlier own picture stays in use.
std::shared_ptr<engine::Sprite> UIThemePanel::LoadOwnPicture(const char* file) const {
    std::string error;
    std::shared_ptr<engine::Sprite> picture = OwnPictures::Load(path / file, error);
    if (!picture) engine::Log::Error("LoadImage>>>www.error:" + error);
    return picture;
}

// Puts a fresh own picture on the table. If its toggle is on already, turning it on would change
// no value, so the table is told directly through `showAgain`. Otherwise the toggle's listener
// does both the storing and the showing.
void UIThemePanel::ChooseOwn(engine::Toggle& own, void (IThemeTable::*showAgain)(int), int theme) {
    if (own.IsOn()) {
        if (IThemeTable* table = Manager().ThemeTable()) (table->*showAgain)(theme);
    } else {
        own.SetIsOn(true);
    }
    // The own theme's cell may be new: the grids are arranged again.
    Arrange();
}

// Lays the panel out again when something other than the layout has changed, such as the language
// or the number of cells. Without a controller it takes layout 0.
void UIThemePanel::Arrange() {
    if (AdaptiveController* adaptive = Manager().Context().adaptive)
        OnLayoutChange(adaptive->CurrentLayout(), adaptive->CurrentScale());
    else
        OnLayoutChange(0, 1);
}

// Runs when the device has delivered a background. The store receives the picture first, because
// AddUserBackground reads it back from there. The first import makes a toggle; a later one finds
// it in place and only changes its thumbnail.
void UIThemePanel::DonwLoadBackground() {
    if (!resources) return;
    std::shared_ptr<engine::Sprite> picture = LoadOwnPicture(USER_BG);
    if (!picture) return;
    resources->AddUserBackground(picture, BGDefaultCount);
    if (!AddUserBackground(BGDefaultCount + 1) && static_cast<int>(bgToggles.size()) == BGDefaultCount + 1)
        if (engine::Image* image = Picture(*bgToggles.back())) image->SetSprite(Tailor(*picture));
    if (static_cast<int>(bgToggles.size()) != BGDefaultCount + 1) return;  // no toggle could be made (logged)
    ChooseOwn(*bgToggles.back(), &IThemeTable::ShowBackground, BGDefaultCount);
}

// Follows the same path as the background, except that the store composes the card back from the
// picture. If that fails its count does not pass CBDefaultCount, and the choice stays as it was.
void UIThemePanel::DonwLoadCardBack() {
    if (!resources) return;
    std::shared_ptr<engine::Sprite> picture = LoadOwnPicture(USER_CB);
    if (!picture) return;
    resources->AddUserCardBack(picture, CBDefaultCount);
    if (resources->CardBackCount() <= CBDefaultCount) return;  // not composed (logged)
    if (!AddUserCardBack(CBDefaultCount + 1) && static_cast<int>(cardBackToggles.size()) == CBDefaultCount + 1)
        if (engine::Image* image = Picture(*cardBackToggles.back())) image->SetSprite(resources->GetCardBack(CBDefaultCount));
    if (static_cast<int>(cardBackToggles.size()) != CBDefaultCount + 1) return;
    // The index is used only if the own toggle is on already; the stored card back is then the one
    // to draw again.
    ChooseOwn(*cardBackToggles.back(), &IThemeTable::ShowCardBacks, Manager().Data().SettingCardBack());
}

// ---------------------------------------------------------------- layout

void UIThemePanel::OnLayoutChange(int i, float) {
    // Layouts 2 and 3 are the landscape ones. The widths are worked out from the outside in,
    // window, then pages, then grids, so the order of the steps has to stay.
    const bool landscape = i >= 2;
    if (menuToggles) menuToggles->SetActive(!landscape);
    if (menuTogglesLan) menuTogglesLan->SetActive(landscape);
    if (!window) return;
    // Clear of the bars besides: the bottom bar and the mode tag in portrait, the side
    // menu in landscape (a window edge through their captions cut the words).
    Margins outer = landscape ? kLandscapeMargins : kPortraitMargins;
    const UIWindowFit::Bars bars = UIWindowFit::BarsOf(Manager());
    // A bar can only widen a margin: a bottom bar of 100 turns the portrait margin of 50 into 100
    // + kMargin, while a bar of 0 leaves it alone.
    if (bars.bottom > 0) outer.bottom = std::max(outer.bottom, bars.bottom + UIWindowFit::kMargin);
    if (bars.left > 0) outer.left = std::max(outer.left, bars.left + UIWindowFit::kMargin);
    if (bars.right > 0) outer.right = std::max(outer.right, bars.right + UIWindowFit::kMargin);
    Place(*window, outer);
    // The stretched window's own size is relative to its parent, so the real width is derived from
    // the canvas.
    const float width = Manager().Width() - outer.left - outer.right;
    // The tabs share the bar's width in portrait and stand one under another in landscape.
    if (menuToggles && !landscape) {
        const float barWidth = width - 2 * kPortraitPages.left;
        // Three tabs share the bar with two gaps between them: a bar of 940 gives (940 - 40) / 3 =
        // 300 for each.
        const float tabWidth = (barWidth - kTabGap * (PageCount - 1)) / PageCount;
        // The first tab at the left, or at the right for a language read from the right.
        const float side = LanguageManager::Instance &&
                                   MySystemLanguageReadsRightToLeft(LanguageManager::Instance->CurrentLanguage())
                               ? -1.0f
                               : 1.0f;
        for (int k = 0; k < PageCount; ++k) {
            engine::Toggle* tab = MenuToggles[static_cast<std::size_t>(k)];
            if (!tab) continue;
            tab->GetNode().SetSize({tabWidth, kPortraitTabHeight});
            // k - 1 puts the middle tab at 0 and the others one tab and one gap away: tabs 300
            // wide lie at -320, 0 and 320, or mirrored when `side` is -1.
            tab->GetNode().SetAnchoredPosition({side * (static_cast<float>(k) - 1) * (tabWidth + kTabGap), 0});
        }
        menuToggles->SetSize({barWidth, kPortraitTabHeight});
        // Half the height is added so that the bar's top edge, not its centre, lies 130 down: -130
        // - 55 = -185.
        menuToggles->SetAnchoredPosition({0, -kPortraitTabsTop - kPortraitTabHeight / 2});
    }
    if (menuTogglesLan && landscape) {
        // Three tabs of 120 and two gaps of 20 make 400.
        const float barHeight = kLandscapeTabHeight * PageCount + kTabGap * (PageCount - 1);
        for (int k = 0; k < PageCount; ++k) {
            engine::Toggle* tab = MenuTogglesLan[static_cast<std::size_t>(k)];
            if (!tab) continue;
            tab->GetNode().SetSize({kLandscapeTabWidth, kLandscapeTabHeight});
            // The first tab stands highest: the three lie at 140, 0 and -140.
            tab->GetNode().SetAnchoredPosition({0, (1 - static_cast<float>(k)) * (kLandscapeTabHeight + kTabGap)});
        }
        menuTogglesLan->SetSize({kLandscapeTabWidth, barHeight});
        menuTogglesLan->SetAnchoredPosition({kLandscapePages.right + kLandscapeTabWidth / 2, -kLandscapeTabsTop - barHeight / 2});
    }
    const Margins& inner = landscape ? kLandscapePages : kPortraitPages;
    if (pagesNode) Place(*pagesNode, inner);
    // On a portrait canvas 1080 wide without side bars the window is 1000 wide and a page 1000 -
    // 60 = 940.
    const float pageWidth = width - inner.left - inner.right;
    for (engine::Node* grid : {glg_BG, glg_CB, glg_CF}) ArrangeGrid(grid, pageWidth);
}

// Fits a grid to the page's width and gives it the height of its rows. It has to run again
// whenever a cell is added, or the content would keep its old height.
void UIThemePanel::ArrangeGrid(engine::Node* grid, float width) {
    auto* layout = grid ? grid->GetComponent<engine::GridLayout>() : nullptr;
    if (!layout) return;
    const engine::Vec2 cell = layout->CellSize();
    const engine::Vec2 spacing = layout->Spacing();
    // As many columns as fit, the cells centred in the page.
    const int columns = std::max(1, static_cast<int>((width - 2 * kGridSide + spacing.x) / (cell.x + spacing.x)));
    // A row has one gap fewer than cells, which is why the column count adds one spacing to the
    // width. With width 940, cells 200 wide and spacing 20, (940 - 24 + 20) / 220 gives 4 columns;
    // they use 860, leaving 40 on each side.
    const float used = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * spacing.x;
    engine::Padding padding = layout->GetPadding();
    // The clamp matters when even a single column is wider than the page.
    padding.left = padding.right = std::max(0.0f, (width - used) / 2);
    layout->SetPadding(padding);
    layout->SetColumnCount(columns);
    int n = 0;
    // Destruction is only scheduled, so a cell on its way out is still a child; counting it or a
    // hidden one would leave an empty row.
    for (std::size_t k = 0; k < grid->ChildCount(); ++k)
        if (grid->Child(k)->ActiveSelf() && !grid->Child(k)->DestroyScheduled()) ++n;
    grid->SetSize({grid->Rect().size.x, GridHeight(n, columns, cell.y, spacing.y, padding.top, padding.bottom)});
    // The rebuild comes last, when the padding, the columns and the size are all set.
    layout->Rebuild();
}

}  // namespace tripeaks
