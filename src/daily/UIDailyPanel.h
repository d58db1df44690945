#pragma once
// The daily challenge screen: a month calendar from which the player picks a day and
// starts its daily game. It lies on its own layer above the table, is made once from
// the template "DailyChalleng" of bundle "daily" and then shown and hidden. The
// previous/next buttons walk the months the calendar offers; the totals count all
// crowns and the shown month's; the help guide opens by itself on the first showing.
// The back key closes the guide when it is open, else the screen.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "daily/DailyCulture.h"
#include "daily/DailyData.h"
#include "daily/UIDayItem.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
class Sprite;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class DataManager;
class UIDailyGuide;

class UIDailyPanel : public engine::Component {
public:
    // What the screen asks of the scene (each may be empty).
    struct Hooks {
        // Begins the daily game of day `index`.
        std::function<void(int index)> newDailyGame;
        // The bottom bar comes back into view (it may have hidden itself).
        std::function<void()> showBottomBar;
        // The banner follows whether the table is covered.
        std::function<void()> updateBanner;
        // The game language (decides the Japanese, Chinese and Indonesian rules).
        std::function<MySystemLanguage()> language;
    };

    static constexpr int kCellCount = 42;
    static constexpr float kRowHeight = 104;
    static constexpr float kRowGap = 11.5f;
    static constexpr float kLogoGap = 50;
    static constexpr const char* kAllKey = "总共：";    // lang-key: "总共：" — "Total: "
    static constexpr const char* kMonthKey = "本月：";  // lang-key: "本月：" — "This month: "

    // Over the model and the player data (both outlive the screen); `culture` names
    // the months and weekdays.
    UIDailyPanel(DailyData& daily, DataManager& data, Hooks hooks, DailyCulture culture);

    // Takes the controls of the template copy, makes the cells and wires the buttons;
    // starts hidden. The texts are refreshed 0.1 s later and after every language change.
    void Awake() override;
    void OnDestroy() override;

    void Show();
    // Closes the guide when it is open, otherwise the screen.
    void Close();
    bool IsShow() const;

    // Shows the month of the daily game played (in Daily mode) or of the latest date.
    void InitMonth();
    // Shows the month that begins on `m`.
    void ChangeMonth(const DailyData::Date& m);
    void UpdateToalText();
    void UpdateMonthText();
    void UpdateChooseText();
    void UpdateWeekText();
    // Centres the head logo and text as a pair.
    void SetPos();
    // Shows or hides the ranking and achievement buttons; the guide follows.
    void ShowGpsButtons(bool b);
    // Closes the screen and begins the chosen day's game.
    void Play();
    void RankingOnClick();
    void AchievementOnClick();
    // Places the blocks for a portrait (layout 0, 1) or landscape (2, 3) screen.
    void ApplyLayout(int layout);

    const DailyCulture& CultureInfo() const { return culture; }
    void SetCulture(DailyCulture c) { culture = std::move(c); }

    // A cell was chosen.
    void OnDayChosen(int day);

    std::vector<UIDayItem*> dayItems;
    engine::ViewGroup* cg = nullptr;
    engine::Button* guideButton = nullptr;
    engine::Button* leftButton = nullptr;
    engine::Button* rightButton = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* rankingButton = nullptr;
    engine::Button* achievementButton = nullptr;
    engine::Text* yearText = nullptr;
    engine::Text* monthText = nullptr;
    engine::Text* AllCount = nullptr;
    engine::Text* MonthCount = nullptr;
    engine::Text* chooseText = nullptr;
    engine::Text* headText = nullptr;
    std::array<engine::Text*, 7> weekTexts{};
    engine::Image* headLogo = nullptr;
    engine::Node* mask = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Node* dayRect = nullptr;
    UIDailyGuide* uiGuide = nullptr;
    int monthCount = 0;
    DailyData::Date firstDate{};
    DailyData::Date lateDate{};

private:
    void Refresh();
    void RefreshLater();
    MySystemLanguage Language() const;

    DailyData& daily;
    DataManager& data;
    Hooks hooks;
    DailyCulture culture;
    UIDayItem::Pictures pictures;
    engine::Image* background = nullptr;
    std::shared_ptr<engine::Sprite> backgroundPortrait;
    std::shared_ptr<engine::Sprite> backgroundLandscape;
    int layoutToken = 0;
    bool ready = false;
};

}  // namespace tripeaks
