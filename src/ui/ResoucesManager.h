#pragma once
// The theme resources: every picture of the table's looks. This part holds the cards'
// pictures: the built-in card backs with the face-down shadow (loaded once at start)
// and the card-face sets (loaded one at a time, when chosen). Pictures come from the
// content bundles; a bundle is unloaded a few seconds after its pictures were taken,
// and the pictures stay.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "rules/ICardPictures.h"

namespace engine {
class BundleLibrary;
class Sprite;
}  // namespace engine

namespace tripeaks {

class ResoucesManager : public ICardPictures {
public:
    // Where pictures come from: named bundles of sprite sheets.
    class BundleSource {
    public:
        virtual ~BundleSource() = default;
        // Loads bundle `bundle` (or finds it loaded); false (logged) when it cannot.
        virtual bool Load(const std::string& bundle) = 0;
        // Frame `frame` of sheet `sheet` of a loaded bundle; null when there is none.
        virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& bundle, const std::string& sheet,
                                                          const std::string& frame) = 0;
        // Unloads the bundle; pictures already taken stay usable.
        virtual void Unload(const std::string& bundle) = 0;
    };
    // The content bundles of the streaming-assets folder.
    class LibrarySource final : public BundleSource {
    public:
        // Over `library` (not owned; must outlive this).
        explicit LibrarySource(engine::BundleLibrary& library) : library(library) {}
        bool Load(const std::string& bundle) override;
        std::shared_ptr<engine::Sprite> GetSprite(const std::string& bundle, const std::string& sheet,
                                                  const std::string& frame) override;
        void Unload(const std::string& bundle) override;

    private:
        engine::BundleLibrary& library;
    };
    // Runs `call` `seconds` later (the delayed-call service); null runs it at once.
    using Later = std::function<void(float seconds, std::function<void()> call)>;

    // A face set: index = card id 0..51, entry 52 = the face-up shadow of the set.
    using CardFrontSet = std::array<std::shared_ptr<engine::Sprite>, 53>;

    // The store over `bundles` (which must outlive it) with `cardBackCount` built-in
    // backs. Becomes Instance until destroyed.
    ResoucesManager(BundleSource& bundles, Later later, int cardBackCount);
    ~ResoucesManager() override;
    ResoucesManager(const ResoucesManager&) = delete;
    ResoucesManager& operator=(const ResoucesManager&) = delete;

    // The scene's resource store; null before creation and after destruction.
    static ResoucesManager* Instance;

    // Loads the built-in backs "cardback0".. and the face-down shadow from bundle
    // "cardback", which stays loaded until UnloadCardBackBundle.
    void LoadCardBack();
    // Unloads the card-back bundle one second from now (once the theme panel exists).
    void UnloadCardBackBundle();
    // Loads face set `index` from bundle "cardfront<index>" unless it is loaded; the
    // bundle is unloaded three seconds later.
    void LoadCardFront(int index);
    bool IsCardFrontLoaded(int index) const { return cardFronts.count(index) != 0; }

    // The face of card `id` in set `mode` (a set not yet loaded is loaded first).
    // Null (logged) for an id outside 0..51 or a set that cannot be loaded.
    std::shared_ptr<engine::Sprite> GetCardFront(int id, int mode) override;
    // Entry 52 of set `mode`: the face-up shadow.
    std::shared_ptr<engine::Sprite> GetCardShadow(int mode) override;
    // Back `mode`; an index outside the list is logged and back 0 shown.
    std::shared_ptr<engine::Sprite> GetCardBack(int mode) override;
    std::shared_ptr<engine::Sprite> GetCardBackShadow() override { return cardBackShadow; }
    int CardBackCount() const { return static_cast<int>(cardBack.size()); }

    // The shadow drawn under face-down cards.
    std::shared_ptr<engine::Sprite> cardBackShadow;

private:
    const CardFrontSet* FrontSet(int mode);
    std::shared_ptr<engine::Sprite> Take(const std::string& bundle, const std::string& sheet, const std::string& frame);
    // Unloads `bundle` after `seconds` through `later` (at once without it). A call
    // that falls due after this store is gone does nothing.
    void UnloadLater(float seconds, std::string bundle);

    BundleSource& bundles;
    Later later;
    int builtInBackCount;
    bool cardBackBundleLoaded = false;
    std::map<int, CardFrontSet> cardFronts;
    std::set<int> failedFronts;  // sets whose bundle could not be read
    std::vector<std::shared_ptr<engine::Sprite>> cardBack;
    // Delayed unloads hold a weak copy, so they can tell whether this store still lives.
    std::shared_ptr<ResoucesManager*> self = std::make_shared<ResoucesManager*>(this);
};

}  // namespace tripeaks
