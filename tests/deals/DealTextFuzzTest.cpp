// Malformed deal text must never crash a reader or slip through as a deal: mutated
// deal strings, library files and BoardInfos documents.

#include <random>

#include <gtest/gtest.h>

#include "DealFixtures.h"
#include "LogCapture.h"
#include "deals/Board.h"
#include "deals/DealReplay.h"
#include "deals/tool/BoardInfos.h"
#include "deals/tool/DealSearch.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {
namespace {

std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string kAlphabet = " 0123456789-+\t\n\r,x{}[]\":";
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            case 0: text.erase(at, 1 + random() % 3); break;
            case 1: text.insert(at, 1, kAlphabet[random() % kAlphabet.size()]); break;
            case 2: text[at] = kAlphabet[random() % kAlphabet.size()]; break;
            default: text.insert(at, text.substr(random() % text.size(), random() % 8)); break;
        }
    }
    return text;
}

TEST(DealTextFuzz, MutatedDealStringsParseOnlyWhenTheyAreDeals) {
    std::mt19937 random(2024);
    testsupport::LogCapture log;
    engine::PrefStore prefs;
    Board board(prefs, 1u);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = Mutate(testdeals::kExample, random);
        const auto deal = ParseCompleteDeal(text);
        if (deal) {
            ++accepted;
            EXPECT_TRUE(IsCompleteDeal(*deal)) << text;
        }
        board.LoadFile("old0", text);
        for (const std::string& line : board.OldLines(0)) EXPECT_TRUE(ParseCompleteDeal(line)) << line;
        // A line feed splits the text into lines of the file.
        if (text.find('\n') == std::string::npos) {
            EXPECT_EQ(board.OldLines(0).size() == 1, deal.has_value()) << text;
        }
    }
    EXPECT_LT(accepted, 3000);
    board.FinishLoading();
    // Whatever was left, a deal still comes out.
    EXPECT_TRUE(IsCompleteDeal(board.GetWinBoard(0)));
}

TEST(DealTextFuzz, MutatedCollectionsAreReadWholeOrRefused) {
    Pelorin::Tool::BoardInfos infos;
    Pelorin::Tool::BoardInfo info;
    info.board = *ParseCompleteDeal(testdeals::kExample);
    info.actions = {-1, 3};
    infos.board0 = {info};
    info.layout = 3;
    infos.board3 = {info};
    const std::string json = infos.ToJson();
    std::mt19937 random(7);
    testsupport::LogCapture log;
    Pelorin::Tool::DealSearch search;
    for (int i = 0; i < 2000; ++i) {
        const auto read = Pelorin::Tool::BoardInfos::FromJson(Mutate(json, random));
        if (!read) continue;
        for (int k = 0; k < 4; ++k) {
            for (const auto& entry : *read->List(k)) {
                ASSERT_TRUE(IsCompleteDeal(entry.board));
                ASSERT_GE(entry.layout, 0);
                ASSERT_LE(entry.layout, 3);
                // Safe to search.
                search.Init(entry.board, entry.layout, 0, 50);
                search.RunToEnd();
            }
        }
    }
}

TEST(DealTextFuzz, SearchRefusesABrokenDeal) {
    testsupport::LogCapture log;
    Pelorin::Tool::DealSearch search;
    Deal broken = *ParseCompleteDeal(testdeals::kExample);
    broken[3] = 99;
    search.Init(broken, 0, 0, 1000);
    EXPECT_EQ(search.RunToEnd(), Pelorin::Tool::SearchResult::Failed);
    EXPECT_TRUE(search.Alternatives().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    search.Init(*ParseCompleteDeal(testdeals::kExample), 9, 0, 1000);
    EXPECT_EQ(search.RunToEnd(), Pelorin::Tool::SearchResult::Failed);
}

}  // namespace
}  // namespace tripeaks

namespace tripeaks {
namespace {

TEST(DealReplaySaved, ASavedMoveListMustBePlayableOnItsDeal) {
    // A deal whose opening waste card is the 2 of clubs (id 1) and whose first tableau
    // position holds the ace (id 0), uncovered on Tripeaks' bottom row only.
    Deal deal{};
    for (int i = 0; i < kDealSize; ++i) deal[static_cast<std::size_t>(i)] = i;
    std::swap(deal[1], deal[51]);  // waste: card 1
    std::swap(deal[0], deal[18]);  // bottom-row position 18 holds the ace
    const std::string text = DealToString(deal);
    struct Case {
        std::string moves;
        bool ok;
    };
    const Case cases[] = {
        {"", true},
        {"0|18", true},          // the ace on the 2
        {"1", true},             // a draw
        {"1\n1\n1", true},
        {"0|0", false},          // a covered card
        {"0|28", false},         // no such position
        {"0|x", false},
        {"2", false},
        {"0|18\n0|18", false},   // played twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        EXPECT_EQ(!DealReplay::CheckSaved(0, text, c.moves).has_value(), c.ok);
    }
    EXPECT_TRUE(DealReplay::CheckSaved(0, "1 2 3", "").has_value()) << "not a full deck";
    EXPECT_TRUE(DealReplay::CheckSaved(7, text, "").has_value()) << "no such layout";
}

}  // namespace
}  // namespace tripeaks
