#pragma once
// One sprite sheet of a bundle read and decoded on a worker thread, so a large atlas
// (a card-face set: about 115 ms to decode at full size) never stalls a frame. Start
// it on the main thread, ask Ready() each frame, then Finish() on the main thread
// makes the sheet. The worker touches only its own bytes and surface: no logging, no
// engine state. Destroying a decode that is still running waits for the worker and
// frees what it made.

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetFiles.h"
#include "engine/content/SpriteSheet.h"

namespace engine {

class Bundle;

class SheetDecode {
public:
    // Starts decoding sheet `sheet` of `bundle` (which must be loaded). Null, with
    // `error` set, when the bundle has no such sheet or its frame list is bad.
    static std::unique_ptr<SheetDecode> Start(const Bundle& bundle, std::string_view sheet, std::string& error);
    ~SheetDecode();
    SheetDecode(const SheetDecode&) = delete;
    SheetDecode& operator=(const SheetDecode&) = delete;

    // The worker is done (Finish will not wait).
    bool Ready() const;
    // The decoded sheet (waits for the worker if it is not Ready); null with `error`
    // set when the atlas could not be read or decoded. Call once.
    std::shared_ptr<SpriteSheet> Finish(std::string& error);

private:
    struct Decoded {
        SDL_Surface* atlas = nullptr;
        std::string error;
    };
    SheetDecode() = default;

    std::string name_;
    float scale_ = 1;
    std::map<std::string, SheetFrame, std::less<>> frames_;
    std::future<Decoded> work_;
};

}  // namespace engine
