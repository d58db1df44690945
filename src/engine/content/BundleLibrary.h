#pragma once
// The loaded bundles by name: a bundle is loaded on first use and kept until unloaded.
// Templates refer to pictures of any bundle as "bundle/sheet/frame"; the library
// resolves those references, loading the bundle when needed.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetFiles.h"
#include "engine/content/Bundle.h"

namespace engine {

class BundleLibrary {
public:
    explicit BundleLibrary(AssetFiles assets) : assets_(std::move(assets)) {}
    // Its bundles keep a reference to its files: a moved library would leave them
    // pointing at the old one.
    BundleLibrary(const BundleLibrary&) = delete;
    BundleLibrary& operator=(const BundleLibrary&) = delete;

    const AssetFiles& Files() const { return assets_; }
    // The bundle, loaded now if it is not; null (and an error line) when it cannot be.
    Bundle* Load(std::string_view name);
    // The bundle if it is loaded, else null.
    Bundle* Find(std::string_view name) const;
    // Unloads the bundle (what was taken from it stays valid) and forgets it, so the
    // next Load reads it again. Unknown names are ignored.
    void Unload(std::string_view name);
    std::size_t LoadedCount() const { return bundles_.size(); }

    // A picture by its reference "bundle/sheet/frame"; null (and an error line) when
    // the reference is malformed or names nothing.
    std::shared_ptr<Sprite> SpriteByRef(std::string_view reference);
    // The same without the error line: `error` receives it instead.
    std::shared_ptr<Sprite> TrySpriteByRef(std::string_view reference, std::string& error);

private:
    AssetFiles assets_;
    std::map<std::string, std::unique_ptr<Bundle>, std::less<>> bundles_;
};

}  // namespace engine
