// The worker that decides positions of the game in progress: answers carry their
// question's generation, a newer question replaces an older one not yet started, a
// lost position comes with the latest winnable position on its line, whole deals are
// answered in the order asked, and the worker is joined at the end even while busy.

#include "deals/PositionJudge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "deals/Board.h"
#include "rules/HeapLayout.h"

namespace tripeaks {
namespace {

using Verdict = PositionJudge::Verdict;
using Pelorin::Tool::LostPositionSearch;

constexpr std::int64_t kBudget = 2000000;

// Waits (real time, the worker is a real thread) until `take` gives something.
template <typename Take>
auto WaitFor(Take take) -> decltype(take()) {
    for (int i = 0; i < 20000; ++i) {
        if (auto got = take()) return got;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return take();
}

// A random game on `deal` until no move is left: uniformly chosen legal moves.
std::vector<int> RandomGame(const Deal& deal, int layout, unsigned seed) {
    const auto heap = HeapLayout::Create(layout);
    std::mt19937 random(seed);
    TablePosition p = TablePosition::Opening(deal, layout);
    std::vector<int> line;
    for (;;) {
        std::vector<int> moves;
        for (int id = 0; id < kDealSize; ++id)
            if (TablePosition q = p; q.Play(id, *heap)) moves.push_back(id);
        if (p.stockCount > 0) moves.push_back(-1);
        if (moves.empty() || p.Cleared()) return line;
        const int move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        p.Apply(move, *heap);
        line.push_back(move);
    }
}

TablePosition After(const Deal& deal, int layout, const std::vector<int>& line, std::size_t k) {
    const auto heap = HeapLayout::Create(layout);
    TablePosition p = TablePosition::Opening(deal, layout);
    for (std::size_t i = 0; i < k; ++i) p.Apply(line[i], *heap);
    return p;
}

// On every layout, lost random games of winnable deals: the answer is Lost, and the
// rewind target is the latest position of the line a fresh search proves winnable.
TEST(PositionJudge, ALostPositionComesWithTheLatestWinnablePositionOfItsLine) {
    PositionJudge judge(kBudget);
    LostPositionSearch check;
    std::uint64_t generation = 0;
    int lostGames = 0;
    for (int layout = 0; layout < 4; ++layout) {
        for (int seed = 1; seed <= 12; ++seed) {
            const Deal deal = Board::GetRandomBoard(seed);
            if (check.Decide(deal, layout, kBudget) != Verdict::Winnable) continue;
            const std::vector<int> line = RandomGame(deal, layout, static_cast<unsigned>(seed));
            if (After(deal, layout, line, line.size()).Cleared()) continue;
            judge.Ask({++generation, deal, layout, line});
            const auto answer = WaitFor([&] { return judge.TakeAnswer(); });
            ASSERT_TRUE(answer.has_value());
            ASSERT_EQ(answer->generation, generation);
            ASSERT_EQ(answer->verdict, Verdict::Lost) << "layout " << layout << " seed " << seed;
            ++lostGames;
            // The opening is winnable, so some position on the line is.
            ASSERT_GE(answer->rewindTo, 0);
            ASSERT_LT(answer->rewindTo, static_cast<int>(line.size()));
            EXPECT_EQ(check.Decide(After(deal, layout, line, static_cast<std::size_t>(answer->rewindTo)), kBudget),
                      Verdict::Winnable);
            for (std::size_t k = static_cast<std::size_t>(answer->rewindTo) + 1; k <= line.size(); ++k)
                EXPECT_EQ(check.Decide(After(deal, layout, line, k), kBudget), Verdict::Lost) << "after " << k;
        }
    }
    EXPECT_GE(lostGames, 20);
}

TEST(PositionJudge, AnswersTheNewestQuestionAndDealsInOrder) {
    PositionJudge judge(kBudget);
    const Deal deal = Board::GetRandomBoard(3);
    // Questions asked one after the other before the worker can take them: at least
    // the last one is answered, and the last answer is for it.
    for (std::uint64_t g = 1; g <= 50; ++g) judge.Ask({g, deal, 0, {}});
    std::optional<PositionJudge::Answer> last;
    for (int i = 0; i < 20000 && (!last || last->generation != 50); ++i) {
        if (auto answer = judge.TakeAnswer()) last = answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->generation, 50u);
    EXPECT_EQ(judge.TakeAnswer(), std::nullopt);  // taken once

    // A line that is not a game of the deal is not guessed about.
    judge.Ask({51, deal, 0, {deal[0]}});  // position 0 is covered at the opening
    const auto refused = WaitFor([&] { return judge.TakeAnswer(); });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->verdict, Verdict::Undecided);

    LostPositionSearch check;
    std::vector<Verdict> expected;
    for (int tag = 0; tag < 6; ++tag) {
        const Deal d = Board::GetRandomBoard(tag + 10);
        judge.AskDeal(tag, d, 2);
        expected.push_back(check.Decide(d, 2, kBudget));
    }
    std::vector<PositionJudge::DealAnswer> answers;
    for (int i = 0; i < 20000 && answers.size() < 6; ++i) {
        for (const auto& a : judge.TakeDealAnswers()) answers.push_back(a);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 6u);
    for (int tag = 0; tag < 6; ++tag) {
        EXPECT_EQ(answers[static_cast<std::size_t>(tag)].tag, tag);
        EXPECT_EQ(answers[static_cast<std::size_t>(tag)].verdict, expected[static_cast<std::size_t>(tag)]);
    }
}

// Ending while the worker has work queued returns (the worker is joined) and leaks
// nothing; under the sanitizers this also checks the hand-over between the threads.
// What was answered before the end belongs to a question asked.
TEST(PositionJudge, EndsCleanlyWhileBusy) {
    for (int round = 0; round < 5; ++round) {
        std::optional<PositionJudge::Answer> answer;
        {
            PositionJudge judge(kBudget);
            for (int seed = 1; seed <= 8; ++seed) {
                judge.AskDeal(seed, Board::GetRandomBoard(seed), 3);
                judge.Ask({static_cast<std::uint64_t>(100 + seed), Board::GetRandomBoard(seed), 1, {}});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(round));
            answer = judge.TakeAnswer();
        }
        if (answer) {
            EXPECT_GE(answer->generation, 101u);
            EXPECT_LE(answer->generation, 108u);
        }
    }
}

}  // namespace
}  // namespace tripeaks
