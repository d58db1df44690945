#pragma once
// The win animation manager: the catalogue of the card celebrations after a won game,
// the rotation that picks one per win, playing it and reporting its end.
//
// One instance, made on first use from the template "CardAni" of bundle "cardani"
// under the panel manager's win-animation layer (the bundle is unloaded 10 s later;
// what was made from it stays). The template carries the 52 animation cards (under
// "svgAni") and every figure as a set of point nodes (under "Figures"), in interface
// canvas units with the origin at the screen centre. Real cards (the game's 52) play
// celebrations 0-8 and 16-18; the animation cards, wearing the faces of the real
// cards in shuffled order, play the others while the real cards are hidden.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "celebration/BaseWinAnimation.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class BundleLibrary;
class ComponentRegistry;
class Image;
class Node;
}  // namespace engine

namespace tripeaks {

class AdaptiveController;
class CompositeAnimation;
class GalaxianState;
class DataManager;
class Game;
class ICardPictures;
class LoopPathAnimation;
class SnowflakeAniamtion;
class IGamePanels;

class WinAnimtionManage : public engine::Component {
public:
    using Callback = std::function<void()>;
    // What the manager uses (none owned; all outlive it).
    struct Parts {
        engine::BundleLibrary* library = nullptr;
        engine::Node* layer = nullptr;   // the panel manager's win-animation layer
        IGamePanels* panels = nullptr;   // the interface canvas size (the panel manager)
        Game* game = nullptr;
        DataManager* data = nullptr;
        AdaptiveController* adaptive = nullptr;
        ICardPictures* pictures = nullptr;
        std::mt19937* random = nullptr;  // an own seeded source when null
    };

    static constexpr int kLoopCount = 7;           // the loop outlines, L
    static constexpr int kCatalogueSize = 28;      // celebrations 0..27
    static constexpr float kEndDelay = 0.2f;       // from the end to onComplete
    static constexpr int kCards = 52;

    // The manager once made; null before and after.
    static WinAnimtionManage* Instance() { return instance; }
    // Makes the manager from its bundle under the win-animation layer; null (and one
    // error line) when the bundle or its template is missing or broken.
    static WinAnimtionManage* Create(const Parts& parts);
    // Adds the component type "WinAnimtionManage" (setting: aniTime) to `registry`.
    static void RegisterComponents(engine::ComponentRegistry& registry);

    explicit WinAnimtionManage(float aniTime = 2.0f);
    ~WinAnimtionManage() override;

    // Plays celebration `index` (-1: the next of the play order, advancing it; outside
    // 0..27: a random one of 0..8). `onPlay` runs every
    // frame while it plays; `onComplete` once, 0.2 s after it has ended and cleaned up
    // (also when completed early). A celebration still playing is completed first.
    engine::SequenceHandle PlayAnition(Callback onComplete, Callback onPlay, int index);
    // Whether a celebration plays (from PlayAnition until its end handling).
    bool Playing() const { return playing; }
    // Ends the playing celebration now; its end handling runs and onComplete follows.
    void Complete();
    // The sequence of the celebration playing (inert when none).
    engine::SequenceHandle Current() const { return current; }
    // The number of the celebration playing or played last (-1 before the first).
    int CurrentIndex() const { return currentIndex; }

    // Preparation of the animation cards: faces of the shuffled real cards, the scale
    // and turn of `transforms[i]`, parked far off until placed.
    void SetAniCardSprite(const std::vector<engine::Node*>& transforms);
    // A shuffled copy of `cards` (unbiased); with `isGameFront` each moves into the
    // game's front container as its last child.
    std::vector<engine::Node*> Range(const std::vector<engine::Node*>& cards, bool isGameFront);

    // The point nodes of figure `name` (empty when the template lacks it).
    const std::vector<engine::Node*>& Points(const std::string& name) const;
    const std::vector<engine::Node*>& AniCards() const { return aniCard; }
    engine::Node* SvgAni() const { return svgAni; }
    // The real cards' nodes in id order.
    std::vector<engine::Node*> RealCards() const;

    float aniTime = 2.0f;

    void Awake() override;

private:
    void Init(const Parts& parts);
    float RandomRange(float from, float to);
    bool Portrait() const;
    float LayoutScale() const;
    engine::Vec2 Canvas() const;
    // (Re)builds the figure composites and the snowflake when the layout changed.
    void BuildFigures();

    engine::SequenceHandle _PlayAnition(int index);
    engine::SequenceHandle Loop(int index);
    engine::SequenceHandle SnowflakeRun();
    engine::SequenceHandle RectangleRun();
    engine::SequenceHandle PlaySvgAni(const std::vector<engine::Node*>& transforms, CompositeAnimation& ani);
    engine::SequenceHandle PlaySvgAni2(const std::vector<engine::Node*>& strokes0,
                                       const std::vector<engine::Node*>& strokes1, engine::Vec3 turn);
    engine::SequenceHandle BallMove();
    engine::SequenceHandle CircleTurn();
    engine::SequenceHandle Wave();
    engine::SequenceHandle Fireworks();
    engine::SequenceHandle CarTrain();
    // The scripted ones, card by card with explicit start times (in FireworksAni).
    engine::SequenceHandle PacManAni();
    engine::SequenceHandle Heartbeat();
    engine::SequenceHandle GalaxianAni();
    engine::SequenceHandle Four_RhombusAni();
    // Shows the animation container and hides the real cards.
    void ShowSvg();
    void HideRealCards();
    void RestoreAniCards();
    void RestoreRealCards();
    // Called by every celebration's completion: its cleanup, then onComplete 0.2 s on.
    void Ended(const Callback& cleanup);
    // Member i of `composite` on `groups[i]` at `delays[i]`, with the per-frame call.
    engine::SequenceHandle PlayTimed(CompositeAnimation& composite, const std::vector<float>& delays,
                                     const std::vector<std::vector<engine::Node*>>& groups, Callback cleanup,
                                     Callback perFrame = {});
    void OrientTrain();

    static WinAnimtionManage* instance;

    Parts parts;
    std::mt19937 ownRandom{0x5eed2026u};
    std::unique_ptr<LoopPathAnimation> loopAni;
    std::unique_ptr<SnowflakeAniamtion> snowflakeAni;
    std::unique_ptr<CompositeAnimation> butterflyAni, eiffelTowerAni, eiffelTowerAni_L, boatAni, MusicNoteAni,
        BananaAni, SnowflakeAni, DiamondAni, VortexAni, StarAni, SIAni, BallMoveAni, CircleTurnAni, WaveAni,
        FireworksAni;
    std::vector<engine::Node*> GameFronts;
    engine::Node* svgAni = nullptr;
    std::vector<engine::Node*> aniCard;
    std::map<std::string, std::vector<engine::Node*>> pointSets;
    std::vector<std::string> loopPaths;
    // Colours of the real cards' images before a fade, put back at the end.
    std::vector<std::pair<engine::Image*, engine::Color>> savedColors;

    // The shooter's firing state while it plays (a new one each play).
    std::shared_ptr<GalaxianState> galaxian;

    engine::SequenceHandle current;
    Callback onComplete;
    Callback onPlay;
    bool playing = false;
    int currentIndex = -1;
    // The layout the figure composites were built for.
    int figuresLayout = -1;
    float figuresScale = 0;
};

}  // namespace tripeaks
