#pragma once
// A content bundle: a folder of <assets>/Bundle/ with a manifest naming its sprite
// sheets, templates, fonts and plain files. Pictures and templates are read on first
// request and cached; Unload drops the bundle's caches, while every sprite, sheet or
// template already handed out stays valid with its holder (they share ownership), so
// a panel made from a template keeps its pictures after its bundle is unloaded.
//
// Bad input never crashes: a missing bundle or asset, or a malformed manifest, frame
// list, picture or template, writes one error line and gives a null result.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetFiles.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/SpriteSheet.h"
#include "engine/content/Template.h"

namespace engine {

class Bundle {
public:
    // Reads the bundle's manifest now; null (and an error line) when the bundle is
    // missing, its name is not a plain folder name, or its manifest is malformed.
    static std::unique_ptr<Bundle> Load(const AssetFiles& assets, std::string_view name);
    // The same without the error line: `error` receives it instead.
    static std::unique_ptr<Bundle> TryLoad(const AssetFiles& assets, std::string_view name, std::string& error);

    const std::string& Name() const { return name_; }
    const BundleManifest& Manifest() const { return manifest_; }
    bool IsLoaded() const { return loaded_; }

    // True when the bundle holds an asset of that name: a sheet, a frame of one of its
    // sheets, a template, a font or a plain file.
    bool HasAsset(std::string_view name) const;
    // The sheet of that name, decoded on first request.
    std::shared_ptr<SpriteSheet> LoadSheet(std::string_view sheet);
    // One frame of a sheet.
    std::shared_ptr<Sprite> LoadSprite(std::string_view sheet, std::string_view frame);
    // LoadSheet and LoadSprite without the error line: `error` receives it instead.
    std::shared_ptr<SpriteSheet> TrySheet(std::string_view sheet, std::string& error);
    std::shared_ptr<Sprite> TrySprite(std::string_view sheet, std::string_view frame, std::string& error);
    // A frame looked up in every sheet (full-size sheets first), for pictures that are
    // known by their own name ("bg3", "bg3L").
    std::shared_ptr<Sprite> LoadSprite(std::string_view frame);
    // The template of that name, parsed on first request.
    std::shared_ptr<const Template> LoadTemplate(std::string_view name);
    // The bytes of a font or plain file listed in the manifest.
    FileResult LoadFile(std::string_view file) const;

    // The streaming-assets folder and the path of one of the bundle's files in it
    // (for readers that work apart from the bundle, such as SheetDecode).
    const AssetFiles& Assets() const { return assets_; }
    std::string FilePath(std::string_view file) const { return "Bundle/" + name_ + "/" + std::string(file); }

    // Drops the caches; what was handed out stays usable. Later loads from an
    // unloaded bundle fail with an error line.
    void Unload();

private:
    Bundle(const AssetFiles& assets, std::string name, BundleManifest manifest);
    bool CheckLoaded(std::string_view what) const;
    // The frame names of a sheet without decoding its atlas (cached).
    const std::map<std::string, SheetFrame, std::less<>>* FrameList(const BundleManifest::Sheet& sheet) const;

    AssetFiles assets_;
    std::string name_;
    BundleManifest manifest_;
    bool loaded_ = true;
    std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
    mutable std::map<std::string, std::map<std::string, SheetFrame, std::less<>>, std::less<>> frameLists_;
};

}  // namespace engine
