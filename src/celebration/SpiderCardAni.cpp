/*
 * Builds the figure from its template, records its resting layout and switches it between shown
 * and hidden. Create only makes the hidden node; Init must succeed before the feet can be used,
 * since it collects the cards and gives every leg two SpiderFoot objects that share one growth
 * curve. Hide collapses the cards and Show rebuilds the body from the layout Init recorded, while
 * the leg cards get back only their scale.
 */
#include "celebration/SpiderCardAni.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "celebration/CardAniBundle.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "rules/Card.h"
#include "rules/ICardPictures.h"

namespace tripeaks {

namespace {
constexpr const char* kSpiderTemplate = "SpiderCardAni";
// Leg i's side and pair, front pair 0: R3, L3, R2, L2, R1, L1, R0, L0.
int PairOf(int leg) { return 3 - leg / 2; }
}  // namespace

void SpiderCardAni::RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register("SpiderCardAni", [](engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild&) {
        std::vector<engine::Vec2> keys;
        if (const nlohmann::json* raw = s.Raw("growthRate")) {
            if (!raw->is_array()) s.Fail("growthRate: expected a list of [x, y] keys");
            // If Fail returns, a value that is no list is read as an empty one, so the curve
            // becomes the straight line.
            for (const nlohmann::json& key : raw->is_array() ? *raw : nlohmann::json::array()) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                    s.Fail("growthRate: expected a list of [x, y] keys");
                    break;
                }
                keys.push_back({key[0].get<float>(), key[1].get<float>()});
            }
        }
        // GrowthRate searches the keys in ascending x and the constructor does not sort, so the
        // order is made here.
        std::sort(keys.begin(), keys.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
        node.AddComponent<SpiderCardAni>(std::move(keys));
    });
}

SpiderCardAni* SpiderCardAni::Create(engine::BundleLibrary& library, engine::Node& layer) {
    engine::Node* copy = CardAniBundle::Instantiate(library, kSpiderTemplate, layer);
    if (!copy) return nullptr;
    SpiderCardAni* figure = copy->GetComponent<SpiderCardAni>();
    if (!figure) {
        engine::Log::Error("Walking cards: template SpiderCardAni of bundle cardani lacks its component");
        // The copy already hangs under the layer, so it is removed again before reporting failure.
        copy->Destroy();
        return nullptr;
    }
    copy->SetActive(false);
    return figure;
}

SpiderCardAni::SpiderCardAni(std::vector<engine::Vec2> keys) : growthKeys(std::move(keys)) {}

