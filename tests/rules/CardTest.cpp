#include "rules/Card.h"

#include <cmath>

#include <gtest/gtest.h>

#include <SDL.h>

#include "TableFixture.h"
#include "data/DataManager.h"
#include "data/DataReportRecorder.h"
#include "engine/input/PointerInput.h"
#include "engine/tween/Tween.h"

namespace tripeaks::test {
namespace {

// Times that split into whole frames: a quarter of the wiggle is 6 frames, the
// flight's parts (1.2, 0.96 and 0.25 move times) are 120, 96 and 25 frames.
class CardTest : public TableFixture {
protected:
    CardTest() : TableFixture({.flip = 0.4f, .move = 100.0f / 60.0f, .rotate = 0.4f}) {}

    // Frames for `seconds` of play, rounded to whole frames.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / Step))); }
    std::string Picture(const Card* card) const { return card->GetImage()->GetSprite()->Name(); }
    std::string ShadowPicture(const Card* card) const { return card->GetShadow()->GetSprite()->Name(); }
};

TEST_F(CardTest, ContinuityIsRanksOneApartWithKingAndAceJoined) {
    struct Pair {
        int a, b;  // card ids
        bool continuous;
    };
    const Pair cases[] = {
        {0, 12, true},    // Ace on King
        {12, 0, true},    // King on Ace
        {1, 0, true},     // Two on Ace
        {11, 12, true},   // Queen on King
        {14, 25, false},  // Two of diamonds on King of diamonds
        {0, 11, false},   // Ace on Queen
        {1, 12, false},   // Two on King
        {5, 18, false},   // equal ranks of two suits
        {7, 7 + 39, false},
        {3, 3, false},
        {40, 2, true},    // Two of spades on Three of clubs: suits never matter
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(At(c.a)->IsContinuous(*At(c.b)), c.continuous) << c.a << " on " << c.b;
        EXPECT_EQ(At(c.b)->IsContinuous(*At(c.a)), c.continuous) << c.b << " on " << c.a;
    }
}

TEST_F(CardTest, InitSetsTheIdentityFaceDownAndNamesTheNode) {
    Card* card = At(50);
    card->SetFront(true);
    card->Init(50);
    EXPECT_EQ(card->GetId(), 50);
    EXPECT_EQ(card->Number(), 11);
    EXPECT_EQ(card->Suit(), 3);
    EXPECT_FALSE(card->Front());
    EXPECT_EQ(card->GetNode().Name(), "50");
    // Init leaves the picture alone: nothing is shown until a refresh.
    EXPECT_EQ(card->GetImage()->GetSprite(), nullptr);
}

TEST_F(CardTest, ThePictureFollowsTheFaceOnlyWhenRefreshed) {
    Card* card = At(9);
    card->FilpAni(false);
    EXPECT_EQ(Picture(card), "back 0");
    EXPECT_EQ(ShadowPicture(card), "back shadow");
    card->SetFront(true);
    EXPECT_EQ(Picture(card), "back 0");
    card->FilpAni(false);
    EXPECT_EQ(Picture(card), "front 0 9");
    EXPECT_EQ(ShadowPicture(card), "shadow 0");

    // The chosen sets come from the player's settings.
    DataReportRecorder reports;
    std::mt19937 random(1);
    DataManager data(engine.Prefs(), engine.GetTime(), random, reports);
    data.SetSettingCardFront(2);
    data.SetSettingCardBack(1);
    card->SetContext(CardContext{&table, &controller, &sound, &pictures, &data, timings});
    card->FilpAni(false);
    EXPECT_EQ(Picture(card), "front 2 9");
    EXPECT_EQ(ShadowPicture(card), "shadow 2");
    card->SetFront(false);
    card->FilpAni(false);
    EXPECT_EQ(Picture(card), "back 1");
    card->SetContext(CardContext{&table, &controller, &sound, &pictures, nullptr, timings});
}

TEST_F(CardTest, ThemeUpdatesOnlyTouchTheSideThatIsShowing) {
    Card* up = At(3);
    Card* down = At(4);
    up->SetFront(true);
    up->FilpAni(false);
    down->FilpAni(false);
    up->UpdateCardFrontSprite(5);
    down->UpdateCardFrontSprite(5);
    EXPECT_EQ(Picture(up), "front 5 3");
    EXPECT_EQ(ShadowPicture(up), "shadow 5");
    EXPECT_EQ(Picture(down), "back 0");
    up->UpdateCardBackSprite(2);
    down->UpdateCardBackSprite(2);
    EXPECT_EQ(Picture(up), "front 5 3");
    EXPECT_EQ(Picture(down), "back 2");
    EXPECT_EQ(ShadowPicture(down), "back shadow");
}

TEST_F(CardTest, TheFlipTurnsEdgeOnAndChoosesThePictureAtItsMidpoint) {
    Card* card = At(20);
    card->FilpAni(false);
    card->SetFront(true);
    card->FilpAni(true);
    EXPECT_TRUE(card->Flipping());
    Run(timings.flip * 0.25f);
    EXPECT_LT(card->GetNode().LocalScale().x, 1.0f);
    EXPECT_EQ(Picture(card), "back 0") << "the old side shows until edge-on";
    // Changed back before the midpoint: the flip ends on the back.
    card->SetFront(false);
    Run(timings.flip * 0.5f);
    EXPECT_EQ(Picture(card), "back 0");
    Settle();
    EXPECT_FALSE(card->Flipping());
    EXPECT_FLOAT_EQ(card->GetNode().LocalScale().x, 1.0f);

    // A flip asked for while one runs starts over and lasts a whole flip from then.
    card->SetFront(true);
    card->FilpAni(true);
    Run(timings.flip * 0.75f);
    card->FilpAni(true);
    Run(timings.flip * 0.75f);
    EXPECT_TRUE(card->Flipping());
    Settle();
    EXPECT_EQ(Picture(card), "front 0 20");
    EXPECT_FLOAT_EQ(card->GetNode().LocalScale().x, 1.0f);
}

TEST_F(CardTest, FlipsCarryTheCardTag) {
    Card* card = At(1);
    card->SetFront(true);
    card->FilpAni(true);
    Frames(1);
    EXPECT_GE(engine::Tween::Complete("CARD"), 1);
    EXPECT_EQ(Picture(card), "front 0 1");
    EXPECT_FLOAT_EQ(card->GetNode().LocalScale().x, 1.0f);
    // The flip is kept for the next use.
    card->SetFront(false);
    card->FilpAni(true);
    EXPECT_TRUE(card->Flipping());
    Settle();
    EXPECT_EQ(Picture(card), "back 0");
}

TEST_F(CardTest, MoveToBringsTheCardToTheFrontAndCallsBackOnArrival) {
    Card* card = At(0);
    int called = 0;
    card->MoveTo({5, 6, 0}, 0.0f, [&] { ++called; });
    EXPECT_EQ(called, 1) << "time 0 calls back before returning";
    EXPECT_EQ(card->GetNode().LocalPosition(), (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(card->GetNode().SiblingIndex(), front->ChildCount() - 1);

    Card* other = At(30);
    other->MoveTo({100, -50, 0}, timings.move, [&] { ++called; });
    EXPECT_EQ(other->GetNode().SiblingIndex(), front->ChildCount() - 1);
    Run(timings.move * 0.5f);
    EXPECT_EQ(called, 1);
    Settle();
    EXPECT_EQ(called, 2);
    EXPECT_EQ(other->GetNode().LocalPosition(), (engine::Vec3{100, -50, 0}));

    // Moves carry "MOVE": completing the tag lands them and runs their callbacks.
    card->MoveTo({-1, -2, 0}, timings.move, [&] { ++called; });
    Frames(1);
    EXPECT_GE(engine::Tween::Complete("MOVE"), 1);
    EXPECT_EQ(called, 3);
    EXPECT_EQ(card->GetNode().LocalPosition(), (engine::Vec3{-1, -2, 0}));
}

class FlightTest : public CardTest {
protected:
    void SetUp() override {
        Deal(Ordered(), 0);
        card = gh[26];  // an Ace on the opening King
        start = card->GetNode().LocalPosition();
        ch.Push(card);
        gh.Pop(26, temp);
        temp.clear();
    }
    Card* card = nullptr;
    engine::Vec3 start;
};

TEST_F(FlightTest, ThePlayedCardArcsSpinsAndLandsOnTheWastePile) {
    const float t = timings.move;
    const float h = table.cardSize.y;
    card->CompleteMoveTo(t);
    EXPECT_EQ(card->GetNode().SiblingIndex(), front->ChildCount() - 1);
    EXPECT_TRUE(card->Flying());
    Frames(1);
    Run(1.2f * t - Step);
    // At the top of the arc: half a card above the tableau's origin.
    EXPECT_NEAR(card->GetNode().LocalPosition().y, gh.Position().y + 0.5f * h, 1.0f);
    Run(0.96f * t);
    EXPECT_NEAR(card->GetNode().LocalPosition().y, ch.Pos().y, 0.5f);
    EXPECT_NEAR(card->GetNode().LocalPosition().x, ch.Pos().x, 0.5f);
    // Then the landing, one step of a quarter move time after the other.
    Run(0.25f * t);
    EXPECT_NEAR(card->GetNode().LocalScale().x, 1.2f, 0.02f);
    Run(0.25f * t);
    EXPECT_NEAR(card->GetNode().LocalScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(card->GetNode().LocalScale().y, 1.12f, 0.02f);
    EXPECT_TRUE(card->Flying());
    Run(0.5f * t + 2 * Step);
    EXPECT_FALSE(card->Flying()) << "the flight lasts 3.16 move times";
    EXPECT_EQ(card->GetNode().LocalPosition(), ch.Pos());
    EXPECT_EQ(card->GetNode().LocalScale(), engine::Vec3::One());
    // One full turn.
    EXPECT_NEAR(std::fmod(card->GetNode().LocalEulerAngles().z + 720.0f, 360.0f), 0.0f, 0.01f);
}

TEST_F(FlightTest, AFlightOfTimeZeroPlacesTheCardAtOnce) {
    card->CompleteMoveTo(0.0f);
    EXPECT_FALSE(card->Flying());
    EXPECT_EQ(card->GetNode().LocalPosition(), ch.Pos());
    EXPECT_EQ(card->GetNode().LocalEulerAngles(), engine::Vec3{});
    EXPECT_EQ(card->GetNode().LocalScale(), engine::Vec3::One());
}

TEST_F(FlightTest, StopAniEndsAFlightWhereItIsAndStraightensTheCard) {
    // Without a flight it changes nothing.
    card->GetNode().SetLocalEulerAngles({0, 0, 30});
    card->GetNode().SetLocalScale({1.5f, 1, 1});
    card->StopAni();
    EXPECT_EQ(card->GetNode().LocalEulerAngles(), (engine::Vec3{0, 0, 30}));
    EXPECT_EQ(card->GetNode().LocalScale(), (engine::Vec3{1.5f, 1, 1}));

    card->GetNode().SetLocalEulerAngles({});
    card->GetNode().SetLocalScale(engine::Vec3::One());
    card->CompleteMoveTo(timings.move);
    Run(timings.move);
    card->StopAni();
    const engine::Vec3 stopped = card->GetNode().LocalPosition();
    EXPECT_FALSE(card->Flying());
    EXPECT_EQ(card->GetNode().LocalEulerAngles(), engine::Vec3{});
    EXPECT_EQ(card->GetNode().LocalScale(), engine::Vec3::One());
    Settle();
    EXPECT_EQ(card->GetNode().LocalPosition(), stopped);
    EXPECT_NE(stopped, ch.Pos());
}

TEST_F(CardTest, ARefusedCardWigglesWithTheErrorSound) {
    Card* card = At(8);
    card->Rotate();
    EXPECT_EQ(sound.errors, 1);
    EXPECT_TRUE(card->Rotating());
    Run(timings.rotate * 0.25f);
    EXPECT_NEAR(card->GetNode().LocalEulerAngles().z, 14.0f, 0.5f);
    Run(timings.rotate * 0.5f);
    EXPECT_NEAR(card->GetNode().LocalEulerAngles().z, -14.0f, 0.5f);
    Settle();
    EXPECT_FALSE(card->Rotating());
    EXPECT_NEAR(card->GetNode().LocalEulerAngles().z, 0.0f, 0.01f);
    card->Rotate();
    EXPECT_EQ(sound.errors, 2);
    EXPECT_TRUE(card->Rotating());
}

TEST_F(CardTest, AShakeSwaysTwiceAndEndsOnTheTableauSlot) {
    Deal(Ordered(), 2);
    Card* card = gh[24];
    const engine::Vec3 slot = gh.Pos(24);
    const float w = table.cardSize.x;
    card->Shake();
    float most = 0;
    for (int i = 0; i < 10; ++i) {
        Run(timings.rotate * 0.2f);
        most = std::max(most, std::fabs(card->GetNode().LocalPosition().x - slot.x));
    }
    EXPECT_NEAR(most, w / 10.0f, w / 40.0f);
    EXPECT_EQ(card->GetNode().LocalPosition().y, slot.y);
    // Placed on the slot as it is when the shake ends, even after a new fitting.
    card->Shake();
    gh.ResetPos({0.0f, 650.0f}, 1000.0f);
    Settle();
    EXPECT_EQ(card->GetNode().LocalPosition(), gh.Pos(24));
}

TEST_F(CardTest, RestCardSizeSizesTheCardItsShadowAndItsRim) {
    table.cardSize = {140.0f * 0.5f, 220.0f * 0.5f};
    Card* card = At(2);
    card->RestCardSize();
    EXPECT_EQ(card->GetNode().Rect().size, (engine::Vec2{70.0f, 110.0f}));
    EXPECT_EQ(card->GetImage()->GetNode().Rect().size, (engine::Vec2{70.0f, 110.0f}));
    EXPECT_FLOAT_EQ(card->GetShadow()->GetNode().Rect().size.x, 70.0f * 1.02f);
    EXPECT_FLOAT_EQ(card->GetShadow()->GetNode().Rect().size.y, 110.0f / 152.0f * 163.0f);
    EXPECT_FLOAT_EQ(card->GetRim()->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(card->GetRim()->LocalScale().z, 0.5f);
    // The shadow is drawn first, under the picture.
    EXPECT_LT(card->GetShadow()->GetNode().SiblingIndex(), card->GetImage()->GetNode().SiblingIndex());
}

struct TapCase {
    const char* name;
    bool canPlay;
    int card;  // 0 face-down tableau, 1 face-up tableau, 2 waste, 3 stock top, 4 stock bottom
    int draws;
    bool played;
};

TEST_F(CardTest, TapsDrawFromAnyStockCardAndPlayOnlyFaceUpTableauCards) {
    const TapCase cases[] = {
        {"face-down tableau card", true, 0, 0, false}, {"face-up tableau card", true, 1, 0, true},
        {"waste card", true, 2, 0, false},             {"top stock card", true, 3, 1, false},
        {"bottom stock card", true, 4, 1, false},      {"face-up card while play is off", false, 1, 0, false},
        {"stock card while play is off", false, 3, 0, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(Ordered(), 0);
        // A played card (position 26) keeps its tableau entry but lies on the waste pile.
        ch.Push(gh[26]);
        gh.Pop(26, temp);
        temp.clear();
        Card* targets[] = {gh[0], gh[20], gh[26], sh.Peek(), sh[0]};
        controller = FakeController{};
        table.canPlay = c.canPlay;
        engine::PointerEvent event;
        targets[c.card]->OnPointerClick(event);
        EXPECT_EQ(controller.draws, c.draws);
        EXPECT_EQ(controller.played.size(), c.played ? 1u : 0u);
        if (c.played) {
            EXPECT_EQ(controller.played[0], targets[c.card]);
        }
    }
}

TEST_F(CardTest, ATouchOnACardStopsTheHintAndOnlyThePictureTakesTouches) {
    engine::PointerEvent event;
    At(4)->OnPointerDown(event);
    EXPECT_EQ(table.stopHints, 1);
    Card* card = At(4);
    EXPECT_TRUE(card->GetImage()->RaycastTarget());
    EXPECT_FALSE(card->GetShadow()->RaycastTarget());
    card->SetRaycastTarget(false);
    EXPECT_FALSE(card->GetImage()->RaycastTarget());
}

class CardInputTest : public CardTest {
protected:
    // A click at a table point (origin at the screen centre, y up) through the real
    // pointer path: the front-most picture under it takes it.
    void Click(engine::Vec2 table) {
        Root().Rect().size = kScreen;
        const int x = static_cast<int>(kScreen.x / 2 + table.x), y = static_cast<int>(kScreen.y / 2 - table.y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = 0;
            e.button.x = x;
            e.button.y = y;
            input.HandleEvent(e);
        }
        input.Dispatch(Root());
    }
    static constexpr engine::Vec2 kScreen{1080.0f, 1920.0f};
    engine::PointerInput input{[] { return kScreen; }};
};

TEST_F(CardInputTest, TheCardDrawnOnTopTakesTheTap) {
    Deal(Ordered(), 0);
    // Position 18 overlaps the lower half of position 9, which it covers.
    const engine::Vec3 open = gh.Pos(18), covered = gh.Pos(9);
    Click({(open.x + covered.x) / 2, (open.y + covered.y) / 2});
    ASSERT_EQ(controller.played.size(), 1u);
    EXPECT_EQ(controller.played[0], gh[18]);
    EXPECT_EQ(table.stopHints, 1) << "the touch going down stops the hint";
    // Above the open row only the covered card is hit: nothing happens.
    Click({covered.x, covered.y + table.cardSize.y * 0.4f});
    EXPECT_EQ(controller.played.size(), 1u);
    EXPECT_EQ(controller.draws, 0);
    // The visible edge of the bottom stock card draws.
    Click({sh.Pos(0).x - table.cardSize.x * 0.45f, sh.Pos(0).y});
    EXPECT_EQ(controller.draws, 1);
    // A picture that takes no touches lets the tap through to nothing.
    gh[18]->SetRaycastTarget(false);
    Click({open.x, open.y - table.cardSize.y * 0.4f});
    EXPECT_EQ(controller.played.size(), 1u);
}

}  // namespace
}  // namespace tripeaks::test
