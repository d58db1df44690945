#pragma once
// The walking-cards figure: a body of 14 card images and eight legs of 11, each leg a
// chain laid along one of two paths (two poses) as far as its stretch reaches. It
// shows the faces of given cards. Nothing in the game starts it; SpiderWalk (and the
// developer view "--celebration spider") animates the stretches to make it walk.
//
// Made from the template "SpiderCardAni" of bundle "cardani": the component's node
// holds "spdier" (the body anchor, moved to move the whole figure), under it "Cards"
// (the card images: 0-13 the body, 14 + 11 i .. 24 + 11 i leg i) and one point set per
// leg path ("PathL0_0" .. "PathR3_1": L left, R right, 0-3 front to back, suffix the
// pose), in canvas units of the anchor.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "celebration/SpiderFoot.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class BundleLibrary;
class ComponentRegistry;
class Node;
}  // namespace engine

namespace tripeaks {

class Card;
class DataManager;
class ICardPictures;

class SpiderCardAni : public engine::Component {
public:
    static constexpr int kBodyCards = 14;
    static constexpr int kLegCards = 11;
    static constexpr int kLegs = 8;
    static constexpr int kCards = kBodyCards + kLegs * kLegCards;  // 102

    // Makes the figure from its bundle under `layer` (hidden, not initialised); null,
    // with one error line, when the bundle or its template is missing or broken.
    static SpiderCardAni* Create(engine::BundleLibrary& library, engine::Node& layer);
    // Adds the component type "SpiderCardAni" (setting: growthRate, a list of [x, y]
    // keys, straight between them) to `registry`.
    static void RegisterComponents(engine::ComponentRegistry& registry);

    // `growthRate` keys (x ascending); an empty list is the straight line x -> x.
    explicit SpiderCardAni(std::vector<engine::Vec2> growthKeys = {});

    // Takes the body and builds both poses of every leg from the paths; false, with one
    // error line, when the template lacks cards or paths.
    bool Init();
    // Every card image shows the face of components[i mod n] in `faces` of `pictures`,
    // the body takes its shape, and the figure shows. With no components it does nothing.
    void Show(std::span<Card* const> components, ICardPictures& pictures, int faces);
    // Hides the figure, puts every card image at the anchor's origin with scale 0, and
    // the anchor at its own origin.
    void Hide();

    // The curve shared by the legs, at x in [0, 1] (clamped).
    float GrowthRate(float x) const;
    engine::Node* Spdier() const { return spdier; }
    const std::vector<engine::Node*>& AllCards() const { return allCards; }
    // Leg i (0..7: R3, L3, R2, L2, R1, L1, R0, L0) in pose 0 or 1; null before Init.
    SpiderFoot* Foot(int pose, int leg) const;
    // Whether leg i is one of the figure's left legs.
    static bool IsLeft(int leg) { return leg % 2 == 1; }
    // The name of leg i's path in pose `pose`, e.g. "PathR3_0".
    static std::string PathName(int leg, int pose);

private:
    std::vector<engine::Vec2> growthKeys;
    engine::Node* spdier = nullptr;
    std::vector<engine::Node*> allCards;
    std::vector<engine::Node*> Bodys;
    // The body's shape as the template laid it out, put back by Show after a Hide.
    std::vector<engine::Vec3> bodyPlaces, bodyScales, bodyTurns;
    // The leg cards' scale as the template gave it.
    std::vector<engine::Vec3> legScales;
    std::array<std::unique_ptr<SpiderFoot>, kLegs> sf_0, sf_1;
};

}  // namespace tripeaks
