/*
 * Keeps bundles in one map by name and fills it on demand. Load and TrySpriteByRef both ask Find
 * first and insert only after a successful load, so a failure leaves no entry and the next call
 * tries again. SpriteByRef adds only the logging.
 */
#include "engine/content/BundleLibrary.h"

#include "engine/core/Log.h"

namespace engine {

Bundle* BundleLibrary::Load(std::string_view name) {
    if (Bundle* loaded = Find(name)) return loaded;
    std::unique_ptr<Bundle> bundle = Bundle::Load(assets_, name);
    if (!bundle) return nullptr;
    Bundle* raw = bundle.get();
    // The map takes ownership here, so the raw pointer is taken before the move. It is good until
    // Unload erases the entry.
    bundles_.emplace(std::string(name), std::move(bundle));
    return raw;
}

Bundle* BundleLibrary::Find(std::string_view name) const {
    auto found = bundles_.find(name);
    return found == bundles_.end() ? nullptr : found->second.get();
}

void BundleLibrary::Unload(std::string_view name) {
    auto found = bundles_.find(name);
    if (found == bundles_.end()) return;
    found->second->Unload();
    bundles_.erase(found);
}

std::shared_ptr<Sprite> BundleLibrary::SpriteByRef(std::string_view reference) {
    std::string error;
    std::shared_ptr<Sprite> sprite = TrySpriteByRef(reference, error);
    if (!sprite) Log::Error(error);
    return sprite;
}

std::shared_ptr<Sprite> BundleLibrary::TrySpriteByRef(std::string_view reference, std::string& error) {
    std::size_t first = reference.find('/');
    std::size_t second = first == std::string_view::npos ? first : reference.find('/', first + 1);
    // Exactly two slashes around three non-empty parts: "ui/icons/star" has them at 2 and 8 and
    // splits into "ui", "icons" and "star", while "ui//star", "ui/icons/" and "a/b/c/d" are
    // refused.
    if (second == std::string_view::npos || first == 0 || second == first + 1 || second + 1 >= reference.size() ||
        reference.find('/', second + 1) != std::string_view::npos) {
        error = "Not a picture reference (bundle/sheet/frame): \"" + std::string(reference) + "\"";
        return nullptr;
    }
    std::string_view name = reference.substr(0, first);
    Bundle* bundle = Find(name);
    if (!bundle) {
        std::unique_ptr<Bundle> loaded = Bundle::TryLoad(assets_, name, error);
        if (!loaded) return nullptr;
        bundle = loaded.get();
        bundles_.emplace(std::string(name), std::move(loaded));
    }
    return bundle->TrySprite(reference.substr(first + 1, second - first - 1), reference.substr(second + 1), error);
}

}  // namespace engine
