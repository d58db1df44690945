/*
 * Runs a small cycle in each Update: compare the table with the last question, take a finished
 * answer, take back one move if a rewind is under way, settle stored deals, and tell the view. The
 * judge is the link to the worker, and the generation ties an answer to its question. The asked
 * line is shared: AskIfChanged renews it and the rewind reads it, so the question step must come
 * first.
 */
#include "flow/WinnableWatch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "rules/ActionPlay.h"
#include "rules/Game.h"

namespace tripeaks {
namespace {

WinnableWatch::State StateOf(PositionJudge::Verdict verdict) {
    switch (verdict) {
        case PositionJudge::Verdict::Winnable: return WinnableWatch::State::Winnable;
        case PositionJudge::Verdict::Lost: return WinnableWatch::State::Lost;
        default: return WinnableWatch::State::Unknown;
    }
}

// Takes the nearest rank: for 5 values and p 0.5, ceil(2.5) is 3, so index 2, the middle one. The
// list must not be empty. It is taken by value because sorting would disturb the caller's order.
double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(i, values.size() - 1)];
}

}  // namespace

// Inside the initialisers the name judge means the parameter, so the test looks at what the caller
// passed in.
WinnableWatch::WinnableWatch(Parts parts, std::unique_ptr<PositionJudge> judge)
    : parts(std::move(parts)), judge(judge ? std::move(judge) : std::make_unique<PositionJudge>(kBudget)) {}

WinnableWatch::~WinnableWatch() = default;

// After this the judge is null, and Update uses it without a test, so no Update may follow.
void WinnableWatch::OnDestroy() {
    if (parts.reportLatency && !latencies.empty()) {
        std::ostringstream line;
        line.precision(1);
        line << std::fixed << "Winnable answers: " << latencies.size() << ", median " << Percentile(latencies, 0.5)
             << " ms, 95th percentile " << Percentile(latencies, 0.95) << " ms, maximum "
             << *std::max_element(latencies.begin(), latencies.end()) << " ms";
        engine::Log::Info(line.str());
    }
    // The worker is joined here, while everything it reports to still exists.
    judge.reset();
}

// One entry per action, so the length is the number of moves made. A play from slot 3 followed by
// a draw gives the id dealt to slot 3, then -1. A play whose index lies outside 0 to 51 becomes
// -2, which keeps the length right.
std::vector<int> WinnableWatch::LineOnTable() const {
    const Game& game = *parts.game;
    std::vector<int> line;
    line.reserve(game.Actions().size());
    for (const auto& action : game.Actions()) {
        if (action->Type() == ActionType::Play) {
            const int index = static_cast<const ActionPlay&>(*action).Index();
            line.push_back(index >= 0 && index < 52 ? game.InitialBrand()[static_cast<std::size_t>(index)] : -2);
        } else {
            line.push_back(-1);
        }
    }
    return line;
}

void WinnableWatch::AskIfChanged() {
    const Game& game = *parts.game;
    if (!game.Playing()) {
        if (state != State::Idle) ++generation;  // an answer still to come is stale
        state = State::Idle;
        // Forgetting the layout makes the next game differ from the last question, so replaying
        // the same deal is asked about again.
        askedLayout = -1;
        rewinding = false;
        return;
    }
    const int layout = parts.data->GameDifficult();
    std::vector<int> line = LineOnTable();
    // Layout, deal and line together identify the position; when all three are the same, the
    // earlier question still stands.
    if (layout == askedLayout && game.InitialBrand() == askedDeal && line == askedLine) return;
    askedLayout = layout;
    askedDeal = game.InitialBrand();
    askedLine = line;
    // Raised before the question is filled in, so the question carries the new number and any
    // answer still on its way carries an older one.
    ++generation;
    state = State::Thinking;
    rewindTo = -1;
    askedAt = std::chrono::steady_clock::now();
    PositionJudge::Question question;
    question.generation = generation;
    question.deal = askedDeal;
    question.layout = layout;
    question.line = std::move(line);
    judge->Ask(std::move(question));
}

