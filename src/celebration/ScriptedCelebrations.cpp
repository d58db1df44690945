// The win animation manager's celebrations scripted card by card (24 the chase, 25 the
// heartbeat, 26 the shooter, 27 the rhombuses): members on small groups at their own
// start times, played through PlayTimed. The manager itself and the celebrations made
// of the figure kinds live in WinAnimtionManage.cpp.

#include "celebration/WinAnimtionManage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "celebration/FadeAnimation.h"
#include "celebration/GalaxianState.h"
#include "celebration/OnPlayAnimation.h"
#include "celebration/RoateAnimation.h"
#include "celebration/ScaleAnimation.h"
#include "celebration/ScriptedMembers.h"
#include "celebration/_ScaleAnimation.h"
#include "celebration/WinAniKit.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace tripeaks {
namespace {
using winani::kLinear;
using Nodes = std::vector<engine::Node*>;
}  // namespace

engine::SequenceHandle WinAnimtionManage::PacManAni() {
    const Nodes& pos = Points("PacManPos");
    if (pos.size() < 3 || aniCard.size() < 52) return Wave();
    Nodes places(aniCard.size(), pos[2]);
    places[50] = pos[0];
    places[51] = pos[1];
    SetAniCardSprite(places);
    // The two jaws, hinged near their lower left and lower right corners.
    engine::Node* a = aniCard[50];
    engine::Node* b = aniCard[51];
    a->Rect().pivot = {0.1f, 0.1f};
    b->Rect().pivot = {0.9f, 0.1f};
    ShowSvg();
    const engine::Vec2 canvas = Canvas();
    const float w = canvas.x, h = canvas.y;
    const float d = (w + h) / 2.0f;
    const engine::Vec3 away{d, d, d};
    const float entry = aniTime / 5.0f;
    constexpr float kStagger = 0.025f, kCrossing = 0.85f, kChomp = 0.085f;
    ScriptedMembers m;
    m.Move(0.0f, a, away, {-w / 2, -h / 4, 0}, entry);
    m.Move(kStagger, b, away, {-w / 2, -h / 4, 0}, entry);
    auto turn = [&m](float at, engine::Node* jaw, float angle) {
        m.Add<RoateAnimation>(at, {jaw}).Setting({0, 0, angle}, kChomp, kLinear, RoateAnimation::kFast);
    };
    for (int r = 0; r < 5; ++r) {
        const bool even = r % 2 == 0;
        const float y = (static_cast<float>(r) / 6.0f - 0.25f) * h;
        const float start = entry + kCrossing * static_cast<float>(r) + 0.675f;
        for (int c = 0; c < 5; ++c) {
            engine::Node* dot = aniCard[static_cast<std::size_t>(5 * r + c)];
            // Eaten when the mouth reaches it, at (c+1)/6 of the crossing.
            m.Add<FadeAnimation>(start + static_cast<float>(c + 1) * kCrossing / 6.0f, {dot})
                .Setting(0.0f, 0.0f, kLinear, 0.0f);
            const float x = (static_cast<float>(c + 1) / 6.0f - 0.5f) * w * (even ? 1.0f : -1.0f);
            m.Move(static_cast<float>(5 * r + c + 2) * kStagger, dot, away, {x, y, 0}, entry);
            const float shut = start + 2.0f * kChomp * static_cast<float>(c);
            const float open = start + static_cast<float>(2 * c + 1) * kChomp;
            turn(shut, a, -85.0f);
            turn(open, a, -130.0f);
            turn(shut, b, -95.0f);
            turn(open, b, -50.0f);
        }
        const engine::Vec3 left{-w / 2, y, 0}, right{w / 2, y, 0};
        const engine::Vec3 from = even ? left : right;
        m.Move(start, {a, b}, {from, from}, {(even ? right : left) - from}, kCrossing, kLinear);
        // Turned by half a turn (both axes mirrored) the mouth faces left.
        const engine::Vec3 facing = even ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, -1, 1};
        m.Add<_ScaleAnimation>(start, {a}).Setting(facing, 0.0f, kLinear);
        m.Add<_ScaleAnimation>(start, {b}).Setting(facing, 0.0f, kLinear);
    }
    FireworksAni = std::move(m.composite);
    return PlayTimed(*FireworksAni, m.delays, m.groups, [this] { RestoreAniCards(); });
}

