/*
 * Runs the calendar screen: it shows one month as a grid of day cells, lets the player page
 * through the months and choose a day, and starts that day's game. Awake finds and wires the
 * controls, Show picks a month through InitMonth, and ChangeMonth repaints cells, arrows, counters
 * and choice. The chosen year, month and day live in the DailyData model, where Play has GameIndex
 * read them. Refresh redoes the texts that depend on the language, and ApplyLayout moves the
 * blocks. Show and ChangeMonth do nothing unless Awake found the controls they need.
 */
#include "daily/UIDailyPanel.h"

#include <algorithm>

#include "daily/UIDailyGuide.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewGroup.h"
#include "platform/DelayManager.h"
#include "platform/GPSManager.h"
#include "presentation/AdaptiveController.h"
#include "presentation/LanguageManager.h"
#include "ui/ResoucesManager.h"

namespace tripeaks {

namespace {
using namespace std::chrono;

constexpr float kRefreshDelay = 0.1f;

// Where each block of the screen stands, portrait and landscape (centre of the screen
// = origin, layer units).
struct Placement {
    // Path below the panel's node. Positions are local, so those of a nested path such as
    // Content/Totals/AllBack are offsets from its parent, not from the screen's centre.
    const char* path;
    engine::Vec3 portrait;
    engine::Vec3 landscape;
    // No row below sets this, so the blocks keep scale 1 in landscape as well.
    float landscapeScale = 1;
};
// Portrait stacks the blocks; landscape puts the calendar left and the rest in a column
// on the right, the totals one above the other.
const Placement kBlocks[] = {
    {"Content/Head", {0, 770, 0}, {530, 320, 0}},
    {"Content/Totals", {0, 640, 0}, {530, 165, 0}},
    {"Content/Totals/AllBack", {-250, 0, 0}, {0, 48, 0}},
    {"Content/Totals/AllCount", {-250, 0, 0}, {0, 48, 0}},
    {"Content/Totals/MonthBack", {250, 0, 0}, {0, -48, 0}},
    {"Content/Totals/MonthCount", {250, 0, 0}, {0, -48, 0}},
    {"Content/Calendar", {0, 95, 0}, {-400, 0, 0}},
    {"Content/ChooseText", {0, -450, 0}, {530, -15, 0}},
    {"Content/PlayButton", {0, -580, 0}, {530, -155, 0}},
    {"Content/Gps", {0, -740, 0}, {530, -315, 0}},
};

template <class T>
T* Control(engine::Node& root, const std::string& path) {
    engine::Node* node = root.Find(path);
    T* found = node ? node->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error("Daily screen: no control " + path);
    return found;
}

// Unlike Control, this logs nothing when the node or image is missing, and the null result is
// passed on to the caller.
std::shared_ptr<engine::Sprite> Picture(engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

int Year(const DailyData::Date& d) { return static_cast<int>(d.year()); }
// A chrono month or day converts explicitly to unsigned only, hence the two casts.
int Month(const DailyData::Date& d) { return static_cast<int>(static_cast<unsigned>(d.month())); }
int DayOf(const DailyData::Date& d) { return static_cast<int>(static_cast<unsigned>(d.day())); }
}  // namespace

UIDailyPanel::UIDailyPanel(DailyData& daily, DataManager& data, Hooks hooks, DailyCulture culture)
    : daily(daily), data(data), hooks(std::move(hooks)), culture(std::move(culture)) {}

void UIDailyPanel::Awake() {
    engine::Node& root = GetNode();
    cg = root.GetComponent<engine::ViewGroup>();
    if (!cg) cg = root.AddComponent<engine::ViewGroup>();
    background = Control<engine::Image>(root, "Background");
    backgroundPortrait = Picture(root, "Sprites/Background");
    backgroundLandscape = Picture(root, "Sprites/BackgroundL");
    // The calendar's marks are the theme resources'; the template's own serve
    // without a resource store (the daily screen's tests).
    const ResoucesManager* res = ResoucesManager::Instance;
    // The theme's picture comes first and the template's is the fallback. All three must be filled
    // in before the day cells are made below, because each cell is constructed with them.
    pictures.gold = res && res->GetDailyItemComplete(true) ? res->GetDailyItemComplete(true) : Picture(root, "Sprites/Gold");
    pictures.silver =
        res && res->GetDailyItemComplete(false) ? res->GetDailyItemComplete(false) : Picture(root, "Sprites/Silver");
    pictures.chosen = res && res->GetDailyItemBg(true) ? res->GetDailyItemBg(true) : Picture(root, "Sprites/Chosen");
    if (engine::Node* sprites = root.FindChild("Sprites")) sprites->SetActive(false);

    closeButton = Control<engine::Button>(root, "CloseButton");
    guideButton = Control<engine::Button>(root, "GuideButton");
    headLogo = Control<engine::Image>(root, "Content/Head/HeadLogo");
    headText = Control<engine::Text>(root, "Content/Head/HeadText");
    AllCount = Control<engine::Text>(root, "Content/Totals/AllCount");
    MonthCount = Control<engine::Text>(root, "Content/Totals/MonthCount");
    leftButton = Control<engine::Button>(root, "Content/Calendar/Nav/LeftButton");
    rightButton = Control<engine::Button>(root, "Content/Calendar/Nav/RightButton");
    monthText = Control<engine::Text>(root, "Content/Calendar/Nav/MonthText");
    yearText = Control<engine::Text>(root, "Content/Calendar/Nav/YearText");
    for (std::size_t i = 0; i < weekTexts.size(); ++i)
        weekTexts[i] = Control<engine::Text>(root, "Content/Calendar/Week/Week" + std::to_string(i));
    mask = root.Find("Content/Calendar/Mask");
    scrollRect = Control<engine::ScrollRect>(root, "Content/Calendar/Mask");
    dayRect = root.Find("Content/Calendar/Mask/DayRect");
    chooseText = Control<engine::Text>(root, "Content/ChooseText");
    playButton = Control<engine::Button>(root, "Content/PlayButton");
    rankingButton = Control<engine::Button>(root, "Content/Gps/RankingButton");
    achievementButton = Control<engine::Button>(root, "Content/Gps/AchievementButton");
    if (engine::Node* guide = root.FindChild("Guide")) uiGuide = guide->AddComponent<UIDailyGuide>();

    if (dayRect) {
        for (int i = 0; i < kCellCount; ++i) {
            engine::Node* cell = dayRect->FindChild("Day" + std::to_string(i));
            // The first missing cell ends the search. dayItems then stays short, which leaves
            // `ready` false and the screen unable to open.
            if (!cell) {
                engine::Log::Error("Daily screen: no day cell " + std::to_string(i));
                break;
            }
            dayItems.push_back(cell->AddComponent<UIDayItem>(pictures, [this](int day) { OnDayChosen(day); }));
        }
    }
    // Guards the pointers that Show and ChangeMonth use without a test. Controls not listed, such
    // as the buttons, the scroll area and the guide, may be missing and are tested where they are
    // used.
    ready = dayItems.size() == static_cast<std::size_t>(kCellCount) && cg && monthText && yearText && AllCount &&
            MonthCount && chooseText && dayRect;

    // The month is read from the model at each click, so it is the one on show. From January 2019,
    // LastMonth gives 1 December 2018.
    if (leftButton)
        leftButton->OnClick().AddListener([this] { ChangeMonth(DailyData::LastMonth(daily.nowChooseYear, daily.nowChooseMonth)); });
    if (rightButton)
        rightButton->OnClick().AddListener([this] { ChangeMonth(DailyData::NextMonth(daily.nowChooseYear, daily.nowChooseMonth)); });
    if (playButton) playButton->OnClick().AddListener([this] { Play(); });
    if (closeButton) closeButton->OnClick().AddListener([this] { Close(); });
    if (guideButton) guideButton->OnClick().AddListener([this] {
        if (uiGuide) uiGuide->Open();
    });
    if (rankingButton) rankingButton->OnClick().AddListener([this] { RankingOnClick(); });
    if (achievementButton) achievementButton->OnClick().AddListener([this] { AchievementOnClick(); });

    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { RefreshLater(); }, Handle());
    if (AdaptiveController* adaptive = AdaptiveController::Instance()) {
        // The listener only hears of later changes, so the current layout is applied by hand right
        // after. Without a controller, layout 0 (portrait) is used.
        layoutToken = adaptive->AddLinser([this](int layout, float) { ApplyLayout(layout); },
                                          AdaptiveController::kGameLayoutPriority);
        ApplyLayout(adaptive->CurrentLayout());
    } else {
        ApplyLayout(0);
    }
    cg->Show(false);
    RefreshLater();
}

// The layout listener captures this and must go with the panel. Zeroing the token makes a second
// call harmless.
void UIDailyPanel::OnDestroy() {
    if (layoutToken && AdaptiveController::Instance()) AdaptiveController::Instance()->RemoveLinser(layoutToken);
    layoutToken = 0;
}

// Reached from Awake and on a language change. Without an engine the texts are redone at once,
// otherwise after kRefreshDelay seconds.
void UIDailyPanel::RefreshLater() {
    if (!engine::Engine::HasInstance()) {
        Refresh();
        return;
    }
    DelayManager::Instance().DelayCallBack(kRefreshDelay, [this] { Refresh(); }, *this);
}

// The day cells and monthCount are left alone, since they do not depend on the language.
void UIDailyPanel::Refresh() {
    UpdateToalText();
    UpdateMonthText();
    UpdateChooseText();
    UpdateWeekText();
    SetPos();
}

// The hook wins over the language manager; with neither, English is used.
MySystemLanguage UIDailyPanel::Language() const {
    if (hooks.language) return hooks.language();
    return LanguageManager::Instance ? LanguageManager::Instance->CurrentLanguage() : MySystemLanguage::English;
}

void UIDailyPanel::Show() {
    if (!ready) return;
    if (hooks.showBottomBar) hooks.showBottomBar();
    // Fills the grid before the group becomes visible, so that the previous month does not flash
    // up.
    InitMonth();
    cg->Show(true);
    if (scrollRect) scrollRect->SetEnabled(true);
    if (data.IsFirstInDaliy() && uiGuide) uiGuide->Open();
    // Comes after the group is shown, because the hook asks the panel manager whether a window is
    // displayed; Close keeps the same order.
    if (hooks.updateBanner) hooks.updateBanner();
}

void UIDailyPanel::Close() {
    if (uiGuide && uiGuide->IsShow()) {
        uiGuide->Close();
        return;
    }
    if (!cg) return;
    cg->Show(false);
    if (scrollRect) scrollRect->SetEnabled(false);
    if (hooks.updateBanner) hooks.updateBanner();
}

bool UIDailyPanel::IsShow() const { return cg && cg->Interactable() && cg->Alpha() > 0; }

// Takes the range anew on each showing, so that a new win or a change of date counts. Both ends
// must be set before ChangeMonth, which enables the arrows by them.
void UIDailyPanel::InitMonth() {
    firstDate = daily.FirstDate();
    lateDate = daily.LateDate();
    if (data.Mode() == DataManager::GameMode::Daily)
        ChangeMonth(DailyData::ThisMonth(DailyData::Index2Date(data.DailyGameID())));
    else
        ChangeMonth(DailyData::ThisMonth(lateDate));
}

// Paints the month of `first` into the grid and then settles the choice. Cell i stands for day i -
// w + 1; cells before w or after `last` are blank.
void UIDailyPanel::ChangeMonth(const DailyData::Date& first) {
    if (!ready) return;
    const DailyData::Date m = DailyData::ThisMonth(first);
    const int shown = DailyData::MonthIndex(m);
    if (leftButton) leftButton->SetInteractable(DailyData::MonthIndex(firstDate) < shown);
    if (rightButton) rightButton->SetInteractable(shown < DailyData::MonthIndex(lateDate));

    daily.nowChooseYear = Year(m);
    daily.nowChooseMonth = Month(m);
    yearText->SetText(std::to_string(Year(m)));
    UpdateMonthText();

    // c_encoding counts Sunday as 0, so w is also the number of blank cells before day 1. January
    // 2019 begins on a Tuesday: w = 2, day 1 is in cell 2 and day 31 in cell 31 + 2 - 1 = 32.
    const int w = static_cast<int>(weekday{sys_days{m}}.c_encoding());
    const int daysInMonth = DayOf(year_month_day_last{m.year(), month_day_last{m.month()}});
    const int last = daysInMonth + w - 1;
    int playLast = last;
    // In the latest month the playable cells end at the latest date. With 25 January 2019,
    // playLast is 25 + 2 - 1 = 26, and cells 27 to 32 show days that cannot be played.
    if (DailyData::MonthIndex(lateDate) == shown) playLast = DayOf(lateDate) + w - 1;
    // A month after the latest date offers no day at all.
    if (shown > DailyData::MonthIndex(lateDate)) playLast = w - 1;
    const int base = DailyData::GetID(m);

    monthCount = 0;
    for (int i = 0; i < static_cast<int>(dayItems.size()); ++i) {
        UIDayItem& item = *dayItems[static_cast<std::size_t>(i)];
        if (i < w || i > last) {
            item.Init(0, true, false, false);
        } else if (i <= playLast) {
            // For 25 January 2019, base is 579 and i is 26, so the id is 579 + 26 - 2 = 603.
            const int id = base + i - w;
            const bool crowned = daily.Contains(id);
            // Counted during the painting, which is why the totals are written only after the
            // loop.
            if (crowned) ++monthCount;
            item.Init(i - w + 1, false, crowned, daily.ContainsSameDay(id));
        } else {
            item.Init(i - w + 1, true, false, false);
        }
    }
    // The height follows the rows in use: last = 32 gives 32 / 7 = 4 and so five row heights, less
    // the gap that would follow the bottom row.
    dayRect->SetSize({dayRect->Rect().size.x, static_cast<float>(last / 7) * kRowHeight + kRowHeight - kRowGap});
    UpdateToalText();

    // The day of the daily game in play, else the latest day still without a crown,
    // else the last day that can be played.
    int chosen = -1;
    if (data.Mode() == DataManager::GameMode::Daily) {
        const DailyData::Date played = DailyData::Index2Date(data.DailyGameID());
        if (DailyData::MonthIndex(played) == shown) chosen = DayOf(played) + w - 1;
        // A day in play beyond the playable cells is dropped here, and the search below chooses
        // instead.
        if (chosen > playLast) chosen = -1;
    }
    if (chosen < 0) {
        // Goes backwards and relies on the state that Init has just given each cell. With 24 and
        // 25 January 2019 crowned and the 25th the latest date, it stops at cell 24, day 23.
        for (int i = playLast; i >= w; --i) {
            if (!dayItems[static_cast<std::size_t>(i)]->Complete()) {
                chosen = i;
                break;
            }
        }
        // Every playable day is crowned, so the latest one is offered for a replay. With no
        // playable day, chosen stays -1.
        if (chosen < 0 && playLast >= w) chosen = playLast;
    }
    if (chosen >= 0) {
        // nowChooseDay is not written here but in OnDayChosen, the callback each cell was given in
        // Awake.
        dayItems[static_cast<std::size_t>(chosen)]->Choose();
    } else {
        for (UIDayItem* item : dayItems) {
            // Switched off without notifying, so that clearing an old mark does not run the
            // toggle's listeners.
            if (item->toggle && item->toggle->IsOn()) item->toggle->SetIsOnWithoutNotify(false);
        }
        // 0 means no day: the choice text becomes empty and the play button is disabled below.
        daily.nowChooseDay = 0;
        UpdateChooseText();
    }
    if (playButton) playButton->SetInteractable(chosen >= 0);
}

void UIDailyPanel::OnDayChosen(int day) {
    daily.nowChooseDay = day;
    UpdateChooseText();
}

void UIDailyPanel::UpdateToalText() {
    if (!AllCount || !MonthCount) return;
    LanguageManager* lm = LanguageManager::Instance;
    // Without a language manager the key itself is shown in front of the number.
    const std::string all = (lm ? lm->GetString(kAllKey) : std::string(kAllKey)) + std::to_string(daily.Count());
    const std::string month = (lm ? lm->GetString(kMonthKey) : std::string(kMonthKey)) + std::to_string(monthCount);
    AllCount->SetText(all);
    MonthCount->SetText(month);
    // One size is worked out from both texts, so that the two totals match even when one is
    // longer.
    const int size = DailyCulture::TotalsFontSize(all, month);
    AllCount->SetFontSize(size);
    MonthCount->SetFontSize(size);
}

void UIDailyPanel::UpdateMonthText() {
    if (monthText) monthText->SetText(culture.MonthText(Language(), daily.nowChooseMonth));
}

void UIDailyPanel::UpdateChooseText() {
    if (!chooseText) return;
    chooseText->SetText(daily.nowChooseDay > 0 ? culture.ChooseText(Language(), daily.nowChooseMonth, daily.nowChooseDay)
                                               : std::string());
}

void UIDailyPanel::UpdateWeekText() {
    const std::array<std::string, 7> names = culture.WeekTexts(Language());
    for (std::size_t i = 0; i < weekTexts.size(); ++i)
        if (weekTexts[i]) weekTexts[i]->SetText(names[i]);
}

// Centres the logo and the heading as one group around x = 0, taking both nodes to be placed by
// their centres. With a logo 60 wide, a gap of 10 and a text 200 wide, the logo is centred at -105
// and the text at 35, so together they span -135 to 135.
void UIDailyPanel::SetPos() {
    if (!headLogo || !headText) return;
    const float textWidth = headText->PreferredWidth();
    const float logoWidth = headLogo->GetNode().Rect().size.x;
    engine::Node& logo = headLogo->GetNode();
    engine::Node& text = headText->GetNode();
    // The node gets 4 units more than the measured text; the centring uses the measured width
    // alone.
    text.SetSize({textWidth + 4, text.Rect().size.y});
    logo.SetLocalPosition({-(kLogoGap + textWidth) / 2, logo.LocalPosition().y, logo.LocalPosition().z});
    text.SetLocalPosition({(logoWidth + kLogoGap) / 2, text.LocalPosition().y, text.LocalPosition().z});
}

// Also sets up the guide, which gets its page count and dots here. The call is therefore needed
// when the buttons are to be hidden too, or the guide could not open.
void UIDailyPanel::ShowGpsButtons(bool b) {
    if (rankingButton) rankingButton->GetNode().SetActive(b);
    if (achievementButton) achievementButton->GetNode().SetActive(b);
    if (uiGuide) uiGuide->Init(b);
}

void UIDailyPanel::Play() {
    // The whole screen goes, the guide too if it stood open.
    if (uiGuide && uiGuide->IsShow()) uiGuide->Close();
    // Close stops after the guide when that is open, so the guide had to be closed first for this
    // call to hide the screen.
    Close();
    // Stores the day number in the player data, where GameWin later finds the day to crown, so it
    // runs before the hook begins the game.
    const int index = daily.GameIndex();
    engine::Log::Info("Daily screen: play day " + std::to_string(index));
    if (hooks.newDailyGame) hooks.newDailyGame(index);
}

void UIDailyPanel::RankingOnClick() {
    if (GPSManager::instance) GPSManager::instance->ShowRank();
}

void UIDailyPanel::AchievementOnClick() {
    if (GPSManager::instance) GPSManager::instance->ShowAchievements();
}

void UIDailyPanel::ApplyLayout(int layout) {
    // Layouts 0 and 1 count as portrait, 2 and above as landscape.
    const bool landscape = layout >= 2;
    engine::Node& root = GetNode();
    for (const Placement& block : kBlocks) {
        engine::Node* node = root.Find(block.path);
        if (!node) continue;
        node->SetLocalPosition(landscape ? block.landscape : block.portrait);
        const float scale = landscape ? block.landscapeScale : 1.0f;
        node->SetLocalScale({scale, scale, 1});
    }
    // In landscape the help button moves beside the close button, clear of the calendar.
    if (guideButton) {
        engine::Node& help = guideButton->GetNode();
        // The anchor goes to the right edge in landscape and the left edge in portrait, and the
        // offsets fit it: -230 leads in from the right, 90 from the left.
        help.Rect().anchorMin = help.Rect().anchorMax = landscape ? engine::Vec2{1, 1} : engine::Vec2{0, 1};
        help.SetLocalPosition(landscape ? engine::Vec3{-230, -90, 0} : engine::Vec3{90, -90, 0});
    }
    if (background) {
        // Landscape falls back to the portrait picture when it has none of its own; with neither,
        // the image keeps the sprite it has.
        const auto& picture = landscape && backgroundLandscape ? backgroundLandscape : backgroundPortrait;
        if (picture) background->SetSprite(picture);
    }
}

}  // namespace tripeaks
