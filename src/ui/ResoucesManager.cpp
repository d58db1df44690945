/*
 * Keeps the table's pictures ready to draw: a getter answers with a shared sprite, and backgrounds
 * and card faces are loaded on demand when it finds none. Pictures are taken as sprites from a
 * loaded bundle, and the bundle's unload is then scheduled through UnloadLater, so a bundle must
 * be loaded before a sprite or sheet is asked of it. Faces can also take a slower path:
 * RequestCardFront starts a decode, Update notices that it is ready, and FinishFront installs the
 * set and runs the waiting callbacks. Sets of failed and reported indices keep getters that run
 * for many cards from repeating loads or log lines.
 */
#include "ui/ResoucesManager.h"

#include <string>

#include "engine/content/BundleLibrary.h"
#include "engine/content/SheetDecode.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "ui/OwnPictures.h"

namespace tripeaks {

// Set by the constructor and cleared by the destructor, so code that reaches the store through it
// must expect null outside that span.
ResoucesManager* ResoucesManager::Instance = nullptr;

namespace {
// Serves as bundle name, sheet name and, in UnloadLater, as the mark of the one bundle whose
// delayed unload can be called off.
constexpr const char* kCardBackBundle = "cardback";
constexpr float kFrontUnloadDelay = 3.0f;
constexpr float kBackUnloadDelay = 1.0f;
constexpr float kBackgroundUnloadDelay = 1.0f;

// A sheet "decoded" at once, through the source's GetSprite.
class ImmediateSheet final : public ResoucesManager::PendingSheet {
public:
    ImmediateSheet(ResoucesManager::BundleSource& source, std::string bundle, std::string sheet)
        : source(source), bundle(std::move(bundle)), sheet(std::move(sheet)) {}
    // Being ready from the start does not make a request finish inside StartFront: the set is
    // still installed by a later Update, so callers see the same order of events as with a
    // threaded decode.
    bool Ready() const override { return true; }
    std::shared_ptr<engine::Sprite> Get(const std::string& frame) override { return source.GetSprite(bundle, sheet, frame); }

private:
    // Held by reference, so the source has to outlive the sheet.
    ResoucesManager::BundleSource& source;
    std::string bundle, sheet;
};

// A sheet of the content bundles read and decoded on a worker thread.
class DecodedSheet final : public ResoucesManager::PendingSheet {
public:
    explicit DecodedSheet(std::unique_ptr<engine::SheetDecode> decode) : decode(std::move(decode)) {}
    // The pointer is empty once Get has collected the result, and that state counts as ready too.
    bool Ready() const override { return !decode || decode->Ready(); }
    std::shared_ptr<engine::Sprite> Get(const std::string& frame) override {
        // The first Get collects the whole sheet and drops the decode; later calls go straight to
        // the stored sheet. After a failed decode the error is logged this one time and each frame
        // comes back null, so a caller looping over 53 frames does not log the decode error 53
        // times.
        if (decode) {
            std::string error;
            sheet = decode->Finish(error);
            decode.reset();
            if (!sheet) engine::Log::Error(error);
        }
        return sheet ? sheet->Frame(frame) : nullptr;
    }

private:
    std::unique_ptr<engine::SheetDecode> decode;
    std::shared_ptr<engine::SpriteSheet> sheet;
};

}  // namespace

// ---------------------------------------------------------------- bundle sources

std::unique_ptr<ResoucesManager::PendingSheet> ResoucesManager::BundleSource::StartSheet(const std::string& bundle,
                                                                                         const std::string& sheet) {
    // The base version cannot fail here: a missing sheet shows up later as null frames from Get.
    return std::make_unique<ImmediateSheet>(*this, bundle, sheet);
}

bool ResoucesManager::LibrarySource::Load(const std::string& bundle) { return library.Load(bundle) != nullptr; }

std::shared_ptr<engine::Sprite> ResoucesManager::LibrarySource::GetSprite(const std::string& bundle,
                                                                          const std::string& sheet,
                                                                          const std::string& frame) {
    // Looks the bundle up without loading it, so after an unload this gives null until Load is
    // called again.
    engine::Bundle* loaded = library.Find(bundle);
    if (loaded == nullptr) return nullptr;
    std::string error;
    // A missing frame is reported by the store with the picture's name.
    return loaded->TrySprite(sheet, frame, error);
}

bool ResoucesManager::LibrarySource::HasPicture(const std::string& bundle, const std::string& frame) {
    engine::Bundle* loaded = library.Find(bundle);
    return loaded != nullptr && loaded->HasAsset(frame);
}

std::unique_ptr<ResoucesManager::PendingSheet> ResoucesManager::LibrarySource::StartSheet(const std::string& bundle,
                                                                                          const std::string& sheet) {
    // A bundle that is not loaded gives null without a log line here; a decode that cannot start
    // is logged below.
    engine::Bundle* loaded = library.Find(bundle);
    if (loaded == nullptr) return nullptr;
    std::string error;
    std::unique_ptr<engine::SheetDecode> decode = engine::SheetDecode::Start(*loaded, sheet, error);
    if (!decode) {
        engine::Log::Error(error);
        return nullptr;
    }
    return std::make_unique<DecodedSheet>(std::move(decode));
}

void ResoucesManager::LibrarySource::Unload(const std::string& bundle) { library.Unload(bundle); }

// ---------------------------------------------------------------- the store

ResoucesManager::ResoucesManager(BundleSource& bundles, Later later, Counts counts)
    : bundles(bundles), later(std::move(later)), counts(counts) {
    // Counts below 1 are raised to 1 because index 0 is the fallback for backgrounds, backs and
    // face sets alike; with zero backgrounds, GetBGSprite would index an empty vector.
    if (this->counts.backgrounds < 1) this->counts.backgrounds = 1;
    if (this->counts.cardBacks < 1) this->counts.cardBacks = 1;
    if (this->counts.faceSets < 1) this->counts.faceSets = 1;
    // Creates the built-in entries unloaded, which fixes their indices and leaves the next free
    // place to the player's own background. With 4 built-in ones, indices 0 to 3 exist now and the
    // own one becomes 4.
    bgSprites.resize(static_cast<std::size_t>(this->counts.backgrounds));
    Instance = this;
}

ResoucesManager::~ResoucesManager() {
    // A store created later may have taken over Instance; destroying the older one must not clear
    // it.
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<engine::Sprite> ResoucesManager::Take(const std::string& bundle, const std::string& sheet,
                                                      const std::string& frame) {
    // A null result is logged and passed on, so callers that store it keep an empty place and the
    // indices after it do not shift.
    std::shared_ptr<engine::Sprite> sprite = bundles.GetSprite(bundle, sheet, frame);
    if (!sprite) engine::Log::Error("Missing picture " + frame + " in " + bundle);
    return sprite;
}

void ResoucesManager::UnloadLater(float seconds, std::string bundle) {
    // The call may run after the store is destroyed, so it holds no plain pointer to it. The weak
    // pointer expires with `self`, a member of the store, and the bundle name is captured by
    // value.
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
        // Without a delay service the bundle goes before this returns, so callers must take their
        // pictures first.
        unload();
    }
}

std::size_t ResoucesManager::OwnSlot(int id, int builtIn, const char* what) {
    // The own picture has one place, right after the built-in ones: a caller's index
    // of a built-in entry would overwrite a picture the player may have bought.
    if (id < builtIn) engine::Log::Error(std::string("The own ") + what + " cannot take built-in entry " + std::to_string(id));
    // The caller's id has no say in the result: with 4 built-in entries, ids 2, 4 and the largest
    // int all give slot 4, and id 2 is also logged.
    return static_cast<std::size_t>(builtIn);
}

// ---------------------------------------------------------------- backgrounds

bool ResoucesManager::LoadBackground(int index) {
    // Expects a built-in index. The own entry is stored with `load` already true, so GetBGSprite
    // does not come here for it.
    const std::string name = "bg" + std::to_string(index);
    // Nothing removes an index from this set, so a background that failed once is not tried again
    // while the store lives.
    if (failedBackgrounds.count(index)) return false;
    if (!bundles.Load(name)) {
        failedBackgrounds.insert(index);
        return false;
    }
    BackgroundSprites entry;
    entry.Portrait = Take(name, name, name);
    const std::string landscape = name + "L";
    // The landscape picture is optional, so its presence is checked first; calling Take straight
    // away would log an error for each background without one.
    entry.Landscape = bundles.HasPicture(name, landscape) ? Take(name, landscape, landscape) : nullptr;
    if (!entry.Landscape) entry.Landscape = entry.Portrait;
    // The portrait decides: a bundle with just a landscape picture counts as failed.
    entry.load = entry.Portrait != nullptr;
    // Scheduled before the result is checked, so a bundle without a portrait is released as well.
    UnloadLater(kBackgroundUnloadDelay, name);
    if (!entry.load) {
        failedBackgrounds.insert(index);
        return false;
    }
    bgSprites[static_cast<std::size_t>(index)] = std::move(entry);
    return true;
}

std::shared_ptr<engine::Sprite> ResoucesManager::GetBGSprite(int index) {
    // The bound is the current list size, so the player's own entry is in range as soon as it has
    // been added.
    if (index < 0 || index >= BgSpritesCount()) {
        if (reportedBackgrounds.insert(index).second)
            engine::Log::Error("The background is out of range: " + std::to_string(index));
        index = 0;
    }
    BackgroundSprites& entry = bgSprites[static_cast<std::size_t>(index)];
    // Excluding index 0 ends the recursion: when background 0 itself fails, control falls through
    // and null is returned below.
    if (!entry.load && !LoadBackground(index) && index != 0) {
        engine::Log::Error("Background " + std::to_string(index) + " has no picture; background 0 shown");
        return GetBGSprite(0);
    }
    const BackgroundSprites& shown = bgSprites[static_cast<std::size_t>(index)];
    if (!shown.load) return nullptr;
    // Read on each call, so after a rotation the same index gives the other picture without
    // loading anything.
    const int id = layout ? layout() : 0;
    return id == 2 || id == 3 ? shown.Landscape : shown.Portrait;
}

void ResoucesManager::AddUserBackground(std::shared_ptr<engine::Sprite> userSpirte, int id) {
    // Copied before the move below, since both parameters are to hold the same sprite.
    std::shared_ptr<engine::Sprite> landscape = userSpirte;
    AddUserBackground(std::move(userSpirte), std::move(landscape), id);
}

void ResoucesManager::AddUserBackground(std::shared_ptr<engine::Sprite> userSpirte,
                                        std::shared_ptr<engine::Sprite> userSpirteL, int id) {
    if (!userSpirte) {
        engine::Log::Error("The own background has no picture");
        return;
    }
    // `load` is set at once because the pictures are already here; there is no "bg" bundle to
    // fetch for this entry.
    BackgroundSprites entry{true, userSpirte, userSpirteL ? userSpirteL : userSpirte};
    const std::size_t slot = OwnSlot(id, counts.backgrounds, "background");
    // The list starts at the built-in count, so the first own background is appended and a later
    // one replaces it.
    if (slot < bgSprites.size())
        bgSprites[slot] = std::move(entry);
    else
        bgSprites.push_back(std::move(entry));
}

// ---------------------------------------------------------------- card backs

void ResoucesManager::LoadCardBack() {
    // On failure the backs, shadow and rim from an earlier load stay as they were.
    if (!bundles.Load(kCardBackBundle)) return;
    // Also calls off a delayed unload that is still waiting, since that call checks this flag when
    // it falls due.
    cardBackBundleLoaded = true;
    // A back of the player's own stays behind the built-in ones.
    std::shared_ptr<engine::Sprite> own =
        CardBackCount() > counts.cardBacks ? cardBack[static_cast<std::size_t>(counts.cardBacks)] : nullptr;
    cardBack.clear();
    // Missing backs are stored as null, so back k stays at index k and the own back lands at
    // counts.cardBacks.
    for (int k = 0; k < counts.cardBacks; ++k)
        cardBack.push_back(Take(kCardBackBundle, kCardBackBundle, "cardback" + std::to_string(k)));
    if (own) cardBack.push_back(std::move(own));
    cardBackShadow = Take(kCardBackBundle, kCardBackBundle, "shadow");
    cardBackRim = Take(kCardBackBundle, kCardBackBundle, "cardbackrim");
}

void ResoucesManager::UnloadCardBackBundle() {
    if (!cardBackBundleLoaded) return;
    // Must be cleared before UnloadLater, which skips the card-back bundle while the flag is set
    // and may run at once.
    cardBackBundleLoaded = false;
    UnloadLater(kBackUnloadDelay, kCardBackBundle);
}

void ResoucesManager::AddUserCardBack(std::shared_ptr<engine::Sprite> userSpirte, int id) {
    // The rim comes from LoadCardBack unless it was set from outside, so that call normally
    // precedes this one. The pixels are read from the texture's surface, which therefore has to
    // exist as well.
    if (!cardBackRim || !userSpirte || !userSpirte->GetTexture() || !userSpirte->GetTexture()->Surface()) {
        engine::Log::Error("The own card back cannot be made: no rim or no picture");
        return;
    }
    // Sample the picture's own region: copy it out when it is part of a larger atlas.
    SDL_Surface* whole = userSpirte->GetTexture()->Surface();
    // A picture covering its whole surface, say region (0, 0, 600, 900) on a 600 x 900 surface, is
    // used directly; any offset or smaller size makes a copy, because ComposeCardBack gets a bare
    // surface and knows nothing of regions.
    const engine::Rect region = userSpirte->Region();
    SDL_Surface* part = nullptr;
    if (region.x != 0 || region.y != 0 || static_cast<int>(region.width) != whole->w ||
        static_cast<int>(region.height) != whole->h) {
        part = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(region.width), static_cast<int>(region.height), 32,
                                              SDL_PIXELFORMAT_RGBA32);
        SDL_Rect from{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                      static_cast<int>(region.height)};
        if (part) {
            // With blending on, the blit would mix colours with the empty target, and a
            // half-transparent white pixel would arrive grey. Without it, colour and alpha are
            // copied as they are.
            SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(whole, &from, part, nullptr);
        }
    }
    SDL_Surface* composed = OwnPictures::ComposeCardBack(*cardBackRim, part ? part : whole);
    // The composed card is a separate surface, so the temporary copy can go whether or not
    // composing succeeded.
    if (part) SDL_FreeSurface(part);
    if (!composed) {
        engine::Log::Error("The own card back cannot be made: the rim or the picture cannot be read");
        return;
    }
    std::shared_ptr<engine::Sprite> back = engine::Sprite::FromSurface(composed, USER_CB);
    // The built-in backs may not be loaded yet: keep their places free.
    if (CardBackCount() < counts.cardBacks) cardBack.resize(static_cast<std::size_t>(counts.cardBacks));
    const std::size_t slot = OwnSlot(id, counts.cardBacks, "card back");
    if (slot < cardBack.size())
        cardBack[slot] = std::move(back);
    else
        cardBack.push_back(std::move(back));
}

