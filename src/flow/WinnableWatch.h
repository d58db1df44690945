#pragma once
// Watches the table and keeps an answer to "can this game still be won?" for the
// position in front of the player. After every change of the position (a play, a
// draw, an undo, a new deal) it asks the PositionJudge about the line played so far and
// counts a new generation; an answer is taken only when its generation is the current
// one, so an answer to a position that has changed meanwhile is dropped. Nothing here
// waits: the question goes to the worker thread and the answer is picked up by a later
// frame. While no answer has come the state is Thinking; a position the search cannot
// decide within its budget is Unknown, never a guess.
//
// It also offers the way back: when the position is lost and the judge found a winnable
// position earlier on the line, Rewind() takes moves back one at a time through the
// game's own undo (the undo state and its score rules) until that position is on the
// table. And it decides, one after another, the lost random deals the statistics keep
// waiting (HonestStatistics), counting each verdict in the frame it arrives.
//
// The indicator is told the state while the setting "SETTING_SHOW_WINNABLE" is on.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deals/PositionJudge.h"
#include "engine/scene/Component.h"

namespace tripeaks {

class DataManager;
class Game;

class WinnableWatch : public engine::Component {
public:
    enum class State { Idle, Thinking, Winnable, Lost, Unknown };

    // Positions the search may examine per decision (a few hundred milliseconds at
    // most on one core); beyond that the answer is Unknown.
    static constexpr std::int64_t kBudget = 2000000;
    // How long the tag keeps its last answer before it says it is still thinking.
    static constexpr std::chrono::milliseconds kCalm{300};

    // What the indicator is told: the state and whether the way back is open. `show`
    // false hides it (the setting is off or no game is being played).
    using View = std::function<void(bool show, State state, bool canRewind)>;

    struct Parts {
        Game* game = nullptr;
        DataManager* data = nullptr;
        // True while the player may act (the player state): an undo may be asked now.
        std::function<bool()> playerTurn;
        View view;
        // Logs, at the end, the times from a change of the position to its answer.
        bool reportLatency = false;
    };

    // `judge` may be given by tests; by default one with kBudget is made.
    explicit WinnableWatch(Parts parts, std::unique_ptr<PositionJudge> judge = nullptr);
    ~WinnableWatch() override;

    State Current() const { return state; }
    std::uint64_t Generation() const { return generation; }
    // The number of moves of the current line that leads to the latest position proven
    // winnable, when the position is lost; -1 otherwise.
    int RewindTarget() const { return state == State::Lost ? rewindTo : -1; }
    bool CanRewind() const { return RewindTarget() >= 0 && !rewinding; }
    // Starts taking moves back to RewindTarget(); nothing when CanRewind() is false.
    void Rewind();
    bool Rewinding() const { return rewinding; }

    // Takes an answer when it belongs to the current generation (true), else drops it.
    bool Accept(const PositionJudge::Answer& answer);

    // Times (ms) from each change of the position to the frame that took its answer.
    const std::vector<double>& Latencies() const { return latencies; }

    void Update() override;
    void OnDestroy() override;

private:
    // The line on the table as card ids (-1 a draw).
    std::vector<int> LineOnTable() const;
    void AskIfChanged();
    void StepRewind();
    void DecidePendingDeals();
    void Tell();

    Parts parts;
    std::unique_ptr<PositionJudge> judge;
    State state = State::Idle;
    std::uint64_t generation = 0;
    int rewindTo = -1;
    // What was asked last.
    std::vector<int> askedLine;
    std::array<int, 52> askedDeal{};
    int askedLayout = -1;
    std::chrono::steady_clock::time_point askedAt{};
    std::vector<double> latencies;
    // The way back under way: the line it undoes along and the number of moves to keep.
    bool rewinding = false;
    std::vector<int> rewindLine;
    int rewindKeep = 0;
    // The lost deal of the statistics being decided, as stored.
    std::optional<std::string> pendingLine;
    int pendingTag = 0;
    // What the indicator was told last.
    bool toldShow = false;
    State toldState = State::Idle;
    bool toldRewind = false;
    bool told = false;
};

}  // namespace tripeaks
