#include "rules/HintCardPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "rules/HintCard.h"

namespace tripeaks {

HintCardPool::HintCardPool() = default;
HintCardPool::~HintCardPool() = default;

void HintCardPool::Setup(engine::Node* front, ICardPictures* pictures, const DataManager* data,
                         std::shared_ptr<engine::Sprite> glow) {
    this->front = front;
    this->pictures = pictures;
    this->data = data;
    this->glow = std::move(glow);
}

HintCard& HintCardPool::GetHintCard() {
    HintCard* card = nullptr;
    // Hint cards destroyed with their parent are simply forgotten.
    while (!card && !idelPool.empty()) {
        card = idelPool.back().Get();
        idelPool.pop_back();
    }
    if (!card) {
        engine::Node* parent = front.Get();
        if (!parent) engine::Log::Error("The hint cards have no parent");
        engine::Node* node = parent ? parent->AddChild("HintCard") : nullptr;
        // Without a parent the copy lives on a node of its own, so a hint never fails
        // outright; it is simply not drawn.
        if (!node) {
            orphans.push_back(std::make_unique<engine::Node>("HintCard"));
            node = orphans.back().get();
        }
        card = node->AddComponent<HintCard>();
        card->Setup(*this, pictures, data, glow);
    }
    runPool.emplace_back(card);
    return *card;
}

void HintCardPool::Recycle() {
    while (!runPool.empty()) {
        HintCard* card = runPool.back().Get();
        runPool.pop_back();
        if (card) card->RecycleSelf();
    }
}

void HintCardPool::AddIdle(HintCard& card) { idelPool.emplace_back(&card); }

std::vector<HintCard*> HintCardPool::Running() const {
    std::vector<HintCard*> out;
    for (const auto& ref : runPool)
        if (HintCard* card = ref.Get()) out.push_back(card);
    return out;
}

}  // namespace tripeaks
