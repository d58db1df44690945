#pragma once
// Decides positions of the game in progress on a worker thread of its own, so no frame
// waits for a search. The owner asks about the line played so far on a deal; the worker
// decides the position it reaches and, when that is lost, walks back along the line to
// the latest position it can prove winnable (the rewind target). Only the newest
// question matters: a question not yet started is replaced by the next one, and every
// answer carries the generation of its question so the owner can drop answers to
// positions that have changed meanwhile; a new question also cuts short the decision
// under way, whose position is then no longer on the table. While the worker has no
// question it decides the positions one move on (speculation, kept only as verdicts
// of positions, so the next answer is usually ready; nothing is answered that was not
// asked). Whole deals (for the statistics) are decided in the order they were asked,
// after the position of the moment and its speculation.
//
// The worker gets copies of everything it needs; nothing is shared with the caller but
// the queues behind one mutex and the flag that interrupts a decision. The destructor
// stops the worker and joins it.

#include <atomic>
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
    // Interrupts the decision under way, stops the worker and joins it.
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

    // The decisions themselves, on the caller's thread; what the worker runs. Verdicts
    // of positions of the same deal are kept between questions (cleared when the deal
    // changes): those decided, and every position along a winning line found.
    class Decider {
    public:
        // `stop`: while true, a decision under way gives up and nothing is made of it
        // (nothing kept, no answer). Null: never.
        explicit Decider(std::int64_t budget, const std::atomic<bool>* stop = nullptr);
        // The verdict of the position `question`'s line reaches and, when lost, the
        // rewind target; nullopt when stopped.
        std::optional<Answer> Decide(const Question& question);
        // Decides ahead the positions one move beyond the line's end that are not known
        // yet, so that the answer after the player's next move is usually ready. Only
        // keeps verdicts: no answer comes of it. False when stopped.
        bool Speculate(const Question& question);
        // The verdict of the opening of `deal`; nullopt when stopped (asked again, it
        // goes on from what it proved lost so far).
        std::optional<Verdict> DecideDeal(const Deal& deal, int layout);
        // Positions the search examined during the last Decide (0: every verdict was
        // already known).
        std::int64_t Examined() const { return examined_; }

    private:
        // The positions after each number of moves of the line; false when the line is
        // not a game of the deal. Switches what is kept to the line's deal.
        bool Replay(const Question& question, std::vector<TablePosition>& along);
        std::optional<Verdict> Position(const TablePosition& position);
        std::int64_t budget_;
        std::int64_t examined_ = 0;
        Pelorin::Tool::LostPositionSearch search_;
        Pelorin::Tool::LostPositionSearch dealSearch_;  // its own, so a game's memory survives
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
    std::optional<Question> answered_;  // the last question answered, to look one move beyond
    std::deque<DealQuestion> dealQuestions_;
    std::optional<Answer> answer_;
    std::vector<DealAnswer> dealAnswers_;
    bool stop_ = false;
    // Set when a question arrives (or the end): the decision under way gives up.
    std::atomic<bool> interrupt_{false};
    Decider decider_;
    std::thread worker_;  // last: starts after everything it uses exists
};

}  // namespace tripeaks