std::shared_ptr<engine::Sprite> ResoucesManager::GetCardBack(int mode) {
    // Back 0 is the fallback, so without it no back is given out, not even the player's own.
    if (cardBack.empty() || !cardBack[0]) {
        engine::Log::Error("The card backs are not loaded");
        return nullptr;
    }
    // An empty place inside the list is treated like an index outside it.
    if (mode < 0 || mode >= CardBackCount() || !cardBack[static_cast<std::size_t>(mode)]) {
        // Once per index: every face-down card asks on every flip.
        if (reportedBacks.insert(mode).second)
            engine::Log::Error("The card back is out of range: " + std::to_string(mode));
        return cardBack[0];
    }
    return cardBack[static_cast<std::size_t>(mode)];
}

// ---------------------------------------------------------------- card faces

bool ResoucesManager::UseHalfFaces() const {
    const float width = cardWidth ? cardWidth() : 0.0f;
    // Half of 308 is 154: a card drawn 154 pixels wide takes the half-size sheet, one of 155 the
    // full one. An unknown width of 0 fails the first test and means full size.
    return width > 0.0f && width <= kFaceArtWidth * 0.5f;
}

std::string ResoucesManager::FaceSheet(int index, bool half) const {
    // Set 2 gives "card2", or "card2@half" for the small sheet. Frame names are the same in both,
    // so the callers change just the sheet.
    return "card" + std::to_string(index) + (half ? "@half" : "");
}

