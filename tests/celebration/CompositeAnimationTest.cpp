// A composite on the same targets one member after another, and on its own groups in
// its three forms; groups that do not match the members log the mismatch and end on
// the next frame without moving anything.

#include <gtest/gtest.h>

#include "WinAnimationTestSupport.h"
#include "celebration/CompositeAnimation.h"
#include "celebration/MoveAnimation.h"
#include "celebration/WinAniKit.h"
#include "support/LogCapture.h"

using engine::Vec3;
using namespace tripeaks;

namespace {

class CompositeAnimationTest : public winanitest::WinAnimationFixture {
protected:
    // Two one-second moves of 100 units to the right, each from x = 0.
    CompositeAnimation TwoMoves() {
        CompositeAnimation composite;
        for (int i = 0; i < 2; ++i)
            composite.Add(std::make_unique<MoveAnimation>())
                .Setting(std::vector<Vec3>{{0, 0, 0}}, std::vector<Vec3>{{0, 0, 0}, {100, 0, 0}}, 1.0f,
                         winani::kLinear);
        return composite;
    }
};

TEST_F(CompositeAnimationTest, MembersOnTheSameTargetsPlayOneAfterAnother) {
    WinTargets card = MakeCards(1);
    CompositeAnimation composite = TwoMoves();
    bool done = false;
    composite.Play(card, [&] { done = true; });
    Advance(0.5f);
    EXPECT_NEAR(card[0]->LocalPosition().x, 50.0f, 0.5f);
    Advance(1.0f);  // the second member snapped back to 0 and is half way again
    EXPECT_NEAR(card[0]->LocalPosition().x, 50.0f, 0.5f);
    EXPECT_FALSE(done);
    Advance(0.55f);
    EXPECT_TRUE(done);
}

TEST_F(CompositeAnimationTest, GroupedFormsStartEachMemberWhereTheyAreTold) {
    struct Case {
        const char* name;
        int form;               // 0 one after another, 1 i·delay, 2 start times
        float firstAtHalf;      // where the groups stand after 0.6 s
        float secondAtHalf;
    };
    // Member 0 moves group 0, member 1 group 1; at 0.6 s:
    const Case cases[] = {{"one after another", 0, 59.9f, 0.0f},
                          {"delay 0.25", 1, 59.9f, 34.9f},
                          {"start times 0.5 and 0", 2, 9.9f, 59.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinTargets a = MakeCards(1, std::string(c.name) + "a");
        WinTargets b = MakeCards(1, std::string(c.name) + "b");
        CompositeAnimation composite = TwoMoves();
        int done = 0;
        auto onDone = [&] { ++done; };
        if (c.form == 0) composite.Play(onDone, {}, nullptr, {a, b});
        if (c.form == 1) composite.Play(0.25f, onDone, {}, nullptr, {a, b});
        if (c.form == 2) composite.Play({0.5f, 0.0f}, onDone, {}, nullptr, {a, b});
        EXPECT_TRUE(composite.isPlaying());
        Advance(0.6f);
        EXPECT_NEAR(a[0]->LocalPosition().x, c.firstAtHalf, 0.5f);
        EXPECT_NEAR(b[0]->LocalPosition().x, c.secondAtHalf, 0.5f);
        Advance(1.5f);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(composite.isPlaying());
    }
}

TEST_F(CompositeAnimationTest, MismatchedGroupsLogTheirLineMoveNothingAndCompleteOnTheNextFrame) {
    struct Case {
        int form;
        const char* line;
    };
    const Case cases[] = {{0, "componentAry.Length != anis.Length"},
                          {1, "componentAry.Length != anis.Length"},
                          {2, "componentAry.Length 1 != anis.Length2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        testsupport::LogCapture log;
        WinTargets a = MakeCards(1, "m" + std::to_string(c.form));
        a[0]->SetLocalPosition({7, 7, 0});
        CompositeAnimation composite = TwoMoves();
        int done = 0;
        auto onDone = [&] { ++done; };
        if (c.form == 0) composite.Play(onDone, {}, nullptr, {a});
        if (c.form == 1) composite.Play(0.25f, onDone, {}, nullptr, {a});
        if (c.form == 2) composite.Play({0.0f, 0.0f}, onDone, {}, nullptr, {a});
        EXPECT_EQ(log.CountError(c.line), 1);
        EXPECT_EQ(done, 0);
        Frames(1);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(composite.isPlaying());
        EXPECT_EQ(a[0]->LocalPosition(), (Vec3{7, 7, 0}));
    }
}

}  // namespace
