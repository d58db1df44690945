#pragma once
// Decides positions of the game in progress on a worker thread of its own, so no frame
// waits for a search. The owner asks about the line played so far on a deal; the worker
// decides the position it reaches and, when that is lost, walks back along the line to
// the latest position it can prove winnable (the rewind target). Only the newest
// question matters: a question not yet started is replaced by the next one, and every
// answer carries the generation of its question so the owner can drop answers to
// positions that have changed meanwhile. Whole deals (for the statistics) are decided
// in the order they were asked, after the position of the moment.
//
// The worker gets copies of everything it needs; nothing is shared with the caller but
// the two queues behind one mutex. The destructor stops the worker and joins it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "deals/DealString.h"
#include "deals/TablePosition.h"
#include "deals/tool/LostPositionSearch.h"

namespace tripeaks {

class PositionJudge {
public:
    using Verdict = Pelorin::Tool::DealVerdict;

    // A line played on a deal: card ids played, -1 for a draw.
    struct Question {
        std::uint64_t generation = 0;
        Deal deal{};
        int layout = 0;
        std::vector<int> line;
    };
    struct Answer {
        std::uint64_t generation = 0;
        Verdict verdict = Verdict::Undecided;  // of the position the whole line reaches
        // When lost: the number of moves of the line that leads to the latest position
        // proven winnable; -1 when none is known (none proven within the budget).
        int rewindTo = -1;
    };
    // A whole deal's verdict, asked with `tag` (the caller's own reference).
    struct DealAnswer {
        int tag = 0;
        Verdict verdict = Verdict::Undecided;
    };

    // `budget`: positions the search may examine per decision before it answers
    // Undecided. The worker starts at once.
    explicit PositionJudge(std::int64_t budget);
    // Stops the worker after the decision it is making and joins it.
    ~PositionJudge();
    PositionJudge(const PositionJudge&) = delete;
    PositionJudge& operator=(const PositionJudge&) = delete;

    // Asks about `question` (copied), replacing a question not yet started.
    void Ask(Question question);
    // Asks for the verdict of the opening position of `deal` on `layout`.
    void AskDeal(int tag, const Deal& deal, int layout);
    // The newest answer since the last call, if any (never waits).
    std::optional<Answer> TakeAnswer();
    // The deal answers since the last call, in the order asked (never waits).
    std::vector<DealAnswer> TakeDealAnswers();

    // The decisions themselves, on the caller's thread; what the worker runs. `cache`
    // keeps the verdicts of positions of the same deal between questions (cleared when
    // the deal changes).
    class Decider {
    public:
        explicit Decider(std::int64_t budget) : budget_(budget) {}
        // `stop` is asked between decisions: true abandons the walk back (rewindTo -1).
        template <typename Stop>
        Answer Decide(const Question& question, Stop stop);
        Verdict DecideDeal(const Deal& deal, int layout);

    private:
        Verdict Position(const TablePosition& position);
        std::int64_t budget_;
        Pelorin::Tool::LostPositionSearch search_;
        TablePosition cacheDeal_{};
        std::unordered_map<std::uint64_t, Verdict> cache_;
    };

private:
    struct DealQuestion {
        int tag;
        Deal deal;
        int layout;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Question> question_;
    std::deque<DealQuestion> dealQuestions_;
    std::optional<Answer> answer_;
    std::vector<DealAnswer> dealAnswers_;
    bool stop_ = false;
    Decider decider_;
    std::thread worker_;  // last: starts after everything it uses exists
};

template <typename Stop>
PositionJudge::Answer PositionJudge::Decider::Decide(const Question& question, Stop stop) {
    Answer answer;
    answer.generation = question.generation;
    if (!IsCompleteDeal(question.deal) || TableauCount(question.layout) == 0) return answer;
    const auto heap = HeapLayout::Create(question.layout);
    std::vector<TablePosition> along;  // the position after each number of moves
    along.reserve(question.line.size() + 1);
    along.push_back(TablePosition::Opening(question.deal, question.layout));
    for (int move : question.line) {
        TablePosition next = along.back();
        if (!next.Apply(move, *heap)) return answer;  // not a game of this deal: nothing known
        along.push_back(next);
    }
    if (!(cacheDeal_ == along.front())) {
        cache_.clear();
        cacheDeal_ = along.front();
    }
    answer.verdict = Position(along.back());
    if (answer.verdict != Verdict::Lost) return answer;
    for (int k = static_cast<int>(along.size()) - 2; k >= 0; --k) {
        if (stop()) return answer;
        if (Position(along[static_cast<std::size_t>(k)]) == Verdict::Winnable) {
            answer.rewindTo = k;
            break;
        }
    }
    return answer;
}

}  // namespace tripeaks
