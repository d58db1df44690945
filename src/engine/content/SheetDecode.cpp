/*
 * Loads one sheet in three stages: Start reads and parses the frame list on the calling thread, a
 * std::async task reads and decodes the PNG, and Finish turns the surface into a sheet. The task
 * hands its surface or error back through work_, and a valid work_ means the outcome has not been
 * taken yet.
 */
#include "engine/content/SheetDecode.h"

#include <SDL.h>

#include <chrono>

#include "engine/content/Bundle.h"

namespace engine {

std::unique_ptr<SheetDecode> SheetDecode::Start(const Bundle& bundle, std::string_view sheetName, std::string& error) {
    const BundleManifest::Sheet* sheet = bundle.Manifest().FindSheet(sheetName);
    if (!sheet) {
        error = "Bundle " + bundle.Name() + " has no sheet " + std::string(sheetName);
        return nullptr;
    }
    // The frame list is small: read it here, so a bad one is reported at once.
    FileResult frames = bundle.Assets().Read(bundle.FilePath(sheet->frames));
    if (!frames.Ok()) {
        error = "Bundle " + bundle.Name() + ", sheet " + sheet->name + ": " + frames.error;
        return nullptr;
    }
    std::string imageFile, why;
    int width = 0, height = 0;
    auto parsed = SpriteSheet::ParseFrames(frames.bytes, imageFile, width, height, why);
    if (!parsed) {
        error = "Bundle " + bundle.Name() + ", sheet " + sheet->name + ": " + why;
        return nullptr;
    }
    std::unique_ptr<SheetDecode> decode(new SheetDecode());
    decode->name_ = sheet->name;
    decode->scale_ = sheet->scale;
    decode->frames_ = std::move(*parsed);
    // The async policy matters: a deferred task would make Ready's wait_for report deferred, never
    // ready. The task captures nothing of the decode object, and its result travels only through
    // the future.
    decode->work_ = std::async(std::launch::async,
                               [assets = bundle.Assets(), path = bundle.FilePath(sheet->image), width, height] {
                                   Decoded out;
                                   FileResult image = assets.Read(path);
                                   if (!image.Ok()) {
                                       out.error = image.error;
                                       return out;
                                   }
                                   out.atlas = SpriteSheet::DecodeAtlas(image.bytes, width, height, out.error);
                                   return out;
                               });
    return decode;
}

// Until Finish takes the result, the future holds the only pointer to the surface, so it has to be
// collected here to be freed.
SheetDecode::~SheetDecode() {
    if (!work_.valid()) return;
    Decoded left = work_.get();
    if (left.atlas) SDL_FreeSurface(left.atlas);
}

// A result already taken counts as ready, because Finish then returns at once with an error.
bool SheetDecode::Ready() const {
    return !work_.valid() || work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<SpriteSheet> SheetDecode::Finish(std::string& error) {
    if (!work_.valid()) {
        error = "Sheet " + name_ + " was already taken";
        return nullptr;
    }
    // get() leaves work_ invalid, which turns a second Finish into an error and keeps the
    // destructor from freeing a surface that was passed on.
    Decoded done = work_.get();
    if (!done.atlas) {
        error = "Sheet " + name_ + ": " + done.error;
        return nullptr;
    }
    std::string why;
    std::shared_ptr<SpriteSheet> sheet = SpriteSheet::Assemble(name_, frames_, done.atlas, scale_, why);
    if (!sheet) error = "Sheet " + name_ + ": " + why;
    return sheet;
}

}  // namespace engine