engine::SequenceHandle WinAnimtionManage::Heartbeat() {
    const Nodes& pos = Points("HeartbeatPos");
    if (pos.size() < aniCard.size() || aniCard.size() < 52) return Wave();
    SetAniCardSprite(pos);
    ShowSvg();
    ScriptedMembers m;
    // The 52nd card is not part of the heart and stays parked.
    for (std::size_t j = 0; j < 51; ++j) {
        engine::Node* card = aniCard[j];
        const engine::Vec3 s = card->LocalScale();
        const float at = 0.01f * static_cast<float>(j);
        m.Move(at, card, {0, 0, 0}, pos[j]->LocalPosition(), 0.15f);
        m.Add<_ScaleAnimation>(at, {card}).Setting(s * 0.8f, 0.15f, kLinear);
        // All beat together, five times.
        m.Add<ScaleAnimation>(0.66f, {card}).Setting(1.3f * s.x, 3.6f, 5, kLinear);
    }
    FireworksAni = std::move(m.composite);
    engine::SequenceHandle sequence = PlayTimed(*FireworksAni, m.delays, m.groups, [this] { RestoreAniCards(); });
    // They grow out of the centre.
    for (std::size_t j = 0; j < 51; ++j) aniCard[j]->SetLocalScale({0, 0, 0});
    return sequence;
}

engine::SequenceHandle WinAnimtionManage::Four_RhombusAni() {
    const Nodes& pos = Points("Four_RhombusPos");
    if (pos.size() < aniCard.size() || aniCard.size() < 52 || !svgAni) return Wave();
    SetAniCardSprite(pos);
    ShowSvg();
    const engine::Vec2 canvas = Canvas();
    const engine::Vec3 corner{-canvas.x / 2, canvas.y, 0};  // above the upper left corner
    constexpr float kLeave = 3.276f;
    ScriptedMembers m;
    // Cards 48 to 51 are not part of the figure and stay parked.
    for (std::size_t i = 0; i < 48; ++i) {
        const engine::Vec3 place = pos[i]->LocalPosition();
        m.Move(0.012f * static_cast<float>(i), aniCard[i], corner, place, 0.2f);
        m.Move(kLeave, aniCard[i], place, corner * 1.1f, 0.4f);
    }
    // The container rocks about the middle of its lower edge; the turns add up to none
    // by the time the cards leave.
    winani::SetPivotInPlace(*svgAni, {0.5f, 0.0f});
    const std::pair<float, float> rocks[] = {{0.776f, 20}, {1.0885f, -40}, {1.7135f, 40}, {2.3385f, -40}, {2.9635f, 20}};
    for (const auto& [at, angle] : rocks)
        m.Add<RoateAnimation>(at, {svgAni})
            .Setting({0, 0, angle}, std::abs(angle) == 20 ? 0.3125f : 0.625f, kLinear, RoateAnimation::kLocalAxisAdd);
    FireworksAni = std::move(m.composite);
    return PlayTimed(*FireworksAni, m.delays, m.groups, [this] {
        svgAni->SetLocalEulerAngles({});
        winani::SetPivotInPlace(*svgAni, {0.5f, 0.5f});
        RestoreAniCards();
    });
}