// If question 7 is out and a move makes the generation 8, answer 7 is dropped. The Thinking test
// also refuses a second answer to the same question, so each question adds at most one latency.
bool WinnableWatch::Accept(const PositionJudge::Answer& answer) {
    if (answer.generation != generation || state != State::Thinking) return false;
    state = StateOf(answer.verdict);
    rewindTo = answer.rewindTo;
    latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - askedAt).count());
    return true;
}

// The line and target are copied because each undo changes the position, and the new question
// overwrites askedLine and clears rewindTo.
void WinnableWatch::Rewind() {
    if (!CanRewind()) return;
    rewinding = true;
    rewindLine = askedLine;
    rewindKeep = rewindTo;
}

// Asks for at most one undo per frame. With 5 moves made and 3 to keep, it undoes at lengths 5 and
// 4 and stops at 3. The size test comes before std::equal, which would otherwise read past the end
// of the shorter line.
void WinnableWatch::StepRewind() {
    if (!rewinding) return;
    const std::vector<int>& line = askedLine;
    // The way back ends at its position, and also when anything else changed the line
    // (a new deal, a move of the player's own): it never undoes what it did not see.
    const bool onTheWay = line.size() <= rewindLine.size() && std::equal(line.begin(), line.end(), rewindLine.begin());
    if (!parts.game->Playing() || !onTheWay || static_cast<int>(line.size()) <= rewindKeep) {
        rewinding = false;
        return;
    }
    // When it is not the player's turn or the game cannot be played just now, the rewind stays on
    // and tries again next frame.
    if (parts.playerTurn && parts.playerTurn() && parts.game->CanPlay()) parts.game->Undo();
}

// Only one stored deal is with the judge at a time. Its answer must carry the current tag, and
// once it is settled the next deal can be sent in the same frame.
void WinnableWatch::DecidePendingDeals() {
    for (const PositionJudge::DealAnswer& answer : judge->TakeDealAnswers()) {
        if (!pendingLine || answer.tag != pendingTag) continue;
        const HonestStatistics::Outcome outcome = answer.verdict == PositionJudge::Verdict::Winnable
                                                      ? HonestStatistics::Outcome::Winnable
                                                  : answer.verdict == PositionJudge::Verdict::Lost
                                                      ? HonestStatistics::Outcome::Lost
                                                      : HonestStatistics::Outcome::Undecided;
        // The stored line is the key for the verdict, so it is cleared only after Resolve has used
        // it.
        parts.data->honest.Resolve(*pendingLine, outcome);
        pendingLine.reset();
    }
    if (pendingLine) return;
    if (std::optional<HonestStatistics::PendingDeal> next = parts.data->honest.NextPending()) {
        pendingLine = next->line;
        judge->AskDeal(++pendingTag, next->deal, next->layout);
    }
}

void WinnableWatch::Tell() {
    if (!parts.view) return;
    const bool show = state != State::Idle && parts.data->SettingShowWinnable();
    const bool canRewind = CanRewind();
    // Most answers come within a frame or two: the tag keeps its last answer for a
    // moment rather than flashing "still thinking" after every move.
    State look = state;
    // After a move an answer arriving at 40 ms replaces the old one directly; only after 300 ms
    // does the view hear Thinking. The rewind flag is not held back, so a held Lost can come with
    // the way back closed.
    if (state == State::Thinking && told && toldShow && toldState != State::Thinking &&
        std::chrono::steady_clock::now() - askedAt < kCalm)
        look = toldState;
    // The shown look is compared, not the real state, so the view is called only when something it
    // displays changes. The first call always goes through.
    if (told && show == toldShow && look == toldState && canRewind == toldRewind) return;
    told = true;
    toldShow = show;
    toldState = look;
    toldRewind = canRewind;
    parts.view(show, look, canRewind);
}

void WinnableWatch::Update() {
    if (!parts.game || !parts.data) return;
    // The table is checked before an answer is taken, so an answer to the position before this
    // frame's move already meets a newer generation and is dropped.
    AskIfChanged();
    if (std::optional<PositionJudge::Answer> answer = judge->TakeAnswer()) Accept(*answer);
    StepRewind();
    DecidePendingDeals();
    Tell();
}

}  // namespace tripeaks
