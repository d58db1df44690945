/*
 * Loads a bundle's manifest, then serves sheets, sprites, templates and files that the manifest
 * lists. A bundle exists only after TryLoad has accepted its manifest. Sheets, parsed templates
 * and frame lists are cached on first success; a failed load is not cached, so the next request
 * tries again. The Try methods hand their reason to the caller, and the matching Load methods log
 * it. Unload empties the caches and makes later loads fail.
 */
#include "engine/content/Bundle.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// assets_ is a copy, so the bundle does not depend on how long the caller's object lives.
Bundle::Bundle(const AssetFiles& assets, std::string name, BundleManifest manifest)
    : assets_(assets), name_(std::move(name)), manifest_(std::move(manifest)) {}

std::unique_ptr<Bundle> Bundle::Load(const AssetFiles& assets, std::string_view name) {
    std::string error;
    std::unique_ptr<Bundle> bundle = TryLoad(assets, name, error);
    if (!bundle) Log::Error(error);
    return bundle;
}

std::unique_ptr<Bundle> Bundle::TryLoad(const AssetFiles& assets, std::string_view name, std::string& error) {
    std::string shown(name);
    // IsSafeName accepts "a/b", so the slash is refused separately to keep a bundle directly under
    // Bundle/.
    if (name.find('/') != std::string_view::npos || !AssetFiles::IsSafeName(name)) {
        error = "Bundle name is not a folder name: \"" + shown + "\"";
        return nullptr;
    }
    FileResult file = assets.Read("Bundle/" + shown + "/manifest.json");
    if (!file.Ok()) {
        error = file.status == FileStatus::Missing ? "Bundle not found: " + shown
                                                   : "Bundle " + shown + ": the manifest cannot be read";
        return nullptr;
    }
    std::optional<BundleManifest> manifest = BundleManifest::Parse(file.bytes, error);
    if (!manifest) {
        error = "Bundle " + shown + ": " + error;
        return nullptr;
    }
    // The manifest must carry its folder's name: a folder "a" whose manifest says "b" is refused.
    if (manifest->bundle != shown) {
        error = "Bundle " + shown + ": the manifest belongs to bundle " + manifest->bundle;
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Bundle>(new Bundle(assets, shown, std::move(*manifest)));
}

bool Bundle::CheckLoaded(std::string_view what) const {
    if (loaded_) return true;
    Log::Error("Bundle " + name_ + " is unloaded: cannot load " + std::string(what));
    return false;
}

// Reads only the frame list, so looking up a name costs no picture decoding. The result points
// into frameLists_; later insertions leave it valid, but Unload does not. An unreadable or
// malformed list gives null without a log line, and callers treat that sheet as having no match.
const std::map<std::string, SheetFrame, std::less<>>* Bundle::FrameList(const BundleManifest::Sheet& sheet) const {
    auto cached = frameLists_.find(sheet.name);
    if (cached != frameLists_.end()) return &cached->second;
    FileResult file = assets_.Read(FilePath(sheet.frames));
    if (!file.Ok()) return nullptr;
    std::string image, error;
    int width = 0, height = 0;
    auto frames = SpriteSheet::ParseFrames(file.bytes, image, width, height, error);
    if (!frames) return nullptr;
    return &frameLists_.emplace(sheet.name, std::move(*frames)).first->second;
}

// The manifest's own names are tried first, because searching the frames may read a file for each
// sheet.
bool Bundle::HasAsset(std::string_view name) const {
    if (manifest_.FindSheet(name) || manifest_.FindTemplate(name)) return true;
    if (std::find(manifest_.files.begin(), manifest_.files.end(), name) != manifest_.files.end()) return true;
    for (const auto& font : manifest_.fonts)
        if (font.file == name) return true;
    for (const auto& sheet : manifest_.sheets) {
        if (const auto* frames = FrameList(sheet); frames && frames->count(name)) return true;
    }
    return false;
}

std::shared_ptr<SpriteSheet> Bundle::LoadSheet(std::string_view sheetName) {
    std::string error;
    std::shared_ptr<SpriteSheet> sheet = TrySheet(sheetName, error);
    if (!sheet) Log::Error(error);
    return sheet;
}

// On failure the result is null and error holds the reason; on success error is left as it was.
// Callers asking for the same sheet share one object until Unload.
std::shared_ptr<SpriteSheet> Bundle::TrySheet(std::string_view sheetName, std::string& error) {
    if (!loaded_) {
        error = "Bundle " + name_ + " is unloaded: cannot load sheet " + std::string(sheetName);
        return nullptr;
    }
    auto cached = sheets_.find(sheetName);
    if (cached != sheets_.end()) return cached->second;
    const BundleManifest::Sheet* sheet = manifest_.FindSheet(sheetName);
    if (!sheet) {
        error = "Bundle " + name_ + " has no sheet " + std::string(sheetName);
        return nullptr;
    }
    FileResult frames = assets_.Read(FilePath(sheet->frames));
    // The picture is not read when the frame list failed. The empty result standing in for it is
    // never reported, as the message below then takes the frame list's error.
    FileResult image = frames.Ok() ? assets_.Read(FilePath(sheet->image)) : FileResult{};
    if (!frames.Ok() || !image.Ok()) {
        error = "Bundle " + name_ + ", sheet " + sheet->name + ": " + (frames.Ok() ? image.error : frames.error);
        return nullptr;
    }
    std::string why;
    std::shared_ptr<SpriteSheet> loaded = SpriteSheet::Create(sheet->name, frames.bytes, image.bytes, sheet->scale, why);
    if (!loaded) {
        error = "Bundle " + name_ + ", sheet " + sheet->name + ": " + why;
        return nullptr;
    }
    // The cache holds one share and the caller another, so clearing the cache does not destroy a
    // sheet still in use.
    sheets_.emplace(sheet->name, loaded);
    return loaded;
}

std::shared_ptr<Sprite> Bundle::LoadSprite(std::string_view sheetName, std::string_view frame) {
    std::string error;
    std::shared_ptr<Sprite> sprite = TrySprite(sheetName, frame, error);
    if (!sprite) Log::Error(error);
    return sprite;
}

// A null sheet returns at once, because TrySheet has already filled in error.
std::shared_ptr<Sprite> Bundle::TrySprite(std::string_view sheetName, std::string_view frame, std::string& error) {
    std::shared_ptr<SpriteSheet> sheet = TrySheet(sheetName, error);
    if (!sheet) return nullptr;
    std::shared_ptr<Sprite> sprite = sheet->Frame(frame);
    if (!sprite) error = "Bundle " + name_ + ", sheet " + std::string(sheetName) + " has no frame " + std::string(frame);
    return sprite;
}

std::shared_ptr<Sprite> Bundle::LoadSprite(std::string_view frame) {
    if (!CheckLoaded("picture " + std::string(frame))) return nullptr;
    // Full-size sheets first: a half copy repeats the same frame names.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& sheet : manifest_.sheets) {
            // Pass 0 keeps sheets with an empty fullSheet and pass 1 keeps the others. If a half
            // sheet listed first and a full sheet listed second both hold "bg3", the full one is
            // still chosen.
            if (sheet.fullSheet.empty() != (pass == 0)) continue;
            const auto* frames = FrameList(sheet);
            // The first match decides: if that sheet then fails to load, the result is null and no
            // other sheet is tried.
            if (frames && frames->count(frame)) return LoadSprite(sheet.name, frame);
        }
    }
    Log::Error("Bundle " + name_ + " has no picture " + std::string(frame));
    return nullptr;
}

