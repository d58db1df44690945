/*
 * Builds a copy of a card from two child images, the picture and the glow over it, and keeps it
 * hidden while idle. Awake creates the images that the other methods use, so it has to run before
 * Setup. After that Clone dresses and shows the copy, Blink lights it, and RecycleSelf resets it
 * before it joins the idle stack again.
 */
#include "rules/HintCard.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "rules/Card.h"
#include "rules/HintCardPool.h"
#include "rules/ICardPictures.h"

namespace tripeaks {

namespace {
// The glow rings the card: 160 x 240 art units around the 140 x 220 card.
constexpr float kGlowWidth = 160.0f;
constexpr float kGlowHeight = 240.0f;
constexpr float kBlinkTime = 0.5f;
// A yoyo loop is one pass up or down, so 6 x 0.5 s gives 3 s. The even count ends with the glow
// transparent; an odd one would end lit.
constexpr int kBlinkLoops = 6;
}  // namespace

void HintCard::Awake() {
    engine::Node& node = GetNode();
    node.SetSize({kWidth, kHeight});
    engine::Node* imageNode = node.AddChild("cardImage");
    imageNode->SetSize({kWidth, kHeight});
    cardImage = imageNode->AddComponent<engine::Image>();
    cardImage->SetRaycastTarget(false);
    engine::Node* lightNode = node.AddChild("lightImage");
    lightNode->SetSize({kGlowWidth, kGlowHeight});
    lightImage = lightNode->AddComponent<engine::Image>();
    lightImage->SetRaycastTarget(false);
    node.SetActive(false);
}

void HintCard::Setup(HintCardPool& pool, ICardPictures* pictures, const DataManager* data,
                     std::shared_ptr<engine::Sprite> glow) {
    this->pool = &pool;
    this->pictures = pictures;
    this->data = data;
    lightImage->SetSprite(std::move(glow));
}

void HintCard::Clone(const Card& c, bool back) {
    if (pictures) {
        if (back) {
            cardImage->SetSprite(pictures->GetCardBack(data ? data->SettingCardBack() : 0));
        } else {
            cardImage->SetSprite(pictures->GetCardFront(c.GetId(), data ? data->SettingCardFront() : 0));
        }
    }
    engine::Node& node = GetNode();
    const engine::Node& card = c.GetNode();
    node.SetLocalPosition(card.LocalPosition());
    node.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // A card 70 wide gives 70 / 140 = 0.5. Width alone sets the scale, so the copy keeps its own
    // proportions.
    const float s = card.Rect().size.x / kWidth;
    node.SetLocalScale({s, s, s});
    node.SetActive(true);
}

void HintCard::Blink(std::function<void()> callback, bool Awlays) {
    lightImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto glow = engine::Tween::Fade(*lightImage, 1.0f, kBlinkTime)
                    .SetLoops(Awlays ? -1 : kBlinkLoops, engine::LoopType::Yoyo)
                    .SetTag("Hint")
                    .SetTarget(*this);
    // An endless blink never completes, so its callback is dropped.
    if (callback && !Awlays) glow.OnComplete(std::move(callback));
}

void HintCard::RecycleSelf() {
    engine::Node& node = GetNode();
    node.SetActive(false);
    lightImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (pool) {
        // When the common parent is gone the copy stays where it is, but it still becomes idle.
        if (engine::Node* front = pool->Front(); front && node.Parent() != front) node.SetParent(front);
        pool->AddIdle(*this);
    }
}

}  // namespace tripeaks
