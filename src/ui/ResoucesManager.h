#pragma once
// The theme resources: every picture of the table's looks. The table backgrounds (each
// with an optional landscape picture, loaded on first use), the card backs with the
// face-down shadow (loaded once at start), the card-face sets (loaded one at a time,
// when chosen, from the half-size sheet when cards are drawn that small), the
// player's own background and card back, and the daily calendar's marks.
//
// Pictures come from the content bundles; a bundle is unloaded a second or a few after
// its pictures were taken, and the pictures stay. The player's own background always
// sits right after the built-in ones (index BuiltInBgCount()), the own card back right
// after the built-in backs: storing one again replaces it, so there is never a second.
// Docs: docs/themes.md.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/ICardPictures.h"

namespace engine {
class BundleLibrary;
class SheetDecode;
class Sprite;
}  // namespace engine

namespace tripeaks {

// One background entry: its portrait picture and its landscape picture (the same
// picture when the background has no landscape variant).
struct BackgroundSprites {
    bool load = false;  // the entry holds its pictures
    std::shared_ptr<engine::Sprite> Portrait;
    std::shared_ptr<engine::Sprite> Landscape;
};

class ResoucesManager : public ICardPictures {
public:
    // A sheet being decoded apart from the frame loop.
    class PendingSheet {
    public:
        virtual ~PendingSheet() = default;
        // The decode is done; Get no longer waits.
        virtual bool Ready() const = 0;
        // A frame of the decoded sheet; null when the sheet failed or has no such frame.
        virtual std::shared_ptr<engine::Sprite> Get(const std::string& frame) = 0;
    };
    // Where pictures come from: named bundles of sprite sheets.
    class BundleSource {
    public:
        virtual ~BundleSource() = default;
        // Loads bundle `bundle` (or finds it loaded); false (logged) when it cannot.
        virtual bool Load(const std::string& bundle) = 0;
        // Frame `frame` of sheet `sheet` of a loaded bundle; null when there is none.
        virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& bundle, const std::string& sheet,
                                                          const std::string& frame) = 0;
        // Whether a loaded bundle has a picture named `frame` in any of its sheets.
        virtual bool HasPicture(const std::string& bundle, const std::string& frame) = 0;
        // Starts decoding sheet `sheet` of a loaded bundle; null (logged) when it
        // cannot start. This form decodes now, through GetSprite.
        virtual std::unique_ptr<PendingSheet> StartSheet(const std::string& bundle, const std::string& sheet);
        // Unloads the bundle; pictures already taken stay usable.
        virtual void Unload(const std::string& bundle) = 0;
    };
    // The content bundles of the streaming-assets folder; sheets started with
    // StartSheet are read and decoded on a worker thread.
    class LibrarySource final : public BundleSource {
    public:
        // Over `library` (not owned; must outlive this).
        explicit LibrarySource(engine::BundleLibrary& library) : library(library) {}
        bool Load(const std::string& bundle) override;
        std::shared_ptr<engine::Sprite> GetSprite(const std::string& bundle, const std::string& sheet,
                                                  const std::string& frame) override;
        bool HasPicture(const std::string& bundle, const std::string& frame) override;
        std::unique_ptr<PendingSheet> StartSheet(const std::string& bundle, const std::string& sheet) override;
        void Unload(const std::string& bundle) override;

    private:
        engine::BundleLibrary& library;
    };
    // Runs `call` `seconds` later (the delayed-call service); null runs it at once.
    using Later = std::function<void(float seconds, std::function<void()> call)>;

    // A face set: index = card id 0..51, entry 52 = the face-up shadow of the set.
    using CardFrontSet = std::array<std::shared_ptr<engine::Sprite>, 53>;

    // The built-in pictures the bundles hold.
    struct Counts {
        int backgrounds = 1;  // bundles "bg0".. "bg<n-1>"
        int cardBacks = 1;    // frames "cardback0".. of the card-back bundle
        int faceSets = 1;     // bundles "cardfront0".. "cardfront<n-1>"
    };

    static constexpr const char* USER_BG = "userdefined-background";
    static constexpr const char* USER_CB = "userdefined_backcard";
    // Width in pixels of a face in the full-size sheets; cards drawn at half of it or
    // less take the half-size sheet.
    static constexpr float kFaceArtWidth = 308.0f;

    // The store over `bundles` (which must outlive it). Becomes Instance until destroyed.
    ResoucesManager(BundleSource& bundles, Later later, Counts counts);
    ~ResoucesManager() override;
    ResoucesManager(const ResoucesManager&) = delete;
    ResoucesManager& operator=(const ResoucesManager&) = delete;

    // The scene's resource store; null before creation and after destruction.
    static ResoucesManager* Instance;

    // The current screen layout id (0, 1 portrait; 2, 3 landscape); portrait without it.
    void SetLayoutSource(std::function<int()> layoutID) { layout = std::move(layoutID); }
    // The width cards are drawn at, in screen pixels (0 when not known yet: full size).
    void SetCardWidthSource(std::function<float()> pixels) { cardWidth = std::move(pixels); }
    // Whether face sets loaded now come from the half-size sheet.
    bool UseHalfFaces() const;
    // Runs every frame: finishes face sets decoded apart from the frame loop.
    void Update();