// Parses a template once and shares it as const, so holders can keep using the same object after
// Unload.
std::shared_ptr<const Template> Bundle::LoadTemplate(std::string_view templateName) {
    if (!CheckLoaded("template " + std::string(templateName))) return nullptr;
    auto cached = templates_.find(templateName);
    if (cached != templates_.end()) return cached->second;
    const BundleManifest::TemplateEntry* entry = manifest_.FindTemplate(templateName);
    if (!entry) {
        Log::Error("Bundle " + name_ + " has no template " + std::string(templateName));
        return nullptr;
    }
    FileResult file = assets_.Read(FilePath(entry->file));
    if (!file.Ok()) {
        Log::Error("Bundle " + name_ + ", template " + entry->name + ": " + file.error);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const Template> parsed = Template::Parse(file.bytes, entry->name, error);
    if (!parsed) {
        Log::Error("Template " + entry->name + " of bundle " + name_ + " is malformed: " + error);
        return nullptr;
    }
    templates_.emplace(entry->name, parsed);
    return parsed;
}

// Only names listed as plain files or fonts are read, so a file merely lying in the folder is
// reported as Missing. Nothing is cached here: each successful call reads the file again.
FileResult Bundle::LoadFile(std::string_view file) const {
    bool listed = std::find(manifest_.files.begin(), manifest_.files.end(), file) != manifest_.files.end();
    for (const auto& font : manifest_.fonts) listed = listed || font.file == file;
    FileResult result;
    if (!loaded_ || !listed) {
        result.status = FileStatus::Missing;
        result.error = loaded_ ? "Bundle " + name_ + " has no file " + std::string(file)
                               : "Bundle " + name_ + " is unloaded: cannot load file " + std::string(file);
        Log::Error(result.error);
        return result;
    }
    result = assets_.Read(FilePath(file));
    if (!result.Ok()) Log::Error("Bundle " + name_ + ": " + result.error);
    return result;
}

// The manifest and name stay available, but no method sets loaded_ back to true; using the
// bundle's contents again takes a new Bundle. Calling this twice is harmless.
void Bundle::Unload() {
    loaded_ = false;
    sheets_.clear();
    templates_.clear();
    frameLists_.clear();
}

}  // namespace engine