int ResoucesManager::FaceSetFor(int mode) {
    if (mode >= 0 && mode < counts.faceSets) return mode;
    // Once per index: every card asks on every flip.
    if (reportedFaceSets.insert(mode).second)
        engine::Log::Error("The card face set is out of range: " + std::to_string(mode) + "; set 0 shown");
    return 0;
}

void ResoucesManager::LoadCardFront(int index) {
    // Mapped first, so the bundle name, the maps and the failure marks below use the same valid
    // index.
    index = FaceSetFor(index);
    // Size is not compared here: a set loaded at the other size counts as loaded, and
    // CheckCardFrontSize is what exchanges it.
    if (IsCardFrontLoaded(index)) return;
    const std::string bundle = "cardfront" + std::to_string(index);
    const bool half = UseHalfFaces();
    const std::string sheet = FaceSheet(index, half);
    if (!bundles.Load(bundle)) {
        // Stops FrontSet from trying again for each card. A direct call or a request still tries,
        // and success clears the mark.
        failedFronts.insert(index);
        return;
    }
    failedFronts.erase(index);
    CardFrontSet& set = cardFronts[index];
    // Unlike FinishFront, this keeps a set with missing frames: the gaps stay null and the set
    // counts as loaded.
    for (int k = 0; k < 53; ++k)
        set[static_cast<std::size_t>(k)] = Take(bundle, sheet, std::to_string(index) + "_" + std::to_string(k));
    if (half)
        halfFronts.insert(index);
    else
        halfFronts.erase(index);
    engine::Log::Info("Face set " + std::to_string(index) + " loaded from " + sheet);
    UnloadLater(kFrontUnloadDelay, bundle);
}

