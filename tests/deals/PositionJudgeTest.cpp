// The worker that decides positions of the game in progress: answers carry their
// question's generation, a newer question replaces an older one not yet started and
// interrupts one under way, a lost position comes with the latest winnable position on
// its line, what is decided ahead (the positions one move on) answers as a fresh
// search does and is never answered unasked, whole deals are answered in the order
// asked, and the worker is joined at the end even while busy.

#include "deals/PositionJudge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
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

// The moves possible in a position: every playable card id and, with a stock, -1.
std::vector<int> MovesFrom(const TablePosition& p) {
    const auto heap = HeapLayout::Create(p.layout);
    std::vector<int> moves;
    for (int id = 0; id < kDealSize; ++id)
        if (TablePosition q = p; q.Play(id, *heap)) moves.push_back(id);
    if (p.stockCount > 0) moves.push_back(-1);
    return moves;
}

// After deciding a position ahead of the player's next move, every move's answer is
// ready (no position examined) and is the one a fresh search gives, with the same
// rewind target a fresh walk back finds; on every layout, winnable and lost alike.
TEST(PositionJudge, PositionsDecidedAheadAnswerAsAFreshSearch) {
    std::map<Verdict, int> seen;
    for (int layout = 0; layout < 4; ++layout) {
        PositionJudge::Decider decider(kBudget);
        for (int seed = 1; seed <= 3; ++seed) {
            const Deal deal = Board::GetRandomBoard(seed);
            const std::vector<int> game = RandomGame(deal, layout, static_cast<unsigned>(seed) + 40u);
            LostPositionSearch fresh;
            std::vector<Verdict> along;  // a fresh verdict of the position after each number of moves
            for (std::size_t k = 0; k <= game.size(); ++k) along.push_back(fresh.Decide(After(deal, layout, game, k), kBudget));
            for (std::size_t k = 0; k < game.size(); k += 4) {
                PositionJudge::Question question{1, deal, layout, {game.begin(), game.begin() + static_cast<std::ptrdiff_t>(k)}};
                ASSERT_TRUE(decider.Decide(question).has_value());
                ASSERT_TRUE(decider.Speculate(question));
                int rewind = -1;  // the latest winnable position at or before move k
                for (int j = static_cast<int>(k); j >= 0 && rewind < 0; --j)
                    if (along[static_cast<std::size_t>(j)] == Verdict::Winnable) rewind = j;
                for (int move : MovesFrom(After(deal, layout, game, k))) {
                    PositionJudge::Question next = question;
                    next.line.push_back(move);
                    const std::optional<PositionJudge::Answer> answer = decider.Decide(next);
                    ASSERT_TRUE(answer.has_value());
                    EXPECT_EQ(decider.Examined(), 0) << "layout " << layout << " seed " << seed << " after " << k;
                    TablePosition p = After(deal, layout, game, k);
                    p.Apply(move, *HeapLayout::Create(layout));
                    const Verdict truth = fresh.Decide(p, kBudget);
                    EXPECT_EQ(answer->verdict, truth) << "layout " << layout << " seed " << seed << " after " << k;
                    ++seen[truth];
                    if (truth == Verdict::Lost) {
                        EXPECT_EQ(answer->rewindTo, rewind);
                    }
                }
            }
        }
    }
    EXPECT_GT(seen[Verdict::Winnable], 20);
    EXPECT_GT(seen[Verdict::Lost], 20);
}

// A decision stopped by its flag gives no answer and keeps nothing of the stopped
// position: asked again, it gets the fresh search's verdict. The flag also stops the
// decision ahead and a whole deal, which goes on when asked again.
TEST(PositionJudge, AStoppedDecisionAnswersNothingAndKeepsNoVerdict) {
    // The opening of a Flowers deal that takes the search well over 256 positions.
    const Deal deal = Board::GetRandomBoard(55);
    LostPositionSearch fresh;
    const Verdict truth = fresh.Decide(deal, 3, kBudget);
    ASSERT_GT(fresh.Positions(), 20000);
    ASSERT_NE(truth, Verdict::Undecided);

    std::atomic<bool> stop{true};
    PositionJudge::Decider decider(kBudget, &stop);
    const PositionJudge::Question opening{7, deal, 3, {}};
    EXPECT_EQ(decider.Decide(opening), std::nullopt);
    EXPECT_FALSE(decider.Speculate(opening));
    EXPECT_EQ(decider.DecideDeal(deal, 3), std::nullopt);
    stop = false;
    const std::optional<PositionJudge::Answer> answer = decider.Decide(opening);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->generation, 7u);
    EXPECT_EQ(answer->verdict, truth);
    EXPECT_GT(decider.Examined(), 0);
    EXPECT_EQ(decider.DecideDeal(deal, 3), truth);
}

// While the worker decides ahead, it answers nothing: the only answers are to the
// questions asked, each with its generation, and a new question interrupts what is
// under way (a hard opening asked and at once replaced still gives the second answer).
TEST(PositionJudge, DecidingAheadNeverAnswersAPositionNotAsked) {
    PositionJudge judge(kBudget);
    LostPositionSearch fresh;
    const Deal deal = Board::GetRandomBoard(55);
    judge.Ask({1, deal, 3, {}});
    const std::vector<int> moves = MovesFrom(TablePosition::Opening(deal, 3));
    ASSERT_FALSE(moves.empty());
    judge.Ask({2, deal, 3, {moves.back()}});
    const auto second = WaitFor([&] {
        auto a = judge.TakeAnswer();
        return a && a->generation == 2 ? a : std::nullopt;
    });
    ASSERT_TRUE(second.has_value());
    TablePosition p = TablePosition::Opening(deal, 3);
    p.Apply(moves.back(), *HeapLayout::Create(3));
    EXPECT_EQ(second->verdict, fresh.Decide(p, kBudget));
    // Time for the worker to decide the next positions ahead: still no answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(judge.TakeAnswer(), std::nullopt);
    for (int move : MovesFrom(p)) {
        judge.Ask({3, deal, 3, {moves.back(), move}});
        const auto answer = WaitFor([&] { return judge.TakeAnswer(); });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->generation, 3u);
        TablePosition q = p;
        q.Apply(move, *HeapLayout::Create(3));
        EXPECT_EQ(answer->verdict, fresh.Decide(q, kBudget));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(judge.TakeAnswer(), std::nullopt);
    }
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
