#pragma once
// Stand-ins for the parts the game core calls out to while those parts are not in the
// scene: each does nothing of its own but write what it was asked to the developer log
// (the deal stand-in shuffles, since a game needs a deal). The game core falls back to
// these for any part it is not given.

#include "engine/core/Object.h"
#include <cstdint>
#include <random>

#include "rules/IGameAnalytics.h"
#include "rules/IGameController.h"
#include "rules/IGameDeals.h"
#include "rules/IGameHud.h"
#include "rules/IGamePanels.h"

namespace tripeaks {

class AdaptiveController;

// No panel is ever open; the canvas is the screen in layer units of the adaptive
// layout (the 1080 x 1920 reference without one).
class GameLogPanels final : public IGamePanels {
public:
    // Follows `adaptive` while it lives; without it the reference canvas is used.
    explicit GameLogPanels(const AdaptiveController* adaptive = nullptr);
    bool WhetherWindowDisplay() const override { return false; }
    float Width() const override;
    float Height() const override;
    void OpenHintNewGame() override;

private:
    engine::WeakRef<const AdaptiveController> adaptive;
};

// Logs score and move changes and each new whole second once.
class GameLogHud final : public IGameHud {
public:
    void SetScoreText(int score) override;
    void SetTimeText(int seconds, bool froce) override;
    void SetMoveText(int moves) override;
    void UndoButtonDisable(bool disabled) override;

private:
    int lastSeconds = -1;
};

class GameLogAnalytics final : public IGameAnalytics {
public:
    void OnLoseEvent() override;
};

// Every deal is a fresh shuffle of `seed`'s sequence: winnable deals are not known here.
class GameLogDeals final : public IGameDeals {
public:
    explicit GameLogDeals(std::uint32_t seed = std::random_device{}()) : random(seed) {}
    void Init() override;
    Deal GetWinBoard(int layout) override;
    Deal GetNewWinBoard(int layout) override;
    Deal GetRandomBoard() override;

private:
    Deal Shuffled();
    std::mt19937 random;
};

class GameLogController final : public IGameController {
public:
    void Undo() override;
};

}  // namespace tripeaks
