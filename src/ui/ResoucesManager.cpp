#include "ui/ResoucesManager.h"

#include <string>

#include "engine/content/BundleLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace tripeaks {

ResoucesManager* ResoucesManager::Instance = nullptr;

namespace {
constexpr const char* kCardBackBundle = "cardback";
constexpr float kFrontUnloadDelay = 3.0f;
constexpr float kBackUnloadDelay = 1.0f;
}  // namespace

bool ResoucesManager::LibrarySource::Load(const std::string& bundle) { return library.Load(bundle) != nullptr; }

std::shared_ptr<engine::Sprite> ResoucesManager::LibrarySource::GetSprite(const std::string& bundle,
                                                                          const std::string& sheet,
                                                                          const std::string& frame) {
    engine::Bundle* loaded = library.Find(bundle);
    if (loaded == nullptr) return nullptr;
    std::string error;
    // A missing frame is reported by the store with the picture's name.
    return loaded->TrySprite(sheet, frame, error);
}

void ResoucesManager::LibrarySource::Unload(const std::string& bundle) { library.Unload(bundle); }

ResoucesManager::ResoucesManager(BundleSource& bundles, Later later, int cardBackCount)
    : bundles(bundles), later(std::move(later)), builtInBackCount(cardBackCount > 0 ? cardBackCount : 1) {
    Instance = this;
}

ResoucesManager::~ResoucesManager() {
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<engine::Sprite> ResoucesManager::Take(const std::string& bundle, const std::string& sheet,
                                                      const std::string& frame) {
    std::shared_ptr<engine::Sprite> sprite = bundles.GetSprite(bundle, sheet, frame);
    if (!sprite) engine::Log::Error("Missing picture " + frame + " in " + bundle);
    return sprite;
}

void ResoucesManager::LoadCardBack() {
    if (!bundles.Load(kCardBackBundle)) return;
    cardBackBundleLoaded = true;
    cardBack.clear();
    for (int k = 0; k < builtInBackCount; ++k)
        cardBack.push_back(Take(kCardBackBundle, kCardBackBundle, "cardback" + std::to_string(k)));
    cardBackShadow = Take(kCardBackBundle, kCardBackBundle, "shadow");
}

void ResoucesManager::UnloadCardBackBundle() {
    if (!cardBackBundleLoaded) return;
    cardBackBundleLoaded = false;
    UnloadLater(kBackUnloadDelay, kCardBackBundle);
}

void ResoucesManager::UnloadLater(float seconds, std::string bundle) {
    auto unload = [weak = std::weak_ptr<ResoucesManager*>(self), bundle = std::move(bundle)] {
        std::shared_ptr<ResoucesManager*> alive = weak.lock();
        if (!alive) return;
        ResoucesManager& store = **alive;
        // The backs were loaded again meanwhile: their bundle stays.
        if (bundle == kCardBackBundle && store.cardBackBundleLoaded) return;
        store.bundles.Unload(bundle);
    };
    if (later) {
        later(seconds, std::move(unload));
    } else {
        unload();
    }
}

void ResoucesManager::LoadCardFront(int index) {
    if (IsCardFrontLoaded(index)) return;
    const std::string bundle = "cardfront" + std::to_string(index);
    const std::string sheet = "card" + std::to_string(index);
    if (!bundles.Load(bundle)) {
        failedFronts.insert(index);
        return;
    }
    failedFronts.erase(index);
    CardFrontSet& set = cardFronts[index];
    for (int k = 0; k < 53; ++k)
        set[static_cast<std::size_t>(k)] = Take(bundle, sheet, std::to_string(index) + "_" + std::to_string(k));
    UnloadLater(kFrontUnloadDelay, bundle);
}

const ResoucesManager::CardFrontSet* ResoucesManager::FrontSet(int mode) {
    // Asking for a set nobody loaded would show blank cards; load it now instead
    // (once: a set whose bundle failed is not retried on every card).
    if (!IsCardFrontLoaded(mode) && failedFronts.count(mode) == 0) LoadCardFront(mode);
    auto it = cardFronts.find(mode);
    if (it == cardFronts.end()) return nullptr;
    return &it->second;
}

std::shared_ptr<engine::Sprite> ResoucesManager::GetCardFront(int id, int mode) {
    if (id < 0 || id > 51) {
        engine::Log::Error("The card id is out of range: " + std::to_string(id));
        return nullptr;
    }
    const CardFrontSet* set = FrontSet(mode);
    return set ? (*set)[static_cast<std::size_t>(id)] : nullptr;
}

std::shared_ptr<engine::Sprite> ResoucesManager::GetCardShadow(int mode) {
    const CardFrontSet* set = FrontSet(mode);
    return set ? (*set)[52] : nullptr;
}

std::shared_ptr<engine::Sprite> ResoucesManager::GetCardBack(int mode) {
    if (cardBack.empty()) {
        engine::Log::Error("The card backs are not loaded");
        return nullptr;
    }
    if (mode < 0 || mode >= CardBackCount()) {
        engine::Log::Error("The card back is out of range: " + std::to_string(mode));
        return cardBack[0];
    }
    return cardBack[static_cast<std::size_t>(mode)];
}

}  // namespace tripeaks
