#include "deals/PositionJudge.h"

#include <utility>

namespace tripeaks {
namespace {

// The future of a position of one deal depends only on the cards played, the stock
// left and the waste card.
std::uint64_t KeyOf(const TablePosition& p) {
    return p.gone | static_cast<std::uint64_t>(p.stockCount) << 32 | static_cast<std::uint64_t>(p.wasteTop) << 40;
}

}  // namespace

PositionJudge::Verdict PositionJudge::Decider::Position(const TablePosition& position) {
    const std::uint64_t key = KeyOf(position);
    if (const auto known = cache_.find(key); known != cache_.end()) return known->second;
    const Verdict verdict = search_.Decide(position, budget_, true);
    cache_.emplace(key, verdict);
    return verdict;
}

PositionJudge::Verdict PositionJudge::Decider::DecideDeal(const Deal& deal, int layout) {
    return search_.Decide(deal, layout, budget_);
}

PositionJudge::PositionJudge(std::int64_t budget) : decider_(budget), worker_([this] { Run(); }) {}

PositionJudge::~PositionJudge() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void PositionJudge::Ask(Question question) {
    {
        std::lock_guard lock(mutex_);
        question_ = std::move(question);
    }
    wake_.notify_all();
}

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
        wake_.wait(lock, [this] { return stop_ || question_ || !dealQuestions_.empty(); });
        if (stop_) return;
        if (question_) {
            const Question question = std::move(*question_);
            question_.reset();
            lock.unlock();
            // A newer question (or the end) cuts the walk back short.
            const Answer answer = decider_.Decide(question, [this] {
                std::lock_guard peek(mutex_);
                return stop_ || question_.has_value();
            });
            lock.lock();
            answer_ = answer;
            continue;
        }
        const DealQuestion asked = dealQuestions_.front();
        dealQuestions_.pop_front();
        lock.unlock();
        const Verdict verdict = decider_.DecideDeal(asked.deal, asked.layout);
        lock.lock();
        dealAnswers_.push_back({asked.tag, verdict});
    }
}

}  // namespace tripeaks
