/*
 * Searches for the verdict of game positions and runs those searches on a worker thread. Replay
 * turns a question's line into the positions it passes through, Position decides one of them
 * through the cache, and Decide and Speculate build on both; whole deals use a separate search and
 * leave the cache alone. The worker loop takes work in a fixed order: a question, then speculation
 * on the last answered question, then one queued deal. The mutex guards the questions and answers
 * and is released during each search, while the decider's own state is touched only by the thread
 * that runs it.
 */
#include "deals/PositionJudge.h"

#include <utility>

#include "rules/HeapLayout.h"

namespace tripeaks {
namespace {

// The future of a position of one deal depends only on the cards played, the stock
// left and the waste card.
std::uint64_t KeyOf(const TablePosition& p) {
    // The tableau bits fill the low 32, the stock count starts at bit 32 and the waste card at bit
    // 40. The deal itself is not in the key, so verdicts must never be mixed between deals.
    return p.gone | static_cast<std::uint64_t>(p.stockCount) << 32 | static_cast<std::uint64_t>(p.wasteTop) << 40;
}

}  // namespace

PositionJudge::Decider::Decider(std::int64_t budget, const std::atomic<bool>* stop) : budget_(budget) {
    search_.SetStop(stop);
    dealSearch_.SetStop(stop);
}

// Entry k of along is the position after k moves, so a line of 5 moves gives 6 entries. Decide
// relies on this to use an index as the rewind target.
bool PositionJudge::Decider::Replay(const Question& question, std::vector<TablePosition>& along) {
    along.clear();
    if (!IsCompleteDeal(question.deal) || TableauCount(question.layout) == 0) return false;
    const auto heap = HeapLayout::Create(question.layout);
    along.reserve(question.line.size() + 1);
    along.push_back(TablePosition::Opening(question.deal, question.layout));
    for (int move : question.line) {
        TablePosition next = along.back();
        if (!next.Apply(move, *heap)) return false;  // not a game of this deal: nothing known
        along.push_back(next);
    }
    // Reached only once the whole line has replayed, so an unusable question leaves the kept
    // verdicts in place.
    if (!(cacheDeal_ == along.front())) {
        cache_.clear();
        cacheDeal_ = along.front();
    }
    return true;
}

std::optional<PositionJudge::Verdict> PositionJudge::Decider::Position(const TablePosition& position) {
    const std::uint64_t key = KeyOf(position);
    if (const auto known = cache_.find(key); known != cache_.end()) return known->second;
    const Verdict verdict = search_.Decide(position, budget_, true);
    examined_ += search_.Positions();
    // Must come before the verdict is kept: a search cut short has proved nothing. An Undecided
    // verdict that used up its budget is kept, which spares searching the position again.
    if (search_.Stopped()) return std::nullopt;
    cache_.emplace(key, verdict);
    if (verdict == Verdict::Winnable) {
        // Every position along the winning line found is winnable too.
        const auto heap = HeapLayout::Create(position.layout);
        TablePosition along = position;
        for (int move : search_.Line()) {
            if (!along.Apply(move, *heap)) break;
            cache_.emplace(KeyOf(along), Verdict::Winnable);
        }
    }
    return verdict;
}

std::optional<PositionJudge::Answer> PositionJudge::Decider::Decide(const Question& question) {
    examined_ = 0;
    Answer answer;
    answer.generation = question.generation;
    std::vector<TablePosition> along;
    // An unusable line is still answered, as Undecided without a rewind target, rather than with
    // nullopt, which means stopped.
    if (!Replay(question, along)) return answer;
    const std::optional<Verdict> verdict = Position(along.back());
    if (!verdict) return std::nullopt;
    answer.verdict = *verdict;
    if (answer.verdict != Verdict::Lost) return answer;
    // Starts one move before the end and goes backwards, so the first winnable position is the
    // latest one. If a line of 5 moves is lost after 4 but winnable after 3, rewindTo is 3.
    // Undecided positions are passed over.
    for (int k = static_cast<int>(along.size()) - 2; k >= 0; --k) {
        const std::optional<Verdict> earlier = Position(along[static_cast<std::size_t>(k)]);
        if (!earlier) return std::nullopt;
        if (*earlier == Verdict::Winnable) {
            answer.rewindTo = k;
            break;
        }
    }
    return answer;
}

bool PositionJudge::Decider::Speculate(const Question& question) {
    std::vector<TablePosition> along;
    if (!Replay(question, along)) return true;
    const TablePosition& from = along.back();
    // Every position after a lost one is lost, and the search already knows them.
    if (const auto known = cache_.find(KeyOf(from)); known != cache_.end() && known->second == Verdict::Lost)
        return true;
    const auto heap = HeapLayout::Create(from.layout);
    std::vector<TablePosition> next;
    if (TablePosition drawn = from; drawn.Draw()) next.push_back(drawn);
    // Each try works on a fresh copy, and Play refuses a card that cannot be played now, so only
    // legal next positions are collected.
    for (int p = 0; p < TableauCount(from.layout); ++p)
        if (TablePosition played = from; !(from.gone >> p & 1) && played.Play(from.tableau[p], *heap))
            next.push_back(played);
    for (const TablePosition& position : next)
        if (!Position(position)) return false;
    return true;
}

std::optional<PositionJudge::Verdict> PositionJudge::Decider::DecideDeal(const Deal& deal, int layout) {
    // Undecided rather than nullopt, because the worker keeps a deal without a verdict at the head
    // of its queue and would retry this one endlessly.
    if (!IsCompleteDeal(deal) || TableauCount(layout) == 0) return Verdict::Undecided;
    const Verdict verdict = dealSearch_.Decide(TablePosition::Opening(deal, layout), budget_, true);
    if (dealSearch_.Stopped()) return std::nullopt;
    return verdict;
}

PositionJudge::PositionJudge(std::int64_t budget) : decider_(budget, &interrupt_), worker_([this] { Run(); }) {}

PositionJudge::~PositionJudge() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Makes a running search give up, so the join does not wait for its whole budget. Deals
        // still queued are dropped unanswered.
        interrupt_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void PositionJudge::Ask(Question question) {
    {
        std::lock_guard lock(mutex_);
        question_ = std::move(question);
        // Set under the same lock as the question, so the worker cannot clear the flag of a newer
        // question when it takes an older one.
        interrupt_ = true;
    }
    wake_.notify_all();
}

// Does not interrupt: a deal waits until the question and the speculation are done.
void PositionJudge::AskDeal(int tag, const Deal& deal, int layout) {
    {
        std::lock_guard lock(mutex_);
        dealQuestions_.push_back({tag, deal, layout});
    }
    wake_.notify_all();
}

std::optional<PositionJudge::Answer> PositionJudge::TakeAnswer() {
    std::lock_guard lock(mutex_);
    return std::exchange(answer_, std::nullopt);
}

std::vector<PositionJudge::DealAnswer> PositionJudge::TakeDealAnswers() {
    std::lock_guard lock(mutex_);
    return std::exchange(dealAnswers_, {});
}

void PositionJudge::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || question_ || answered_ || !dealQuestions_.empty(); });
        if (stop_) return;
        if (question_) {
            Question question = std::move(*question_);
            question_.reset();
            answered_.reset();
            // Cleared only here, as a question is taken. A search stopped by Ask therefore always
            // finds that question waiting on the next round.
            interrupt_ = false;
            lock.unlock();
            const std::optional<Answer> answer = decider_.Decide(question);
            lock.lock();
            // An interrupted decision is of a position no longer on the table.
            if (answer) {
                answer_ = *answer;
                answered_ = std::move(question);
            }
            continue;
        }
        if (answered_) {
            const Question question = std::move(*answered_);
            // Emptied before the search, so an interrupted speculation is not taken up again.
            answered_.reset();
            lock.unlock();
            decider_.Speculate(question);
            lock.lock();
            continue;
        }
        // Copied because the lock is released during the search. New deals join at the back and
        // only this thread removes from the front, so the entry popped below is still the one
        // decided.
        const DealQuestion asked = dealQuestions_.front();
        lock.unlock();
        const std::optional<Verdict> verdict = decider_.DecideDeal(asked.deal, asked.layout);
        lock.lock();
        // An interrupted deal stays first in the queue and goes on later.
        if (!verdict) continue;
        dealQuestions_.pop_front();
        dealAnswers_.push_back({asked.tag, *verdict});
    }
}

}  // namespace tripeaks
