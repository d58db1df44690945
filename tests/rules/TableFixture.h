#pragma once
// A table for the rule tests: the 52 cards on their nodes under one parent, the three
// piles, the move list and fakes of everything a card calls out to. Deals are laid out
// as the game core does (tableau positions, then the stock bottom to top, then the
// opening card), and moves are made as the play and draw states make them.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "rules/ActionList.h"
#include "rules/ActionPlay.h"
#include "rules/ActionStandby.h"
#include "rules/Card.h"
#include "rules/CardPiles.h"
#include "rules/TableMove.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/ICardController.h"
#include "rules/ICardPictures.h"
#include "rules/ICardSound.h"
#include "rules/ICardTable.h"
#include "rules/StandbyHeap.h"

namespace tripeaks::test {

// Pictures named after what they show ("front 0 12", "back 0", ...), made once.
class FakePictures : public ICardPictures {
public:
    std::shared_ptr<engine::Sprite> GetCardFront(int id, int mode) override {
        return Named("front " + std::to_string(mode) + " " + std::to_string(id));
    }
    std::shared_ptr<engine::Sprite> GetCardShadow(int mode) override { return Named("shadow " + std::to_string(mode)); }
    std::shared_ptr<engine::Sprite> GetCardBack(int mode) override { return Named("back " + std::to_string(mode)); }
    std::shared_ptr<engine::Sprite> GetCardBackShadow() override { return Named("back shadow"); }

    std::shared_ptr<engine::Sprite> Named(const std::string& name) {
        auto& sprite = made[name];
        if (!sprite) sprite = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 140, 220},
                                                               engine::Vec2{0.5f, 0.5f}, engine::SpriteBorder{}, name);
        return sprite;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Sprite>> made;
};

class FakeTable : public ICardTable {
public:
    FakeTable(const GameHeap& gh, const CompleteHeap& ch) : gh(gh), ch(ch) {}
    bool CanPlay() const override { return canPlay; }
    const GameHeap& GH() const override { return gh; }
    const CompleteHeap& CH() const override { return ch; }
    engine::Vec2 CardSize() const override { return cardSize; }
    void StopHint() override { ++stopHints; }

    bool canPlay = true;
    engine::Vec2 cardSize{100.0f, 100.0f / 140.0f * 220.0f};
    int stopHints = 0;

private:
    const GameHeap& gh;
    const CompleteHeap& ch;
};

class FakeController : public ICardController {
public:
    void NextStandby() override { ++draws; }
    void PushAll(Card& card) override { played.push_back(&card); }
    int draws = 0;
    std::vector<Card*> played;
};

class FakeSound : public ICardSound {
public:
    void PlayError() override { ++errors; }
    int errors = 0;
};

class TableFixture : public testsupport::EngineFixture {
protected:
    static constexpr int kTableauCount[4] = {28, 32, 30, 32};

    // The cards' animation times are `timings`.
    explicit TableFixture(CardTimings timings = {}) : timings(timings) {
        front = Root().AddChild("GameFront");
        for (int i = 0; i < 52; ++i) {
            cards[static_cast<std::size_t>(i)] = front->AddChild("card")->AddComponent<Card>();
            Card& card = *cards[static_cast<std::size_t>(i)];
            card.SetContext(CardContext{&table, &controller, &sound, &pictures, nullptr, timings});
            card.Init(i);
        }
    }

    Card* At(int id) { return cards[static_cast<std::size_t>(id)]; }

    // A shuffled deck for `seed`.
    static std::vector<int> ShuffledDeal(unsigned seed) {
        std::vector<int> ids(52);
        std::iota(ids.begin(), ids.end(), 0);
        std::mt19937 random(seed);
        std::shuffle(ids.begin(), ids.end(), random);
        return ids;
    }
    // The deck in id order: tableau position i gets card i, the stock follows.
    static std::vector<int> Ordered() {
        std::vector<int> ids(52);
        std::iota(ids.begin(), ids.end(), 0);
        return ids;
    }

    // Lays out `deal` on layout `layoutIndex` as the game core does and places it.
    void Deal(const std::vector<int>& deal, int layoutIndex) {
        layout = layoutIndex;
        for (Card* card : cards) card->SetFront(false);
        actions.Clear();
        gh.Clear();
        sh.Clear();
        ch.Clear();
        const int n = gh.Count();
        for (int i = 0; i < n; ++i) gh[i] = At(deal[static_cast<std::size_t>(i)]);
        gh.Init();
        for (int i = 0; i <= 50 - n; ++i) sh[i] = At(deal[static_cast<std::size_t>(n + i)]);
        sh.Init(51 - n);
        ch.Push(At(deal[51]));
        const engine::Vec3 size = gh.ResetPos({0.0f, 700.0f}, 1080.0f);
        table.cardSize = {size.x, size.y};
        ch.ResetPos({0.0f, size.z, 0.0f});
        sh.ResetPos(1080.0f, ch.Pos(), 0.46f, size.x, leftHanded);
        for (Card* card : cards) card->RestCardSize();
        gh.ResetCardPos();
        sh.ResetCardPos(0.0f, false, {});
        ch.ResetCardPos();
    }

    // The play as the play state makes it (continuity is the caller's business).
    void Play(Card* card) {
        const int index = gh.GetIndex(card);
        actions.AddAction(std::make_unique<ActionPlay>(piles, index));
        const std::vector<Card*> uncovered = TableMove::Play(piles, index);
        card->CompleteMoveTo(timings.move);
        for (Card* turned : uncovered) turned->FilpAni(true);
    }

    // The draw as the draw state makes it.
    void Draw() {
        actions.AddAction(std::make_unique<ActionStandby>(piles));
        Card* card = TableMove::Draw(piles);
        sh.ResetCardPos(timings.move, false, {});
        card->FilpAni(true);
        card->MoveTo(ch.Pos(), timings.move);
    }

    // Takes the last move back and runs frames until its card has arrived. False when
    // the callback never came.
    bool UndoLast() {
        auto action = actions.GetLastAction();
        if (!action) return false;
        bool arrived = false;
        action->Undo([&] { arrived = true; });
        for (int i = 0; i < 600 && !arrived; ++i) Frames(1);
        return arrived;
    }

    // Runs frames until every card animation has surely ended.
    void Settle() { Seconds(3.2f * timings.move + timings.flip + 2.0f * timings.rotate + 0.05f); }

    // The tableau cards that may be played now onto the waste card.
    std::vector<Card*> Playable() const {
        std::vector<Card*> out;
        const Card* top = ch.Peek();
        for (Card* card : gh.CanMove())
            if (card->IsContinuous(*top)) out.push_back(card);
        return out;
    }

    const CardTimings timings;
    int layout = 0;
    bool leftHanded = false;
    CompleteHeap ch;
    GameHeap gh{ch, [this] { return layout; }};
    StandbyHeap sh;
    std::vector<Card*> temp;
    CardPiles piles{gh, sh, ch, temp, timings.move};
    ActionList actions{piles};
    FakeTable table{gh, ch};
    FakeController controller;
    FakeSound sound;
    FakePictures pictures;
    engine::Node* front = nullptr;
    std::array<Card*, 52> cards{};
};

}  // namespace tripeaks::test
