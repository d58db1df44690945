#pragma once
// A scene with the game core and fakes of everything it calls out to: the panel
// manager, the HUD, analytics, the deal source, the scene controller and the card
// pictures. Player data lives in the engine's in-memory store. Deals are chosen by the
// test; moves are made the way the play and draw states make them.

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TableFixture.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/AdaptiveController.h"
#include "rules/ActionPlay.h"
#include "rules/ActionStandby.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/HintCard.h"
#include "rules/IGameAnalytics.h"
#include "rules/IGameController.h"
#include "rules/IGameDeals.h"
#include "rules/IGameHud.h"
#include "rules/IGamePanels.h"

namespace tripeaks::test {

class FakePanels : public IGamePanels {
public:
    bool WhetherWindowDisplay() const override { return open; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    void OpenHintNewGame() override { ++stuckPanels; }

    bool open = false;
    float width = 1080;
    float height = 1920;
    int stuckPanels = 0;
};

class FakeHud : public IGameHud {
public:
    void SetScoreText(int score) override { scores.push_back(score); }
    void SetTimeText(int seconds, bool /*froce*/) override { times.push_back(seconds); }
    void SetMoveText(int moves) override { this->moves.push_back(moves); }
    void UndoButtonDisable(bool disabled) override { undoDisabled.push_back(disabled); }
    void SetPlaying(bool on) override { playing = on; }

    std::vector<int> scores;
    std::vector<int> times;
    std::vector<int> moves;
    std::vector<bool> undoDisabled;
    bool playing = false;
};

class FakeAnalytics : public IGameAnalytics {
public:
    void OnLoseEvent() override { ++losses; }
    int losses = 0;
};

// Hands out the deals the test sets and notes which kind was asked for.
class FakeDeals : public IGameDeals {
public:
    void Init() override { ++inits; }
    Deal GetWinBoard(int layout) override { return Note("win " + std::to_string(layout), win); }
    Deal GetNewWinBoard(int layout) override { return Note("new " + std::to_string(layout), newWin); }
    Deal GetRandomBoard() override { return Note("random", random); }

    static Deal Shuffled(unsigned seed) {
        Deal deal{};
        std::iota(deal.begin(), deal.end(), 0);
        std::mt19937 r(seed);
        std::shuffle(deal.begin(), deal.end(), r);
        return deal;
    }

    Deal win = Shuffled(1);
    Deal newWin = Shuffled(2);
    Deal random = Shuffled(3);
    std::vector<std::string> asked;
    int inits = 0;

private:
    Deal Note(std::string what, const Deal& deal) {
        asked.push_back(std::move(what));
        return deal;
    }
};

class FakeGameController : public IGameController {
public:
    void Undo() override { ++undos; }
    int undos = 0;
};

class GameFixture : public testsupport::EngineFixture {
protected:
    using Deal = IGameDeals::Deal;

    GameFixture() {
        data = std::make_unique<DataManager>(engine.Prefs(), engine.GetTime(), random, reports);
        adaptive = Root().AddChild("Adaptive")->AddComponent<AdaptiveController>();
        adaptive->SetScreenSize(1080, 1920);
        engine::Node* caption = Root().AddChild("HintCaption");
        textCg = caption->AddComponent<engine::ViewGroup>();
        hintText = caption->AddComponent<engine::Text>();
        GameContext context;
        context.textCg = textCg;
        context.hintText = hintText;
        context.data = data.get();
        context.panels = &panels;
        context.hud = &hud;
        context.analytics = &analytics;
        context.deals = &deals;
        context.controller = &controller;
        context.adaptive = adaptive;
        context.cardController = &cardController;
        context.sound = &sound;
        context.pictures = &pictures;
        game = Root().AddChild("Game")->AddComponent<Game>(context);
        game->Init();
    }

    // Pins the layout of every following game to `layout`.
    void PinLayout(int layout) {
        data->SetNotFirstRound();
        data->SetSettingDifficulty(1 << layout);
    }

    // Starts a winnable game with `deal` on `layout` and enters play as the deal and
    // player states do.
    void Start(const Deal& deal, int layout) {
        PinLayout(layout);
        deals.win = deal;
        game->NewWinGame();
        EnterPlay();
    }
    void EnterPlay() {
        game->SetPlaying(true);
        game->SetCanPlay(true);
        game->UpdateHints();
    }

    Card* At(int id) const { return game->AllCards()[static_cast<std::size_t>(id)]; }

    // A play as the play state makes it (the card must be playable).
    void Play(Card* card) {
        const MoveResult move = game->PlayCard(*card);
        ASSERT_EQ(move.outcome, MoveResult::Outcome::Played) << "card " << card->GetId();
        card->CompleteMoveTo(game->Timings().move);
        for (Card* turned : move.uncovered) turned->FilpAni(true);
        game->UpdateHints();
    }
    // A draw as the draw state makes it (the stock must hold a card).
    void Draw() {
        const MoveResult move = game->DrawCard();
        ASSERT_EQ(move.outcome, MoveResult::Outcome::Drawn);
        game->SH().ResetCardPos(game->Timings().move, false, {});
        move.card->FilpAni(true);
        move.card->MoveTo(game->CH().Pos(), game->Timings().move);
        game->UpdateHints();
    }

    // One frame of `seconds`, then the play state's per-frame call.
    void Tick(float seconds = Step) {
        Frames(1, seconds);
        game->OnUpdate();
    }
    void Idle(float seconds) {
        for (int i = static_cast<int>(seconds / Step + 0.5f); i > 0; --i) Tick();
    }

    // The card a hint card shows, by its picture's name ("front 0 27", "back 0").
    static std::string Shows(const HintCard& card) {
        const auto& sprite = card.CardImage()->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    // A Tripeaks deal whose ten free cards (positions 18..27) are `free`, whose
    // bottom stock card is `bottom` and whose opening card is `opening`; the other
    // cards fill the rest in id order.
    static Deal TripeaksDeal(const std::vector<int>& free, int bottom, int opening) {
        Deal deal{};
        std::vector<int> rest;
        for (int id = 0; id < 52; ++id)
            if (std::find(free.begin(), free.end(), id) == free.end() && id != bottom && id != opening)
                rest.push_back(id);
        std::size_t r = 0;
        for (int i = 0; i < 18; ++i) deal[static_cast<std::size_t>(i)] = rest[r++];
        for (int i = 0; i < 10; ++i) deal[static_cast<std::size_t>(18 + i)] = free[static_cast<std::size_t>(i)];
        deal[28] = bottom;
        for (int i = 29; i < 51; ++i) deal[static_cast<std::size_t>(i)] = rest[r++];
        deal[51] = opening;
        return deal;
    }

    DataReportRecorder reports;
    std::mt19937 random{7};
    std::unique_ptr<DataManager> data;
    FakePanels panels;
    FakeHud hud;
    FakeAnalytics analytics;
    FakeDeals deals;
    FakeGameController controller;
    FakeController cardController;
    FakeSound sound;
    FakePictures pictures;
    AdaptiveController* adaptive = nullptr;
    engine::ViewGroup* textCg = nullptr;
    engine::Text* hintText = nullptr;
    Game* game = nullptr;
};

}  // namespace tripeaks::test
