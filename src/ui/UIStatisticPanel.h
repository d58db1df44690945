#pragma once
// The statistics of every tableau layout and their totals, eleven values each, and
// their reset after a confirmation. The template holds one section per layout
// ("Layout0" … "Layout3") and "Total" in the scroll content, each with the rows of
// `RowNames()` and their "Value" labels. Under the games won, the totals also say how
// many of the random deals that could be won were won (row "RWD").

#include <array>
#include <string>
#include <vector>

#include "ui/UIScrollRectPanel.h"

namespace engine {
class Text;
}

namespace tripeaks {

class Statistics;
struct StatisticsTotals;

class UIStatisticPanel : public UIScrollRectPanel {
public:
    static constexpr const char* reset = "reset";
    // The localised question before the reset.
    // lang-key: "您确定重置统计记录吗？" ("Are you sure you want to reset the statistics?")
    static constexpr const char* ResetQuestion = "您确定重置统计记录吗？";
    static constexpr int kLayouts = 4;
    // "Won {0} of {1} winnable random deals".
    // lang-key: "可赢的随机牌局赢了几局"
    static constexpr const char* WinnableDealsText = "可赢的随机牌局赢了几局";
    using Labels = std::vector<engine::Text*>;

    UIPanelType Type() const override { return UIPanelType::statistics; }
    // Fills every label from the store, then opens.
    void Open() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Fills the labels of layout `difficulty` (0..3).
    void UpdateStatisticText(int difficulty);
    // Fills the labels of every layout and the totals.
    void UpdateAllStatisticText();
    // Clears the statistics of every layout and shows the zeros.
    void ResetStatistic();
    // False when the template lacked labels: the panel then shows nothing.
    bool Ready() const { return ready; }

    // The rows' node names, in the order of the label arrays below.
    static const std::array<const char*, 11>& RowNames();
    // "{0}({1}%)": games won and the win rate with two decimals.
    static std::string WonText(int won, float rate);
    // Whole minutes, ":", seconds with two digits (95 -> "1:35"); below 0 shows 0:00.
    static std::string TimeText(int seconds);
    // The share of the winnable random deals won, "76.92%" ("0.00%" with none).
    static std::string ShareText(int won, int winnable);

    // One label per layout index, and the total label of each row.
    Labels wonTexts, lostTexts, wstTexts, watTexts, wfmTexts, wwuTexts, hsTexts, asTexts, mccTexts, cwsTexts, hwsTexts;
    engine::Text *wonText_all = nullptr, *lostText_all = nullptr, *wstText_all = nullptr, *watText_all = nullptr,
                 *wfmText_all = nullptr, *wwuText_all = nullptr, *hsText_all = nullptr, *asText_all = nullptr,
                 *mccText_all = nullptr, *cwsText_all = nullptr, *hwsText_all = nullptr;
    engine::Text *winnableLabel = nullptr, *winnableValue = nullptr;

protected:
    void Init() override;

private:
    // The label arrays and the total labels in RowNames() order.
    std::array<Labels*, 11> Arrays();
    std::array<engine::Text**, 11> Totals();
    void UpdateTotalText();

    bool ready = false;
};

}  // namespace tripeaks