void ResoucesManager::RequestCardFront(int index, std::function<void(bool)> ready) {
    index = FaceSetFor(index);
    // A set loaded at the wrong size is requested again; the old pictures remain in use until the
    // new ones are installed.
    if (IsCardFrontLoaded(index) && IsCardFrontHalf(index) == UseHalfFaces()) {
        if (ready) ready(true);
        return;
    }
    StartFront(index, UseHalfFaces(), std::move(ready));
}

void ResoucesManager::StartFront(int index, bool half, std::function<void(bool)> ready) {
    // One entry per set. Joining a running decode needs the same size too; a request for the other
    // size goes on to start a new sheet.
    auto pending = pendingFronts.find(index);
    if (pending != pendingFronts.end() && pending->second.half == half) {
        if (ready) pending->second.ready.push_back(std::move(ready));
        return;
    }
    const std::string bundle = "cardfront" + std::to_string(index);
    std::unique_ptr<PendingSheet> sheet = bundles.Load(bundle) ? bundles.StartSheet(bundle, FaceSheet(index, half)) : nullptr;
    // A set already on its way is left untouched by this failure, and just the new callback hears
    // of it, before this function returns.
    if (!sheet) {
        failedFronts.insert(index);
        if (ready) ready(false);
        return;
    }
    // Finds the existing entry when the size changed, so callbacks gathered for the dropped decode
    // stay and run when the new one finishes.
    PendingFront& entry = pendingFronts[index];
    entry.sheet = std::move(sheet);  // a decode of the other size is dropped
    entry.half = half;
    if (ready) entry.ready.push_back(std::move(ready));
}

