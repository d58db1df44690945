/*
 * Fills labels with the statistics of each layout and their totals, and clears the records after a
 * confirmed reset. Init looks the labels up once; RowNames, Arrays and Totals share one order, so
 * a row index means the same statistic in all three. The numbers are read from the data manager at
 * each opening and after a reset, and do not follow the data in between. If a label is missing,
 * `ready` stays false and the update methods return without touching any label.
 */
#include "ui/UIStatisticPanel.h"

#include <cstdio>

#include "data/DataManager.h"
#include "data/Statistics.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageManager.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace tripeaks {

// Init pairs this order with Arrays() and Totals() by index, so a row added or moved here has to
// change in the other two as well.
const std::array<const char*, 11>& UIStatisticPanel::RowNames() {
    static const std::array<const char*, 11> names = {"Won", "Lost", "WST", "WAT", "WFM", "WWU",
                                                      "HS",  "AS",   "MCC", "CWS", "HWS"};
    return names;
}

// The rate is printed as it comes, so it has to be a percentage already: 3 and 42.857 give
// "3(42.86%)".
std::string UIStatisticPanel::WonText(int won, float rate) {
    char text[64];
    std::snprintf(text, sizeof text, "%d(%.2f%%)", won, static_cast<double>(rate));
    return text;
}

// Minutes are not carried into hours: 3725 seconds give "62:05".
std::string UIStatisticPanel::TimeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// 10 won of 13 give 100.0 * 10 / 13, shown as "76.92%". The factor 100.0 comes first to keep the
// division in floating point, and the test avoids dividing by zero.
std::string UIStatisticPanel::ShareText(int won, int winnable) {
    char text[32];
    const double share = winnable > 0 ? 100.0 * won / winnable : 0.0;
    std::snprintf(text, sizeof text, "%.2f%%", share);
    return text;
}

std::array<UIStatisticPanel::Labels*, 11> UIStatisticPanel::Arrays() {
    return {&wonTexts, &lostTexts, &wstTexts, &watTexts, &wfmTexts, &wwuTexts,
            &hsTexts,  &asTexts,   &mccTexts, &cwsTexts, &hwsTexts};
}

std::array<engine::Text**, 11> UIStatisticPanel::Totals() {
    return {&wonText_all, &lostText_all, &wstText_all, &watText_all, &wfmText_all, &wwuText_all,
            &hsText_all,  &asText_all,   &mccText_all, &cwsText_all, &hwsText_all};
}

void UIStatisticPanel::Init() {
    UIScrollRectPanel::Init();
    const std::string content = "Window/Scroll/Content/";
    std::vector<std::string> missing;
    // Notes each path it cannot resolve and returns null, so one pass collects the gaps before the
    // template is judged.
    auto label = [&](const std::string& path) {
        engine::Node* node = GetNode().Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (!text) missing.push_back(path);
        return text;
    };
    const auto arrays = Arrays();
    const auto totals = Totals();
    for (std::size_t row = 0; row < RowNames().size(); ++row) {
        // Layout k lands at index k of its row, which UpdateStatisticText relies on; a missing
        // label still takes its place as null.
        for (int k = 0; k < kLayouts; ++k)
            arrays[row]->push_back(label(content + "Layout" + std::to_string(k) + "/" + RowNames()[row] + "/Value"));
        *totals[row] = label(content + "Total/" + RowNames()[row] + "/Value");
    }
    winnableLabel = label(content + "Total/RWD/Label");
    winnableValue = label(content + "Total/RWD/Value");
    // A template without a label per layout is refused whole, never read in part.
    ready = missing.empty();
    // Not ready means that at least one path was noted, so `missing.front()` exists here.
    if (!ready) {
        engine::Log::Error("UIStatisticPanel: the template lacks " + std::to_string(missing.size()) +
                           " statistics labels, the first " + missing.front());
        for (Labels* labels : arrays) labels->clear();
        for (engine::Text** total : totals) *total = nullptr;
        winnableLabel = winnableValue = nullptr;
    }
}