engine::SequenceHandle WinAnimtionManage::GalaxianAni() {
    const Nodes& pos = Points("GalaxianPos");
    if (pos.size() < 11 || aniCard.size() < 52) return Wave();
    // Enemies take their column's point, bullets the bullet's, the ship its two parts.
    Nodes places(aniCard.size(), pos[10]);
    for (std::size_t i = 0; i < 24; ++i) places[i] = pos[i % 8];
    places[50] = pos[8];
    places[51] = pos[9];
    SetAniCardSprite(places);
    ShowSvg();
    const engine::Vec2 canvas = Canvas();
    const float w = canvas.x, h = canvas.y, l = std::min(w, h);
    auto state = std::make_shared<GalaxianState>();
    galaxian = state;
    const float p = state->playT;
    const float shoot = 0.025f * 23.0f + 0.5f;  // when the last enemy has arrived
    state->bulletScale = pos[10]->LocalScale();
    state->bScale = state->bulletScale.x;
    state->PC = {aniCard[50], aniCard[51]};
    const engine::Vec3 ship{0, 200 - h / 2, 0};
    for (engine::Node* part : state->PC) {
        part->SetLocalScale({0, 0, 0});
        part->SetLocalPosition(ship);
    }
    const float radius = (w + h) / 2.0f;
    auto outer = [&](engine::Node* card) {
        // A random point of the upper half of a circle round the screen; the card waits there.
        const float a = 2.0f * std::numbers::pi_v<float> * RandomRange(0.0f, 0.5f);
        const engine::Vec3 at{radius * std::cos(a), radius * std::sin(a), 0};
        card->SetLocalPosition(at);
        return at;
    };
    Nodes bullets(aniCard.begin() + 24, aniCard.begin() + 50);
    const float top = h / 2 + 100;
    ScriptedMembers m;
    m.Add<OnPlayAnimation>(shoot, bullets).Setting(p + 0.6f, [state, top](const WinTargets& shots) {
        state->Fire(shots, engine::Engine::Instance().GetTime().DeltaTime(), top);
    });
    m.Add<_ScaleAnimation>(0.5f, state->PC).Setting(pos[8]->LocalScale(), 0.625f, kLinear);
    m.Move(p + shoot, state->PC, {ship, ship}, {{0, h, 0}}, 0.6f, kLinear);
    std::vector<engine::Vec3> zigzag;
    for (int i = 1; i <= 9; ++i) {
        const float d = RandomRange(l / 4, l / 2) * static_cast<float>(i - 1) / 10.0f;
        zigzag.push_back({i % 2 == 1 ? d : -d, 0, 0});
    }
    zigzag.push_back({});
    m.Move(shoot, state->PC, {ship, ship}, zigzag, p, kLinear);
    const float sway = l / 2 - 250;
    for (std::size_t j = 0; j < 3; ++j) {
        Nodes row;
        std::vector<engine::Vec3> formation;
        for (std::size_t k = 0; k < 8; ++k) {
            engine::Node* enemy = aniCard[8 * j + k];
            const engine::Vec3 column = pos[k]->LocalPosition();
            const engine::Vec3 at{column.x, column.y + h / 2 - 100.0f * static_cast<float>(j) - 180.0f, column.z};
            const float start = static_cast<float>(k + 8 * j) * 0.025f;
            m.Move(start, enemy, outer(enemy), at, 0.5f);
            m.Add<_ScaleAnimation>(start, {enemy}).Setting(pos[k]->LocalScale(), 0.5f, kLinear);
            state->ETs.push_back({enemy, pos[k]->LocalScale().x});
            row.push_back(enemy);
            formation.push_back(at);
        }
        m.Move(shoot, row, formation, {{sway, 0, 0}, {-sway, 0, 0}, {sway, 0, 0}, {0, 0, 0}}, p, kLinear);
        const float exit = (j % 2 == 0 ? 1.0f : -1.0f) * (w / 2 + 250);
        m.Move(p + shoot, row, formation, {{exit, 0, 0}}, 0.6f, kLinear);
    }
    for (std::size_t b = 0; b < bullets.size(); ++b) {
        const float start = 0.025f * static_cast<float>(b);
        m.Move(start, bullets[b], outer(bullets[b]), ship, 0.5f);
        m.Add<_ScaleAnimation>(start, {bullets[b]}).Setting({0, 0, 0}, 0.5f, winani::kInBack);
    }
    FireworksAni = std::move(m.composite);
    return PlayTimed(*FireworksAni, m.delays, m.groups, [this] {
        galaxian.reset();
        RestoreAniCards();
    });
}

}  // namespace tripeaks