// Finds the first key at or beyond x and interpolates from the key before it; outside the keys the
// nearest end value holds. With keys (0, 0), (0.5, 0.8) and (1, 1), x = 0.25 gives 0.8 * 0.25 /
// 0.5 = 0.4.
float SpiderCardAni::GrowthRate(float x) const {
    x = std::clamp(x, 0.0f, 1.0f);
    if (growthKeys.empty()) return x;
    if (x <= growthKeys.front().x) return growthKeys.front().y;
    for (std::size_t k = 1; k < growthKeys.size(); ++k) {
        const engine::Vec2 a = growthKeys[k - 1], b = growthKeys[k];
        if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return growthKeys.back().y;
}

std::string SpiderCardAni::PathName(int leg, int pose) {
    // Leg 3 in pose 1 gives "PathL2_1": 3 is odd, so left, and its pair is 3 - 3 / 2 = 2.
    return std::string("Path") + (IsLeft(leg) ? "L" : "R") + std::to_string(PairOf(leg)) + "_" + std::to_string(pose);
}

// Reads the layout from the nodes as they stand now, so it must not be repeated after a Hide,
// which would make zero places and scales the recorded shape. The lists are cleared first, so a
// repeat does not add to them.
bool SpiderCardAni::Init() {
    spdier = GetNode().FindChild("spdier");
    allCards.clear();
    engine::Node* cards = spdier ? spdier->FindChild("Cards") : nullptr;
    for (std::size_t i = 0; cards && i < cards->ChildCount(); ++i) allCards.push_back(cards->Child(i));
    if (!spdier || allCards.size() < static_cast<std::size_t>(kCards)) {
        engine::Log::Error("Walking cards: the figure needs an anchor \"spdier\" with 102 cards");
        return false;
    }
    Bodys.assign(allCards.begin(), allCards.begin() + kBodyCards);
    bodyPlaces.clear();
    bodyScales.clear();
    bodyTurns.clear();
    for (engine::Node* body : Bodys) {
        bodyPlaces.push_back(body->LocalPosition());
        bodyScales.push_back(body->LocalScale());
        bodyTurns.push_back(body->LocalEulerAngles());
    }
    legScales.clear();
    for (std::size_t i = kBodyCards; i < allCards.size(); ++i) legScales.push_back(allCards[i]->LocalScale());
    // Reads growthKeys through this, so the curve can be called only while the component lives.
    auto rate = [this](float x) { return GrowthRate(x); };
    for (int leg = 0; leg < kLegs; ++leg) {
        const auto first = allCards.begin() + kBodyCards + kLegCards * leg;
        // Both poses get the same eleven card nodes, so the two feet of a leg place the same
        // images.
        const std::vector<engine::Node*> cards(first, first + kLegCards);
        const bool left = IsLeft(leg);
        for (int pose = 0; pose < 2; ++pose) {
            engine::Node* set = spdier->FindChild(PathName(leg, pose));
            std::vector<engine::Vec3> points;
            for (std::size_t k = 0; set && k < set->ChildCount(); ++k) points.push_back(set->Child(k)->LocalPosition());
            if (points.size() < 2) {
                engine::Log::Error("Walking cards: the path " + PathName(leg, pose) + " needs two points at least");
                // Feet built before this point stay in place and later ones are not made, so after
                // a failure Foot can return null for some legs.
                return false;
            }
            (pose == 0 ? sf_0 : sf_1)[static_cast<std::size_t>(leg)] =
                std::make_unique<SpiderFoot>(cards, std::move(points), rate, left, left);
        }
    }
    return true;
}

SpiderFoot* SpiderCardAni::Foot(int pose, int leg) const {
    if (leg < 0 || leg >= kLegs) return nullptr;
    // Any pose other than 0 selects the second set.
    return (pose == 0 ? sf_0 : sf_1)[static_cast<std::size_t>(leg)].get();
}

void SpiderCardAni::Show(std::span<Card* const> components, ICardPictures& pictures, int faces) {
    if (components.empty()) return;
    for (std::size_t i = 0; i < allCards.size(); ++i) {
        // The faces repeat when there are fewer cards than images: with 52 cards, image 52 shows
        // card 0 again. A null card leaves its image's sprite as it was.
        const Card* card = components[i % components.size()];
        if (auto* image = allCards[i]->GetComponent<engine::Image>(); image && card)
            image->SetSprite(pictures.GetCardFront(card->GetId(), faces));
    }
    // A Hide shrank every card to the origin: the body takes its shape again, the legs
    // their size (their stretch places them).
    for (std::size_t i = 0; i < Bodys.size() && i < bodyPlaces.size(); ++i) {
        Bodys[i]->SetLocalPosition(bodyPlaces[i]);
        Bodys[i]->SetLocalScale(bodyScales[i]);
        Bodys[i]->SetLocalEulerAngles(bodyTurns[i]);
    }
    for (std::size_t i = 0; i < legScales.size() && kBodyCards + i < allCards.size(); ++i)
        allCards[kBodyCards + i]->SetLocalScale(legScales[i]);
    // Shown last, once faces and body are in place.
    GetNode().SetActive(true);
}

void SpiderCardAni::Hide() {
    GetNode().SetActive(false);
    for (engine::Node* card : allCards) {
        card->SetLocalPosition({});
        card->SetLocalScale({0, 0, 0});
    }
    // Show does not set the anchor, so a walk's offset has to be cleared here for the next showing
    // to start at the origin.
    if (spdier) spdier->SetLocalPosition({});
}

}  // namespace tripeaks
