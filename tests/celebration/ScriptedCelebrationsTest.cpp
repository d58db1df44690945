// The scripted celebrations over the built bundle, on the fixed clock with aniTime 2 and
// a canvas of 1080 x 1920: the chase (24), the heartbeat (25), the shooter (26) and the
// four rhombuses (27). Expected places and times are worked out from their scripts by
// hand.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "WinAnimtionManageFixture.h"
#include "engine/ui/RectLayout.h"

namespace tripeaks::test {
namespace {

constexpr float W = 1080, H = 1920;

class ScriptedCelebrationsTest : public WinAnimtionManageFixture {
protected:
    // Runs the playing celebration through `checks` in time order.
    struct Check {
        float at;
        std::function<void()> check;
    };
    void Through(WinAnimtionManage& manager, std::vector<Check> checks) {
        std::stable_sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
        for (const Check& c : checks) {
            RunTo(manager, c.at);
            SCOPED_TRACE("at " + std::to_string(c.at) + " s");
            c.check();
        }
    }
    static float Turn(const engine::Node* node) {
        float z = std::fmod(node->LocalEulerAngles().z, 360.0f);
        if (z > 180) z -= 360;
        if (z <= -180) z += 360;
        return z;
    }
    void ExpectAllOpaqueWithCentredPivots(WinAnimtionManage& manager) {
        for (engine::Node* card : manager.AniCards()) {
            EXPECT_FLOAT_EQ(AlphaOf(card), 1.0f) << card->Name();
            EXPECT_EQ(card->Rect().pivot, (engine::Vec2{0.5f, 0.5f})) << card->Name();
        }
        EXPECT_FALSE(manager.SvgAni()->ActiveSelf());
    }
};

TEST_F(ScriptedCelebrationsTest, TheChaseEntersEatsEachDotAsTheMouthPassesAndRestoresColoursAndPivots) {
    WinAnimtionManage& manager = Manager();
    bool done = false;
    manager.PlayAnition([&] { done = true; }, {}, 24);
    engine::Node* a = manager.AniCards()[50];
    engine::Node* b = manager.AniCards()[51];
    EXPECT_EQ(a->Rect().pivot, (engine::Vec2{0.1f, 0.1f}));
    EXPECT_EQ(b->Rect().pivot, (engine::Vec2{0.9f, 0.1f}));
    const Vec3 mouthStart{-W / 2, -H / 4, 0};
    std::vector<Check> checks;
    // The mouth is in by 0.425 s: A after 0.4 s, B 0.025 s later.
    checks.push_back({0.41f, [&] {
                          EXPECT_NEAR((a->LocalPosition() - mouthStart).Length(), 0.0f, 0.5f);
                          EXPECT_GT((b->LocalPosition() - mouthStart).Length(), 5.0f);
                      }});
    checks.push_back({0.43f, [&] { EXPECT_NEAR((b->LocalPosition() - mouthStart).Length(), 0.0f, 0.5f); }});
    for (int r = 0; r < 5; ++r) {
        const float rowStart = 1.075f + 0.85f * static_cast<float>(r);
        const float y = (static_cast<float>(r) / 6.0f - 0.25f) * H;
        const bool even = r % 2 == 0;
        // The mouth starts its crossing at the row's start, on the row's own side.
        checks.push_back({rowStart + 0.002f, [=] {
                              EXPECT_NEAR(a->LocalPosition().x, even ? -W / 2 : W / 2, 4.0f) << "row " << r;
                              EXPECT_NEAR(a->LocalPosition().y, y, 0.5f) << "row " << r;
                              EXPECT_EQ(a->LocalScale(), (even ? Vec3{1, 1, 1} : Vec3{-1, -1, 1})) << "row " << r;
                              EXPECT_EQ(b->LocalScale(), a->LocalScale()) << "row " << r;
                          }});
        for (int c = 0; c < 5; ++c) {
            engine::Node* dot = manager.AniCards()[static_cast<std::size_t>(5 * r + c)];
            // Dot c lies at (c+1)/6 of the crossing, from the left on even rows and from
            // the right on odd ones.
            const float x = even ? -W / 2 + W * static_cast<float>(c + 1) / 6.0f
                                 : W / 2 - W * static_cast<float>(c + 1) / 6.0f;
            const float eaten = rowStart + 0.85f * static_cast<float>(c + 1) / 6.0f;
            checks.push_back({eaten - 0.01f, [=] {
                                  EXPECT_NEAR(dot->LocalPosition().x, x, 0.5f) << r << "," << c;
                                  EXPECT_NEAR(dot->LocalPosition().y, y, 0.5f) << r << "," << c;
                                  EXPECT_FLOAT_EQ(AlphaOf(dot), 1.0f) << r << "," << c;
                              }});
            checks.push_back({eaten + 0.002f, [=] {
                                  EXPECT_FLOAT_EQ(AlphaOf(dot), 0.0f) << r << "," << c;
                                  EXPECT_NEAR(a->LocalPosition().x, x, 4.0f) << r << "," << c;
                              }});
            // Each dot is a chomp: shut at 0.085 s into its 0.17 s, open again at its end.
            const float chomp = rowStart + 0.17f * static_cast<float>(c);
            checks.push_back({chomp + 0.0855f, [=] {
                                  EXPECT_NEAR(Turn(a), -85.0f, 0.5f) << r << "," << c;
                                  EXPECT_NEAR(Turn(b), -95.0f, 0.5f) << r << "," << c;
                              }});
            checks.push_back({chomp + 0.1705f, [=] {
                                  EXPECT_NEAR(Turn(a), -130.0f, 0.5f) << r << "," << c;
                                  EXPECT_NEAR(Turn(b), -50.0f, 0.5f) << r << "," << c;
                              }});
        }
    }
    // The last row ends at 1.075 + 4 x 0.85 + 0.85 = 5.325 s, at the right edge.
    checks.push_back({5.3255f, [&] {
                          EXPECT_NEAR(a->LocalPosition().x, W / 2, 1.0f);
                          EXPECT_TRUE(manager.Playing());
                      }});
    Through(manager, checks);
    Frames(2);
    EXPECT_FALSE(manager.Playing());
    ExpectAllOpaqueWithCentredPivots(manager);
    Frames(15);
    EXPECT_TRUE(done);
}

TEST_F(ScriptedCelebrationsTest, CompletedEarlyTheScriptedOnesStillRestoreColoursAndPivots) {
    WinAnimtionManage& manager = Manager();
    for (int index : {24, 25, 26, 27}) {
        SCOPED_TRACE(index);
        bool done = false;
        manager.PlayAnition([&] { done = true; }, {}, index);
        RunTo(manager, 2.0f);  // the chase has eaten dots; the heart beats
        manager.Complete();
        EXPECT_FALSE(manager.Playing());
        ExpectAllOpaqueWithCentredPivots(manager);
        EXPECT_EQ(manager.SvgAni()->Rect().pivot, (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(manager.SvgAni()->LocalEulerAngles(), (Vec3{0, 0, 0}));
        EXPECT_EQ(manager.SvgAni()->LocalPosition(), (Vec3{0, 0, 0}));
        Frames(15);
        EXPECT_TRUE(done);
    }
}

TEST_F(ScriptedCelebrationsTest, TheHeartFillsCardByCardThenBeatsFiveTimes) {
    WinAnimtionManage& manager = Manager();
    const auto& heart = manager.Points("HeartbeatPos");
    ASSERT_GE(heart.size(), 52u);
    manager.PlayAnition({}, {}, 25);
    const auto& cards = manager.AniCards();
    // Every card of the heart grows out of nothing.
    for (std::size_t j = 0; j < 51; ++j) EXPECT_EQ(cards[j]->LocalScale(), (Vec3{0, 0, 0})) << j;
    std::vector<Check> checks;
    for (std::size_t j : {0u, 1u, 25u, 50u}) {
        const Vec3 place = heart[j]->LocalPosition();
        const float s = heart[j]->LocalScale().x;
        // Card j leaves the centre at 0.01 j and lands 0.15 s later (after the 0.001 s
        // snap), at 0.8 of its figure scale.
        const float lands = 0.01f * static_cast<float>(j) + 0.151f;
        checks.push_back({lands - 0.05f, [=] { EXPECT_GT((cards[j]->LocalPosition() - place).Length(), 1.0f) << j; }});
        checks.push_back({lands + 0.001f, [=] {
                              EXPECT_NEAR((cards[j]->LocalPosition() - place).Length(), 0.0f, 0.5f) << j;
                              EXPECT_NEAR(cards[j]->LocalScale().x, 0.8f * s, 1e-3f) << j;
                          }});
        // From 0.66 s five beats of 0.72 s: out to 1.3 of the figure scale, back to 0.8.
        for (int beat = 0; beat < 5; ++beat) {
            const float top = 0.66f + 0.72f * static_cast<float>(beat) + 0.36f;
            checks.push_back({top, [=] { EXPECT_NEAR(cards[j]->LocalScale().x, 1.3f * s, 2e-3f) << j << " beat " << beat; }});
            checks.push_back({top + 0.36f, [=] { EXPECT_NEAR(cards[j]->LocalScale().x, 0.8f * s, 2e-3f) << j; }});
        }
    }
    // The last card lands at 0.651 s, just before the beat starts.
    checks.push_back({0.655f, [&] {
                          for (std::size_t j = 0; j < 51; ++j)
                              EXPECT_NEAR((cards[j]->LocalPosition() - heart[j]->LocalPosition()).Length(), 0.0f, 0.5f)
                                  << j;
                      }});
    checks.push_back({4.0f, [&] { EXPECT_GT(cards[51]->LocalPosition().x, kFar); }});
    Through(manager, checks);
    Frames(2);
    EXPECT_FALSE(manager.Playing());  // over at 0.66 + 3.6 s
}

TEST_F(ScriptedCelebrationsTest, TheRhombusesFlyInRockAboutTheLowerEdgeWithoutShiftingAndFlyOutTogether) {
    WinAnimtionManage& manager = Manager();
    const auto& places = manager.Points("Four_RhombusPos");
    ASSERT_GE(places.size(), 52u);
    manager.PlayAnition({}, {}, 27);
    engine::Node* box = manager.SvgAni();
    const auto& cards = manager.AniCards();
    EXPECT_EQ(box->Rect().pivot, (engine::Vec2{0.5f, 0.0f}));
    const Vec3 corner{-W / 2, H, 0};
    std::vector<Check> checks;
    for (std::size_t i : {0u, 20u, 47u}) {
        const Vec3 place = places[i]->LocalPosition();
        const float lands = 0.012f * static_cast<float>(i) + 0.201f;
        checks.push_back({lands - 0.05f, [=] { EXPECT_GT((cards[i]->LocalPosition() - place).Length(), 1.0f) << i; }});
        checks.push_back({lands + 0.001f, [=] {
                              EXPECT_NEAR((cards[i]->LocalPosition() - place).Length(), 0.0f, 0.5f) << i;
                          }});
        checks.push_back({3.276f, [=] { EXPECT_NEAR((cards[i]->LocalPosition() - place).Length(), 0.0f, 0.5f) << i; }});
        // All leave at 3.277 for 1.1 C, reached at 3.677 (the end, when they are put away).
        checks.push_back({3.577f, [=] {
                              const Vec3 want = place + (corner * 1.1f - place) * 0.75f;
                              EXPECT_NEAR((cards[i]->LocalPosition() - want).Length(), 0.0f, 0.5f) << i;
                          }});
    }
    // With the pivot on the lower edge, before the first turn, each card is drawn
    // exactly where the same place drawn from the centre would be.
    checks.push_back({0.77f, [&] {
                          engine::Node* probe = box->Parent()->AddChild("probe");
                          for (std::size_t i : {0u, 13u, 47u}) {
                              probe->SetLocalPosition(places[i]->LocalPosition());
                              const engine::Vec2 want = engine::RectLayout::ToScreen(*probe).Apply(engine::Vec2{0, 0});
                              const engine::Vec2 got = engine::RectLayout::ToScreen(*cards[i]).Apply(engine::Vec2{0, 0});
                              EXPECT_NEAR(got.x, want.x, 0.01f) << i;
                              EXPECT_NEAR(got.y, want.y, 0.01f) << i;
                          }
                          probe->Destroy();
                      }});
    // The rock: +20, -40, +40, -40, +20 degrees, each turn ending where the next begins.
    const std::pair<float, float> turns[] = {{0.776f, 0}, {1.0885f, 20}, {1.7135f, -20}, {2.3385f, 20}, {2.9635f, -20},
                                             {3.276f, 0}};
    for (const auto& [at, angle] : turns)
        checks.push_back({at, [=] { EXPECT_NEAR(Turn(box), angle, 0.05f); }});
    checks.push_back({1.4f, [&] { EXPECT_NEAR(Turn(box), 20.0f - 40.0f * (1.4f - 1.0885f) / 0.625f, 0.05f); }});
    checks.push_back({3.5f, [&] { EXPECT_GT(cards[48]->LocalPosition().x, kFar); }});
    Through(manager, checks);
    RunTo(manager, 3.7f);
    Frames(2);
    EXPECT_FALSE(manager.Playing());
    EXPECT_EQ(box->Rect().pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(box->LocalEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_EQ(box->LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ScriptedCelebrationsTest, TheShooterFormsThreeRowsLoadsTheShipFiresAndLeaves) {
    WinAnimtionManage& manager = Manager();
    const auto& pos = manager.Points("GalaxianPos");
    ASSERT_GE(pos.size(), 11u);
    manager.PlayAnition({}, {}, 26);
    const auto& cards = manager.AniCards();
    // Enemies wear their own column's scale and turn, bullets the bullet's, the ship its parts'.
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(cards[i]->LocalEulerAngles(), pos[i % 8]->LocalEulerAngles()) << i;
        EXPECT_EQ(cards[i]->LocalScale(), pos[i % 8]->LocalScale()) << i;
    }
    for (std::size_t b = 24; b < 50; ++b) EXPECT_EQ(cards[b]->LocalEulerAngles(), pos[10]->LocalEulerAngles()) << b;
    EXPECT_EQ(cards[50]->Rect().pivot, pos[8]->Rect().pivot);
    EXPECT_EQ(cards[51]->Rect().pivot, pos[9]->Rect().pivot);
    EXPECT_EQ(cards[51]->LocalEulerAngles(), pos[9]->LocalEulerAngles());
    // They wait on the upper half of a circle of (W + H) / 2 round the centre.
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_NEAR(cards[i]->LocalPosition().Length(), (W + H) / 2, 0.5f) << i;
        EXPECT_GE(cards[i]->LocalPosition().y, -0.5f) << i;
    }
    const Vec3 ship{0, 200 - H / 2, 0};
    EXPECT_EQ(cards[50]->LocalPosition(), ship);
    EXPECT_EQ(cards[50]->LocalScale(), (Vec3{0, 0, 0}));
    std::vector<Check> checks;
    // Enemy (row j, column k) arrives at 0.025 (k + 8 j) + 0.501 at (x_k, H/2 - 100 j - 180).
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t k : {0u, 7u}) {
            engine::Node* enemy = cards[8 * j + k];
            const Vec3 at{pos[k]->LocalPosition().x, H / 2 - 100.0f * static_cast<float>(j) - 180.0f, 0};
            checks.push_back({0.025f * static_cast<float>(k + 8 * j) + 0.502f, [=] {
                                  EXPECT_NEAR((enemy->LocalPosition() - at).Length(), 0.0f, 0.5f) << j << "," << k;
                              }});
        }
    // Bullets are loaded into the ship and shrink to nothing on the way; bullet b lands
    // at 0.025 b + 0.501 s.
    checks.push_back({1.07f, [&] {
                          for (std::size_t b = 24; b < 47; ++b) {
                              EXPECT_NEAR((cards[b]->LocalPosition() - ship).Length(), 0.0f, 0.5f) << b;
                              EXPECT_NEAR(cards[b]->LocalScale().x, 0.0f, 1e-4f) << b;
                          }
                      }});
    // The ship grows to its scale from 0.5 s to 1.125 s.
    checks.push_back({1.126f, [&] {
                          EXPECT_NEAR(cards[50]->LocalScale().x, pos[8]->LocalScale().x, 1e-4f);
                          EXPECT_NEAR(cards[51]->LocalScale().x, pos[8]->LocalScale().x, 1e-4f);
                      }});
    // The first bullet leaves with the first frame of the shooting, the last about
    // 4.04 s later; each leaves from where the swaying ship is.
    checks.push_back({1.075f + 1.0f / 60.0f + 0.001f, [&] {
                          EXPECT_NEAR(cards[24]->LocalScale().x, pos[10]->LocalScale().x, 1e-4f);
                          EXPECT_NEAR(cards[25]->LocalScale().x, 0.0f, 1e-4f);
                      }});
    checks.push_back({1.075f + 4.2f * 25.0f / 26.0f + 0.02f, [&] {
                          // Within a frame or two of flight, and of the ship's sway.
                          EXPECT_GT(cards[49]->LocalPosition().y, ship.y);
                          EXPECT_LT(cards[49]->LocalPosition().y, ship.y + 1500 * 0.04f);
                          EXPECT_NEAR(cards[49]->LocalPosition().x, cards[50]->LocalPosition().x, 20.0f);
                      }});
    // From 5.276 s the ship and the rows leave in 0.6 s: up by H, rows 0 and 2 to the
    // right, 1 to the left, by W/2 + 250; at 5.776 s five sixths of the way.
    checks.push_back({5.776f, [&] {
                          const float f = 5.0f / 6.0f;
                          EXPECT_NEAR((cards[50]->LocalPosition() - (ship + Vec3{0, H * f, 0})).Length(), 0.0f, 0.5f);
                          const float x0 = pos[0]->LocalPosition().x;
                          EXPECT_NEAR(cards[0]->LocalPosition().x, x0 + (W / 2 + 250) * f, 0.5f);
                          EXPECT_NEAR(cards[8]->LocalPosition().x, x0 - (W / 2 + 250) * f, 0.5f);
                          EXPECT_NEAR(cards[16]->LocalPosition().x, x0 + (W / 2 + 250) * f, 0.5f);
                      }});
    Through(manager, checks);
    RunTo(manager, 5.9f);
    Frames(2);
    EXPECT_FALSE(manager.Playing());
    ExpectAllOpaqueWithCentredPivots(manager);
}

}  // namespace
}  // namespace tripeaks::test