void ResoucesManager::Update() {
    // One set per frame at most: installing one is cheap, but never two at once.
    for (auto it = pendingFronts.begin(); it != pendingFronts.end(); ++it) {
        if (!it->second.sheet->Ready()) continue;
        const int index = it->first;
        // Moved out and erased before finishing, because FinishFront runs callbacks and one of
        // them may request a set, even this one. The loop returns straight after, so the erased
        // iterator is not used again.
        PendingFront pending = std::move(it->second);
        pendingFronts.erase(it);
        FinishFront(index, pending);
        return;
    }
}

bool ResoucesManager::CardFrontsDecoded() const {
    // True as well when nothing is pending. Finished sheets may still be waiting for Update, so
    // this does not mean that they are installed.
    for (const auto& [index, pending] : pendingFronts)
        if (pending.sheet && !pending.sheet->Ready()) return false;
    return true;
}

void ResoucesManager::FinishFront(int index, PendingFront& pending) {
    const std::string bundle = "cardfront" + std::to_string(index);
    // Gathered in a local set so that one missing frame leaves the set on display unchanged.
    CardFrontSet set;
    bool complete = true;
    for (int k = 0; k < 53; ++k) {
        const std::string frame = std::to_string(index) + "_" + std::to_string(k);
        set[static_cast<std::size_t>(k)] = pending.sheet->Get(frame);
        if (!set[static_cast<std::size_t>(k)]) {
            engine::Log::Error("Missing picture " + frame + " in " + bundle);
            complete = false;
        }
    }
    // The frames are held by shared pointers in the local set, so the sheet can go before the
    // bundle's unload is scheduled.
    pending.sheet.reset();
    UnloadLater(kFrontUnloadDelay, bundle);
    // A set that did not decode whole is not shown; what was there before stays.
    if (!complete) {
        // The failure mark keeps FrontSet from loading the set synchronously for the next card. It
        // is not needed when an older version is still there to show.
        if (!IsCardFrontLoaded(index)) failedFronts.insert(index);
    } else {
        cardFronts[index] = set;
        failedFronts.erase(index);
        engine::Log::Info("Face set " + std::to_string(index) + " loaded from " + FaceSheet(index, pending.half));
        if (pending.half)
            halfFronts.insert(index);
        else
            halfFronts.erase(index);
    }
    // Comes last, so a callback that asks for a face already gets the new set. Failure is reported
    // too, as false.
    for (auto& ready : pending.ready) ready(complete);
}