    // --- backgrounds ---
    int BgSpritesCount() const { return static_cast<int>(bgSprites.size()); }
    int BuiltInBgCount() const { return counts.backgrounds; }
    // Background `index` for the current layout, loading bundle "bg<index>" on first
    // use (unloaded a second later). An index without a picture is logged (once) and
    // background 0 shown.
    std::shared_ptr<engine::Sprite> GetBGSprite(int index);
    // Stores the player's background (portrait only, or with a landscape picture)
    // as the own entry, right after the built-in ones; `id` is where the caller wants
    // it (the largest int appends, the built-in count replaces) and never reaches a
    // built-in entry.
    void AddUserBackground(std::shared_ptr<engine::Sprite> userSpirte, int id);
    void AddUserBackground(std::shared_ptr<engine::Sprite> userSpirte, std::shared_ptr<engine::Sprite> userSpirteL,
                           int id);

    // --- card backs ---
    // Loads the built-in backs "cardback0".., the face-down shadow and the rim from
    // bundle "cardback", which stays loaded until UnloadCardBackBundle.
    void LoadCardBack();
    // Unloads the card-back bundle one second from now (once the theme panel exists).
    void UnloadCardBackBundle();
    // Back `mode`; an index outside the list is logged (once) and back 0 shown.
    std::shared_ptr<engine::Sprite> GetCardBack(int mode) override;
    std::shared_ptr<engine::Sprite> GetCardBackShadow() override { return cardBackShadow; }
    int CardBackCount() const { return static_cast<int>(cardBack.size()); }
    int BuiltInCardBackCount() const { return counts.cardBacks; }
    // Composes the player's picture into cardBackRim and stores it as the own back,
    // right after the built-in ones (see AddUserBackground for `id`). Logged and
    // ignored without a rim or a readable picture.
    void AddUserCardBack(std::shared_ptr<engine::Sprite> userSpirte, int id);

    // --- card faces ---
    int FaceSetCount() const { return counts.faceSets; }
    // Loads face set `index` from bundle "cardfront<index>" now unless it is loaded;
    // the bundle is unloaded three seconds later.
    void LoadCardFront(int index);
    // Loads face set `index` apart from the frame loop (no frame waits for the
    // decode); `ready(ok)` runs from Update once it is there (at once when it already
    // is). A second request for a set on its way only adds its callback.
    void RequestCardFront(int index, std::function<void(bool ok)> ready);
    bool IsCardFrontLoaded(int index) const { return cardFronts.count(index) != 0; }
    bool IsCardFrontPending(int index) const { return pendingFronts.count(index) != 0; }
    // No set on its way is still being decoded (the next Update takes what is done).
    bool CardFrontsDecoded() const;
    // Whether loaded set `index` came from the half-size sheet.
    bool IsCardFrontHalf(int index) const { return halfFronts.count(index) != 0; }
    // After the cards changed size: sets loaded at the other size are loaded again
    // (apart from the frame loop); `replaced(index)` runs for each once it is there.
    void CheckCardFrontSize(std::function<void(int index)> replaced);
    // The face of card `id` in set `mode` (a set not yet loaded is loaded first; a set
    // outside the built-in ones is logged and set 0 shown). Null (logged) for an id
    // outside 0..51 or a set that cannot be loaded.
    std::shared_ptr<engine::Sprite> GetCardFront(int id, int mode) override;
    // Entry 52 of set `mode`: the face-up shadow.
    std::shared_ptr<engine::Sprite> GetCardShadow(int mode) override;

    // --- daily calendar ---
    // The chosen day's cell when `choose`, else none.
    std::shared_ptr<engine::Sprite> GetDailyItemBg(bool choose) const { return choose ? dayItemC : nullptr; }
    // The crown of a completed day: gold when won on the day itself, else silver.
    std::shared_ptr<engine::Sprite> GetDailyItemComplete(bool sameDay) const { return sameDay ? dayCGold : dayCSilver; }

    // Set with the scene (LoadCardBack takes the rim and the shadow from the bundle).
    std::shared_ptr<engine::Sprite> cardBackShadow;
    std::shared_ptr<engine::Sprite> cardBackRim;
    std::shared_ptr<engine::Sprite> dayCGold, dayCSilver, dayItemC;

private:
    struct PendingFront {
        std::unique_ptr<PendingSheet> sheet;
        bool half = false;
        std::vector<std::function<void(bool)>> ready;
    };

    int FaceSetFor(int mode);
    const CardFrontSet* FrontSet(int mode);
    std::string FaceSheet(int index, bool half) const;
    std::shared_ptr<engine::Sprite> Take(const std::string& bundle, const std::string& sheet, const std::string& frame);
    bool LoadBackground(int index);
    // Unloads `bundle` after `seconds` through `later` (at once without it). A call
    // that falls due after this store is gone does nothing.
    void UnloadLater(float seconds, std::string bundle);
    void StartFront(int index, bool half, std::function<void(bool)> ready);
    void FinishFront(int index, PendingFront& pending);
    // The index the own entry of a list takes, logging a caller's built-in index.
    static std::size_t OwnSlot(int id, int builtIn, const char* what);

    BundleSource& bundles;
    Later later;
    Counts counts;
    std::function<int()> layout;
    std::function<float()> cardWidth;
    bool cardBackBundleLoaded = false;
    std::vector<BackgroundSprites> bgSprites;
    std::map<int, CardFrontSet> cardFronts;
    std::set<int> halfFronts;    // loaded sets that came from the half-size sheet
    std::set<int> failedFronts;  // sets whose bundle could not be read
    std::set<int> failedBackgrounds;
    // Out-of-range indices already logged (each once: cards ask on every flip).
    std::set<int> reportedFaceSets, reportedBacks, reportedBackgrounds;
    std::map<int, PendingFront> pendingFronts;
    std::vector<std::shared_ptr<engine::Sprite>> cardBack;
    // Delayed unloads hold a weak copy, so they can tell whether this store still lives.
    std::shared_ptr<ResoucesManager*> self = std::make_shared<ResoucesManager*>(this);
};

}  // namespace tripeaks
