// The game core is given every part it calls out to; a scene that forgets one is a
// programming error caught at once in debug builds, not a game that quietly plays on
// stand-ins.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace tripeaks::test {
namespace {

class GameContextDeathTest : public GameFixture {
protected:
    GameContext Full() {
        GameContext context;
        context.data = data.get();
        context.panels = &panels;
        context.hud = &hud;
        context.analytics = &analytics;
        context.deals = &deals;
        context.controller = &controller;
        context.cardController = &cardController;
        return context;
    }
};

#ifndef NDEBUG
TEST_F(GameContextDeathTest, EachMissingCallOutPartIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* part;
        void (*clear)(GameContext&);
    } cases[] = {
        {"data", [](GameContext& c) { c.data = nullptr; }},
        {"panels", [](GameContext& c) { c.panels = nullptr; }},
        {"hud", [](GameContext& c) { c.hud = nullptr; }},
        {"analytics", [](GameContext& c) { c.analytics = nullptr; }},
        {"deals", [](GameContext& c) { c.deals = nullptr; }},
        {"controller", [](GameContext& c) { c.controller = nullptr; }},
        {"cardController", [](GameContext& c) { c.cardController = nullptr; }},
    };
    for (const auto& c : cases) {
        GameContext context = Full();
        c.clear(context);
        EXPECT_DEATH(Root().AddChild("Other")->AddComponent<Game>(context), "every part it calls out to") << c.part;
    }
    // The complete set is accepted (the fixture's own game core is built from the same fakes).
    EXPECT_EQ(Game::Instance(), game);
}
#endif

}  // namespace
}  // namespace tripeaks::test