void ResoucesManager::CheckCardFrontSize(std::function<void(int)> replaced) {
    const bool half = UseHalfFaces();
    // Takes in loaded sets alone; one that is still pending for the first time is not in
    // cardFronts.
    std::vector<int> stale;
    for (const auto& [index, set] : cardFronts)
        if (IsCardFrontHalf(index) != half) stale.push_back(index);
    for (int index : stale)
        StartFront(index, half, [index, replaced](bool ok) {
            if (ok && replaced) replaced(index);
        });
}

const ResoucesManager::CardFrontSet* ResoucesManager::FrontSet(int mode) {
    mode = FaceSetFor(mode);
    // Asking for a set nobody loaded would show blank cards; load it now instead
    // (once: a set whose bundle failed is not retried on every card).
    if (!IsCardFrontLoaded(mode) && failedFronts.count(mode) == 0) LoadCardFront(mode);
    auto it = cardFronts.find(mode);
    if (it == cardFronts.end()) return nullptr;
    // Points into the map, so it is for immediate use: a later install of the same set overwrites
    // what it points at.
    return &it->second;
}

std::shared_ptr<engine::Sprite> ResoucesManager::GetCardFront(int id, int mode) {
    // Entry 52 is the shadow, so the limit is 51 and not the array's end; GetCardShadow is the way
    // to that entry.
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

}  // namespace tripeaks
