/*
 * Plays a deal by itself, sending mouse and key events through the event pump. Update is a
 * step-by-step machine: it settles a pending release and any pause, closes windows, waits for the
 * last tap to count as a move, and only then chooses and taps a card. PlanLine searches once for a
 * winning line; Next follows it while its steps are playable, then falls back on hints and finally
 * on drawing. Finish reports the outcome and ends the run, after which Update does nothing.
 */
#include "flow/AutoPlayer.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "data/DataManager.h"
#include "deals/tool/DealSolver.h"
#include "engine/app/Display.h"
#include "engine/app/EventPump.h"
#include "engine/core/Log.h"
#include "engine/input/PointerInput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "flow/GameController.h"
#include "flow/IFlowPanels.h"
#include "rules/Card.h"
#include "rules/Game.h"

namespace tripeaks {

namespace {
// The deal search's budget for the winning line: a few seconds at most.
constexpr std::int64_t kSearchSteps = 3000000;
// Frames to wait for a tapped move to show before tapping again.
constexpr int kMoveWait = 90;
// Frames to wait for a target card to come clear before tapping it anyway.
constexpr int kHitWait = 120;

// The event starts zeroed, and the position is rounded because SDL button events carry whole
// pixels.
void InjectButton(engine::EventPump& events, Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    events.Dispatch(e);
}
}  // namespace

AutoPlayer::AutoPlayer(GameController& controller, engine::EventPump& events, engine::Display& display)
    : controller(controller), events(events), display(display) {}

void AutoPlayer::Finish(std::string text) {
    done = true;
    result = std::move(text);
    std::printf("%s\n", result.c_str());
    // Flushed at once so that a program reading the output gets the result without waiting for the
    // exit.
    std::fflush(stdout);
    engine::Log::Info("Autoplay: " + result);
    if (quitWhenDone) engine::Engine::Instance().RequestQuit();
}

// Sends the Escape press and release in one call, unlike a tap, whose release waits for the next
// Update.
void AutoPlayer::PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    events.Dispatch(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    events.Dispatch(e);
}

void AutoPlayer::PlanLine() {
    // Set before the checks, so a deal that has no line is not examined again before every move.
    planned = true;
    const FlowContext& flow = controller.Flow();
    Game& game = *flow.game;
    // Only a fresh library deal has a proven line to follow.
    if (flow.data->Mode() != DataManager::GameMode::Win || game.Moves() != 0 || flow.data->IsUndo()) return;
    Pelorin::Tool::DealSolver solver;
    Pelorin::Tool::SolveOptions options;
    options.stepMax = kSearchSteps;
    const Pelorin::Tool::SolveOutcome outcome = solver.Solve(game.InitialBrand(), flow.data->GameDifficult(), options);
    if (outcome.info) {
        line = outcome.info->actions;
        engine::Log::Info("Autoplay: following the deal's winning line of " + std::to_string(line->size()) + " moves");
    } else {
        engine::Log::Info("Autoplay: no winning line found, playing by the hints");
    }
}

AutoPlayer::Choice AutoPlayer::Next(Card*& card) {
    Game& game = *controller.Flow().game;
    pendingFromLine = false;
    if (line && lineIndex < line->size()) {
        // A negative step means a draw, and 0 to 51 is an index into AllCards. Each step is tested
        // against the current table before it is used.
        const int step = (*line)[lineIndex];
        if (step < 0 && game.CanDraw()) {
            // Tells Update to advance the line only once the move has counted, so a lost tap
            // retries the same step.
            pendingFromLine = true;
            card = game.SH().Peek();
            return Choice::Draw;
        }
        if (step >= 0 && step < 52) {
            Card* candidate = game.AllCards()[static_cast<std::size_t>(step)];
            if (game.CanPlayCard(*candidate)) {
                pendingFromLine = true;
                card = candidate;
                return Choice::Play;
            }
        }
        engine::Log::Info("Autoplay: the table left the winning line, playing by the hints");
        // Later steps depend on the earlier ones having been played, so the line is dropped for
        // good.
        line.reset();
    }
    const auto& hints = game.Hints().HintActions();
    if (!hints.empty()) {
        card = &hints.front().card();
        return Choice::Play;
    }
    if (game.CanDraw()) {
        card = game.SH().Peek();
        return Choice::Draw;
    }
    return Choice::None;
}

// Presses the centre of the card's image. False means nothing was pressed, and Update then chooses
// again on its next call.
bool AutoPlayer::TapCard(Card& card) {
    engine::Image* image = card.GetImage();
    if (!image) return false;
    engine::Node& target = image->GetNode();
    display.PrepareTree();
    const engine::Vec2 at = engine::RectLayout::ScreenCenter(target);
    engine::Node* hit = engine::PointerInput::HitTest(engine::Engine::Instance().GetScene().Root(), at);
    // A hit on the image, the card's own node or a direct child of that node counts as reaching
    // the card.
    bool clear = hit && (hit == &target || hit->Parent() == &card.GetNode() || hit == &card.GetNode());
    // The first 119 blocked attempts return without a tap; the 120th taps anyway. The count
    // restarts only after a tap.
    if (!clear && ++waitedForHit < kHitWait) return false;
    waitedForHit = 0;
    InjectButton(events, SDL_MOUSEBUTTONDOWN, at);
    // The release goes out on the next Update, so press and release arrive in separate updates.
    releasePending = true;
    releaseAt = at;
    return true;
}

// Taps a node found by name, without a hit test. False when it is absent or inactive lets the
// caller try something else.
bool AutoPlayer::TapNode(const std::string& name) {
    engine::Node* node = engine::Engine::Instance().GetScene().Root().FindDeep(name);
    if (!node || !node->ActiveInHierarchy()) return false;
    display.PrepareTree();
    const engine::Vec2 at = engine::RectLayout::ScreenCenter(*node);
    InjectButton(events, SDL_MOUSEBUTTONDOWN, at);
    releasePending = true;
    releaseAt = at;
    return true;
}

void AutoPlayer::Update() {
    if (done) return;
    const FlowContext& flow = controller.Flow();
    Game& game = *flow.game;
    // Pauses and waits count as well, so a run that makes no progress still ends.
    if (++frames > kFrameLimit) {
        Finish("stuck score=" + std::to_string(game.Scores()) + " moves=" + std::to_string(game.Moves()));
        return;
    }
    // Handled before the pause below: TapNode is followed by a wait of 10, which would otherwise
    // hold the button down that long.
    if (releasePending) {
        releasePending = false;
        InjectButton(events, SDL_MOUSEBUTTONUP, releaseAt);
        return;
    }
    if (wait > 0) {
        --wait;
        return;
    }
    const int state = controller.CurrentStateId();
    if (state < 0 || state == static_cast<int>(GameState::Init)) return;
    if (state == static_cast<int>(GameState::GameWin)) {
        // The score holds the win bonus from the state's entry on; the celebration and
        // the results follow on their own (a script may wait for them).
        Finish("won score=" + std::to_string(game.Scores()) + " moves=" + std::to_string(game.Moves()) +
               " time=" + std::to_string(game.Times()));
        return;
    }
    if (flow.panels->WhetherWindowDisplay()) {
        // A guide, a tip or the stuck-game panel: closed as a player closes it.
        if (flow.panels->TopPanel() == "hintnewgame") {
            Finish("stuck score=" + std::to_string(game.Scores()) + " moves=" + std::to_string(game.Moves()));
            return;
        }
        // The beginner's guide ignores the back key before its last page: page on.
        if (flow.panels->TopPanel() == "noviceguide" && flow.panels->GuideIndex() + 1 < flow.panels->GuideLength()) {
            // In a guide of 4 pages, indexes 0 to 2 page on and index 3 gets the back key, as does
            // a guide whose button cannot be tapped.
            if (TapNode("rightButton")) {
                wait = 10;
                return;
            }
        }
        PressBack();
        wait = 10;
        return;
    }
    if (!game.CanPlay()) return;
    if (expectedMoves >= 0) {
        // The move counter confirms the tap; only then does the line advance, and only if the
        // tapped card came from it.
        if (game.Moves() >= expectedMoves) {
            if (pendingFromLine) ++lineIndex;
            expectedMoves = -1;
            waitedForMove = 0;
        } else if (++waitedForMove < kMoveWait) {
            return;
        } else {
            expectedMoves = -1;  // the tap was lost: choose again
            waitedForMove = 0;
        }
    }
    if (!planned) PlanLine();
    Card* card = nullptr;
    if (Next(card) == Choice::None || !card) {
        Finish("stuck score=" + std::to_string(game.Scores()) + " moves=" + std::to_string(game.Moves()));
        return;
    }
    // A tap made at 12 moves waits for 13. After a blocked tap the value stays -1, so the next
    // Update is free to choose again.
    if (TapCard(*card)) expectedMoves = static_cast<long long>(game.Moves()) + 1;
}

}  // namespace tripeaks
