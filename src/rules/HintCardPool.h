#pragma once
// The hint cards of the table: the idle ones (idelPool) and those a hint display is
// using (runPool), both kept as stacks. Hint cards are made on first need under the
// cards' common parent and never destroyed by the pool; the scene's tree owns them.

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tripeaks {

class DataManager;
class HintCard;
class ICardPictures;

class HintCardPool {
public:
    HintCardPool();
    ~HintCardPool();
    HintCardPool(const HintCardPool&) = delete;
    HintCardPool& operator=(const HintCardPool&) = delete;

    // Hint cards go under `front`; their pictures come from `pictures` and the face and
    // back sets chosen in `data` (either may be null), the glow is `glow`. Set before
    // the first GetHintCard; none is owned.
    void Setup(engine::Node* front, ICardPictures* pictures, const DataManager* data,
               std::shared_ptr<engine::Sprite> glow);

    // An idle hint card, or a new one when none is idle; it is now in use.
    HintCard& GetHintCard();
    // Returns every hint card in use to the idle ones (each hidden and reset).
    void Recycle();

    // Called by a hint card that has been reset.
    void AddIdle(HintCard& card);
    // The cards' common parent (null once it is gone).
    engine::Node* Front() const { return front.Get(); }

    int IdleCount() const { return static_cast<int>(idelPool.size()); }
    int RunCount() const { return static_cast<int>(runPool.size()); }
    // The hint cards in use, oldest first.
    std::vector<HintCard*> Running() const;

private:
    engine::WeakRef<engine::Node> front;
    ICardPictures* pictures = nullptr;
    const DataManager* data = nullptr;
    std::shared_ptr<engine::Sprite> glow;
    std::vector<engine::WeakRef<HintCard>> idelPool;
    std::vector<engine::WeakRef<HintCard>> runPool;
    // Hint cards made while there was no parent to put them under.
    std::vector<std::unique_ptr<engine::Node>> orphans;
};

}  // namespace tripeaks