void UIStatisticPanel::Open() {
    UpdateAllStatisticText();
    UIScrollRectPanel::Open();
}

void UIStatisticPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName != reset) {
        UIScrollRectPanel::OnButtonClick(buttonName);
        return;
    }
    auto* confirm = Manager().GetPanel<UIConfirmPanel>(UIPanelType::confirm);
    if (!confirm) return;
    // The question is handed over as a function, so the text can be looked up when it is needed;
    // without a language manager the key itself is shown.
    LanguageManager* language = Manager().Context().language;
    confirm->SetConfirmYesEvent(
        [language] { return language ? language->GetString(ResetQuestion) : std::string(ResetQuestion); },
        [this] { ResetStatistic(); });
    Manager().Open(UIPanelType::confirm);
}

void UIStatisticPanel::UpdateStatisticText(int difficulty) {
    // After a refused template the label vectors are empty, so the ready test also guards the
    // indexing below.
    if (!ready || difficulty < 0 || difficulty >= kLayouts) return;
    const Statistics& s = Manager().Data().statistics[static_cast<std::size_t>(difficulty)];
    const auto k = static_cast<std::size_t>(difficulty);
    wonTexts[k]->SetText(WonText(s.GameWon(), s.GameWonRate()));
    lostTexts[k]->SetText(std::to_string(s.GameLost()));
    wstTexts[k]->SetText(TimeText(s.GameSWT()));
    watTexts[k]->SetText(TimeText(s.GameAWT()));
    wfmTexts[k]->SetText(std::to_string(s.GameFWM()));
    wwuTexts[k]->SetText(std::to_string(s.GameWWU()));
    hsTexts[k]->SetText(std::to_string(s.HightestScore()));
    asTexts[k]->SetText(std::to_string(s.AverageScore()));
    mccTexts[k]->SetText(std::to_string(s.MaxComboCount()));
    cwsTexts[k]->SetText(std::to_string(s.CWS()));
    hwsTexts[k]->SetText(std::to_string(s.HWS()));
}

void UIStatisticPanel::UpdateTotalText() {
    if (!ready) return;
    const StatisticsTotals t = Manager().Data().GetStatisticsTotals();
    wonText_all->SetText(WonText(t.won, t.rate));
    lostText_all->SetText(std::to_string(t.lost));
    wstText_all->SetText(TimeText(t.shortestTime));
    watText_all->SetText(TimeText(t.averageTime));
    wfmText_all->SetText(std::to_string(t.fewestMoves));
    wwuText_all->SetText(std::to_string(t.winsWithoutUndo));
    hsText_all->SetText(std::to_string(t.highestScore));
    asText_all->SetText(std::to_string(t.averageScore));
    mccText_all->SetText(std::to_string(t.longestCombo));
    cwsText_all->SetText(std::to_string(t.currentStreak));
    hwsText_all->SetText(std::to_string(t.longestStreak));
    // The winnable row draws on a record apart from the totals above, so its games won can differ
    // from `t.won`.
    const HonestStatistics& honest = Manager().Data().honest;
    const int won = honest.RandomWon();
    const int winnable = honest.WinnableDeals();
    winnableLabel->SetText(UIText::Format(WinnableDealsText, {std::to_string(won), std::to_string(winnable)}));
    winnableValue->SetText(ShareText(won, winnable));
}

void UIStatisticPanel::UpdateAllStatisticText() {
    for (int k = 0; k < kLayouts; ++k) UpdateStatisticText(k);
    UpdateTotalText();
}

// The labels hold plain text that does not follow the data, so they are written again after the
// records are cleared.
void UIStatisticPanel::ResetStatistic() {
    Manager().Data().ResetStatistics();
    UpdateAllStatisticText();
}

}  // namespace tripeaks
