/*
 * Runs the win celebrations: picks one by number, prepares the cards it needs, plays its sequence
 * and reports the end once. Create builds the single manager from a template and Init collects its
 * cards and point sets. PlayAnition then ends a running celebration, rebuilds the prepared figures
 * if the layout changed and starts the chosen one. Some celebrations move the real game cards,
 * others hide those and move a separate set of animation cards. Sequences finish through Ended,
 * which runs the celebration's own cleanup before the caller's callback. The composites are
 * members because they must outlive the sequences made from them.
 */
#include "celebration/WinAnimtionManage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "celebration/CardAniBundle.h"
#include "celebration/CompositeAnimation.h"
#include "celebration/DelayPathAnimation.h"
#include "celebration/FadeAnimation.h"
#include "celebration/LoopPathAnimation.h"
#include "celebration/MoveAnimation.h"
#include "celebration/OnPlayAnimation.h"
#include "celebration/PunchWaveAnimation.h"
#include "celebration/RadialAnimation.h"
#include "celebration/RandomMoveAnimation.h"
#include "celebration/RoateAnimation.h"
#include "celebration/ScaleAnimation.h"
#include "celebration/ShowPathAnimation.h"
#include "celebration/SnowflakeAniamtion.h"
#include "celebration/VerticalFlightAnimation.h"
#include "celebration/WinAniKit.h"
#include "data/DataManager.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/DelayManager.h"
#include "presentation/AdaptiveController.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/ICardPictures.h"
#include "rules/IGamePanels.h"

namespace tripeaks {

// Set by Awake and Init, cleared by the destructor of the manager it points to.
WinAnimtionManage* WinAnimtionManage::instance = nullptr;

namespace {
using winani::kInOutQuart;
using winani::kInSine;
using winani::kLinear;
using Nodes = std::vector<engine::Node*>;

constexpr const char* kCardAniTemplate = "CardAni";
// Where an animation card waits until its animation places it.
constexpr engine::Vec3 kFarAway{1000000.0f, 1000000.0f, 1000000.0f};

// Points returns a reference, so the empty result for an unknown name needs an object that
// outlives the call.
const Nodes kNone;

// Stops at the end of the list, so a short list gives a short or empty group: from 39, count 13 on
// 45 nodes gives 6.
Nodes Slice(const Nodes& all, std::size_t from, std::size_t count) {
    Nodes out;
    for (std::size_t i = from; i < from + count && i < all.size(); ++i) out.push_back(all[i]);
    return out;
}

std::vector<engine::Vec3> Positions(const Nodes& nodes) { return winani::Positions(nodes); }
}  // namespace

void WinAnimtionManage::RegisterComponents(engine::ComponentRegistry& registry) {
    // The template's aniTime setting reaches the constructor here; without it the base time is 2
    // seconds.
    registry.Register("WinAnimtionManage", [](engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild&) {
        node.AddComponent<WinAnimtionManage>(s.Float("aniTime", 2.0f));
    });
}

// Returns the existing manager if there is one, and then ignores `parts`. Otherwise it needs the
// library, layer and game; a failure returns null and leaves no copy of the template behind.
WinAnimtionManage* WinAnimtionManage::Create(const Parts& parts) {
    if (instance) return instance;
    if (!parts.library || !parts.layer || !parts.game) {
        engine::Log::Error("Win animation: the scene gave no bundle library, win-animation layer or game");
        return nullptr;
    }
    engine::Node* copy = CardAniBundle::Instantiate(*parts.library, kCardAniTemplate, *parts.layer);
    if (!copy) return nullptr;
    WinAnimtionManage* manager = copy->GetComponent<WinAnimtionManage>();
    engine::Node* cards = copy->FindChild("svgAni");
    // Later code cuts the cards into four groups of 13 and indexes them directly, so a template
    // with fewer than kCards is refused here.
    if (!manager || !cards || cards->ChildCount() < static_cast<std::size_t>(kCards)) {
        engine::Log::Error("Win animation: template CardAni of bundle cardani lacks its manager or 52 cards");
        copy->Destroy();
        return nullptr;
    }
    // Runs only after the checks above, since Init reads the game without testing it.
    manager->Init(parts);
    return manager;
}

WinAnimtionManage::WinAnimtionManage(float time) : aniTime(time) {}

void WinAnimtionManage::Awake() { instance = this; }

WinAnimtionManage::~WinAnimtionManage() {
    // The test keeps a manager that goes away from clearing the pointer to another one.
    if (instance == this) instance = nullptr;
    // Sequences still running hold callbacks into this manager.
    current.Kill();
}

// Gathers what the celebrations look up later: the front container, the animation cards and the
// named point sets. The parts are copied as pointers, so the objects behind them have to outlive
// their use here.
void WinAnimtionManage::Init(const Parts& p) {
    parts = p;
    instance = this;
    loopAni = std::make_unique<LoopPathAnimation>();
    snowflakeAni = std::make_unique<SnowflakeAniamtion>();
    // The order matters: Loop uses the celebration number as an index into this list, so 0 is the
    // star and 6 the circle.
    loopPaths = {"StarPath", "SquarePath", "HeartPath", "ClubPath", "DiamondPath", "SpadePath", "CirclePath"};
    GameFronts = {parts.game->GameFront()};
    svgAni = GetNode().FindChild("svgAni");
    aniCard.clear();
    // Child order fixes the card indices that the groups of 13 and the fireworks' groups of 8 rely
    // on.
    for (std::size_t i = 0; svgAni && i < svgAni->ChildCount(); ++i) aniCard.push_back(svgAni->Child(i));
    if (engine::Node* figures = GetNode().FindChild("Figures")) {
        for (std::size_t i = 0; i < figures->ChildCount(); ++i) {
            engine::Node* set = figures->Child(i);
            // The set's node name is the key that Points looks up. Two sets of the same name would
            // end up joined in one list.
            Nodes& points = pointSets[set->Name()];
            for (std::size_t k = 0; k < set->ChildCount(); ++k) points.push_back(set->Child(k));
        }
    }
    for (engine::Node* card : aniCard) card->SetLocalPosition(kFarAway);
}

// An unknown name gives an empty list rather than an error, so callers that index into the result
// have to check its size first.
const std::vector<engine::Node*>& WinAnimtionManage::Points(const std::string& name) const {
    auto it = pointSets.find(name);
    return it == pointSets.end() ? kNone : it->second;
}

// Leaves out null cards, so positions in this list need not match those in AllCards.
std::vector<engine::Node*> WinAnimtionManage::RealCards() const {
    Nodes out;
    if (!parts.game) return out;
    for (Card* card : parts.game->AllCards())
        if (card) out.push_back(&card->GetNode());
    return out;
}

float WinAnimtionManage::RandomRange(float from, float to) {
    std::uniform_real_distribution<float> pick(from, to);
    // A generator supplied in the parts takes the place of the manager's own, which lets a caller
    // with a fixed seed repeat the same choices.
    return pick(parts.random ? *parts.random : ownRandom);
}

// Layouts 0 and 1 count as portrait, and so does a missing adaptive controller.
bool WinAnimtionManage::Portrait() const { return !parts.adaptive || parts.adaptive->CurrentLayout() < 2; }

float WinAnimtionManage::LayoutScale() const {
    const float c = parts.adaptive ? parts.adaptive->CurrentScale() : 1.0f;
    // Other methods divide by this value, so zero, negative and NaN scales become 1.
    return c > 0 ? c : 1.0f;
}

// The size in canvas units. Without panels it is derived from the screen: 1080 x 1920 pixels at
// scale 1.5 give 720 x 1280.
engine::Vec2 WinAnimtionManage::Canvas() const {
    if (parts.panels) return {parts.panels->Width(), parts.panels->Height()};
    const engine::Vec2 screen = winani::ScreenSize();
    return {screen.x / LayoutScale(), screen.y / LayoutScale()};
}

// --- figures ------------------------------------------------------------------

void WinAnimtionManage::BuildFigures() {
    // Prepares the figures that depend on the layout. Each builder below makes a composite of an
    // entrance, a middle part and an exit over the same named points.
    const int layout = parts.adaptive ? parts.adaptive->CurrentLayout() : 0;
    const float c = LayoutScale();
    // Figures hold sizes of the layout they were made for; a new layout rebuilds them.
    if (layout == figuresLayout && c == figuresScale) return;
    // Remembered for the comparison above, so that further wins in the same layout reuse the
    // composites.
    figuresLayout = layout;
    figuresScale = c;
    const float s = 1.0f / c;  // screen pixels to canvas units
    const engine::Vec2 canvas = Canvas();
    // The reach of the wandering for figures without the fixed 864: a canvas 1080 wide and 1920
    // high gives 0.8 x 1080 = 864 as well.
    const float drift = 0.8f * std::min(canvas.x, canvas.y);

    std::vector<std::vector<engine::Vec3>> strokes;
    for (int k = 0; k < 6; ++k) strokes.push_back(Positions(Points("SnowflakePaths" + std::to_string(k))));
    // The strokes are drawn in canvas units; the real cards move in screen pixels.
    snowflakeAni->Setting(strokes, aniTime, 0.3f, 3, c, kInOutQuart);

    // Builds a figure whose cards come in, drift about their places and leave in all directions.
    // `rise` brings them up from below instead of from around, and `fixedDrift` keeps the drift
    // independent of the canvas size.
    auto wander = [&](const std::string& name, bool rise, bool fixedDrift) {
        const Nodes& pos = Points(name);
        auto composite = std::make_unique<CompositeAnimation>();
        if (rise)
            composite->Add(std::make_unique<DownToCenterAnimation>()).Setting(pos, 0.6f, name == "BoatPos" ? 0.05f : 0.1f,
                                                                             kLinear, s, true);
        else
            composite->Add(std::make_unique<AroundToCenterAnimation>()).Setting(pos, 0.6f, kInOutQuart, s);
        auto& move = composite->Add(std::make_unique<RandomMoveAnimation>());
        move.Setting(pos, 1.75f, fixedDrift ? 864.0f : drift, 4, kLinear);
        // Hands over a pointer, not a copy of the generator, so the drift draws from the same
        // random stream as the other choices.
        move.SetRandom(parts.random ? parts.random : &ownRandom);
        composite->Add(std::make_unique<CenterToAroundAnimation>()).Setting(pos, 0.7f, kInOutQuart, s);
        return composite;
    };
    butterflyAni = wander("ButterflyPos", false, true);
    boatAni = wander("BoatPos", true, true);
    MusicNoteAni = wander("MusicNotePos", false, false);
    SnowflakeAni = wander("SnowflakePos", false, false);
    DiamondAni = wander("DiamondPos", true, false);

    // Builds a figure that rises from below, turns about one axis and flies out at the top.
    // `aboutY` picks the Y axis, otherwise it turns about X.
    auto tower = [&](const std::string& name, bool aboutY) {
        const Nodes& pos = Points(name);
        auto composite = std::make_unique<CompositeAnimation>();
        composite->Add(std::make_unique<DownToCenterAnimation>()).Setting(pos, 0.6f, 0.1f, kLinear, s, true);
        if (aboutY)
            composite->Add(std::make_unique<RotateYAnimation>()).Setting(pos, 2.0f, 0.05f, kLinear, true);
        else
            composite->Add(std::make_unique<RotateXAnimation>()).Setting(pos, 2.0f, 0.05f, kLinear, true);
        composite->Add(std::make_unique<CenterToUpAnimation>()).Setting(pos, 0.7f, 0.1f, kLinear, s, true);
        return composite;
    };
    // Both variants are built whatever the layout; PlayAnition picks between them by Portrait.
    eiffelTowerAni = tower("EiffelTowerPos", true);
    eiffelTowerAni_L = tower("EiffelTowerPos_L", true);
    BananaAni = tower("BananaPos", false);
}

// --- selection ----------------------------------------------------------------

engine::SequenceHandle WinAnimtionManage::PlayAnition(Callback complete, Callback perFrame, int index) {
    // A second win while one plays ends the first (its own end handling runs).
    if (playing) Complete();
    // Stored after the earlier run has ended, because Ended takes whatever onComplete holds and
    // would otherwise use up the new callback.
    onComplete = std::move(complete);
    onPlay = std::move(perFrame);
    playing = true;
    if (parts.game) parts.game->SH().ToFront();
    // A negative index asks the data for a number. If that is still outside the catalogue, the
    // draw below is used: its upper bound lies just under kLoopCount + 2, so the floor gives at
    // most kLoopCount + 1, the rectangle run.
    if (index < 0 && parts.data) index = parts.data->cardAniIndex();
    // Numbers outside the catalogue, and those not built yet, fall back to 0..8.
    if (index < 0 || index >= kCatalogueSize)
        index = static_cast<int>(std::floor(RandomRange(0.0f, static_cast<float>(kLoopCount + 2) - 0.001f)));
    currentIndex = index;
    engine::Log::Info("Win celebration " + std::to_string(index));
    // Has to come before the switch, which dereferences the composites built here.
    BuildFigures();
    // Each case prepares its cards and returns its running sequence, kept in `current` so that
    // Complete and the destructor can reach it.
    switch (index) {
        case 9: current = PlaySvgAni(Points("ButterflyPos"), *butterflyAni); break;
        case 10:
            current = Portrait() ? PlaySvgAni(Points("EiffelTowerPos"), *eiffelTowerAni)
                                 : PlaySvgAni(Points("EiffelTowerPos_L"), *eiffelTowerAni_L);
            break;
        case 11: current = PlaySvgAni(Points("BoatPos"), *boatAni); break;
        case 12: current = PlaySvgAni(Points("MusicNotePos"), *MusicNoteAni); break;
        case 13: current = PlaySvgAni(Points("BananaPos"), *BananaAni); break;
        case 14: current = PlaySvgAni(Points("SnowflakePos"), *SnowflakeAni); break;
        case 15: current = PlaySvgAni(Points("DiamondPos"), *DiamondAni); break;
        // The last argument is the turn in degrees. PlaySvgAni2 also tells the figures apart by
        // it, since only the star turns about z.
        case 16: current = PlaySvgAni2(Points("VortexPath"), kNone, {0, 360, 0}); break;
        case 17: current = PlaySvgAni2(Points("StarPath2"), kNone, {0, 0, -360}); break;
        case 18: current = PlaySvgAni2(Points("SIPath0"), Points("SIPath1"), {0, 360, 0}); break;
        case 19: current = BallMove(); break;
        case 20: current = CircleTurn(); break;
        case 21: current = Wave(); break;
        case 22: current = Fireworks(); break;
        case 23: current = CarTrain(); break;
        case 24: current = PacManAni(); break;
        case 25: current = Heartbeat(); break;
        case 26: current = GalaxianAni(); break;
        case 27: current = Four_RhombusAni(); break;
        // Numbers without a case of their own, 0 to 8 among them, are sorted out in _PlayAnition.
        default: current = _PlayAnition(index); break;
    }
    return current;
}

// Ends the running celebration early; does nothing when none is playing.
void WinAnimtionManage::Complete() {
    if (!playing) return;
    if (current.IsValid())
        current.Complete();
    else
        Ended([] {});  // the sequence is gone (its targets went): end anyway
}

void WinAnimtionManage::Ended(const Callback& cleanup) {
    // Makes the end count once: a second call for the same celebration finds `playing` false and
    // neither cleans up nor calls back again.
    if (!playing) return;
    playing = false;
    // The cards are put away before the caller hears of the end.
    cleanup();
    // Moved out before it is called, so a callback that starts another celebration can store its
    // own callbacks without having them wiped by the lines below.
    Callback done = std::move(onComplete);
    onComplete = {};
    onPlay = {};
    if (!done) return;
    if (DelayManager::HasInstance())
        DelayManager::Instance().DelayCallBack(kEndDelay, std::move(done), *this);
    else
        done();
}

// --- preparation ----------------------------------------------------------------

std::vector<engine::Node*> WinAnimtionManage::Range(const std::vector<engine::Node*>& cards, bool isGameFront) {
    // Shuffles a copy, so the caller's list keeps its order. With isGameFront the cards are also
    // restacked in the front container to match the shuffle.
    Nodes out = cards;
    std::mt19937& source = parts.random ? *parts.random : ownRandom;
    // Fisher-Yates: each place takes one of the cards not placed yet.
    for (std::size_t i = out.size(); i > 1; --i) {
        // The bound is inclusive and i - 1 itself may be drawn, which leaves a card where it is;
        // excluding it would make the shuffle uneven.
        std::uniform_int_distribution<std::size_t> pick(0, i - 1);
        std::swap(out[i - 1], out[pick(source)]);
    }
    if (isGameFront && !GameFronts.empty() && GameFronts[0]) {
        for (engine::Node* card : out) {
            // The cards live in the front container already; last child draws on top.
            if (card->Parent() != GameFronts[0]) card->SetParent(GameFronts[0]);
            // Done in list order, so the last card of the shuffled list ends up on top.
            card->SetAsLastSibling();
        }
    }
    return out;
}

// Dresses the animation cards for a figure: random real faces, and the scale, turn and pivot of
// the matching place. They stay far away until the animation places them, so the position in
// `transforms` is not used here.
void WinAnimtionManage::SetAniCardSprite(const std::vector<engine::Node*>& transforms) {
    // The false leaves the real cards' parents and drawing order alone; the shuffle only decides
    // which face goes where.
    Nodes shuffled = Range(RealCards(), false);
    const int faces = parts.data ? parts.data->SettingCardFront() : 0;
    for (std::size_t i = 0; i < aniCard.size(); ++i) {
        engine::Node* card = aniCard[i];
        if (auto* image = card->GetComponent<engine::Image>()) {
            // Without pictures, or with fewer real cards than animation cards, a card keeps the
            // sprite it had.
            if (parts.pictures && i < shuffled.size()) {
                const Card* real = shuffled[i]->GetComponent<Card>();
                if (real) image->SetSprite(parts.pictures->GetCardFront(real->GetId(), faces));
            }
            // Back to full opacity, since an earlier celebration may have faded the card out.
            image->SetColor({1, 1, 1, 1});
        }
        // A short list or a null entry is allowed: the card then gets scale 0.4, no turn and a
        // centred pivot.
        const engine::Node* place = i < transforms.size() ? transforms[i] : nullptr;
        card->SetLocalScale(place ? place->LocalScale() : engine::Vec3{0.4f, 0.4f, 1.0f});
        card->SetLocalEulerAngles(place ? place->LocalEulerAngles() : engine::Vec3{});
        // Set directly rather than with SetPivotInPlace, because the position is overwritten on
        // the next line anyway.
        card->Rect().pivot = place ? place->Rect().pivot : engine::Vec2{0.5f, 0.5f};
        card->SetLocalPosition(kFarAway);
        card->SetActive(true);
    }
}

// Swaps the real cards for the animation cards and draws those above their siblings.
void WinAnimtionManage::ShowSvg() {
    if (svgAni) {
        svgAni->SetActive(true);
        svgAni->SetAsLastSibling();
    }
    HideRealCards();
}

// Nothing in this class makes the real cards active again.
void WinAnimtionManage::HideRealCards() {
    if (!parts.game) return;
    for (Card* card : parts.game->AllCards())
        if (card) card->GetNode().SetActive(false);
}

// The cleanup for celebrations that use the animation cards: hides their container and undoes
// fades, pivots and positions. Scale and turn are left, since SetAniCardSprite sets them before
// the next figure.
void WinAnimtionManage::RestoreAniCards() {
    if (svgAni) svgAni->SetActive(false);
    for (engine::Node* card : aniCard) {
        if (auto* image = card->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 1});
        card->Rect().pivot = {0.5f, 0.5f};
        card->SetLocalPosition(kFarAway);
    }
}

// Undoes what PlaySvgAni2 did to the real cards: the fade through the saved colours, and the scale
// and turn on the front container.
void WinAnimtionManage::RestoreRealCards() {
    for (auto& [image, color] : savedColors)
        if (image) image->SetColor(color);
    // Emptied so that a later call cannot put back colours from an older celebration.
    savedColors.clear();
    if (!GameFronts.empty() && GameFronts[0]) {
        GameFronts[0]->SetLocalScale(engine::Vec3::One());
        GameFronts[0]->SetLocalEulerAngles({});
    }
}

engine::SequenceHandle WinAnimtionManage::PlayTimed(CompositeAnimation& composite, const std::vector<float>& delays,
                                                    const std::vector<std::vector<engine::Node*>>& groups,
                                                    Callback cleanup, Callback perFrame) {
    // A perFrame given by the caller replaces the forwarding to onPlay, so it has to call onPlay
    // itself, as CarTrain's does.
    Callback frame = perFrame ? std::move(perFrame) : [this] {
        if (onPlay) onPlay();
    };
    // Callers pass one delay and one group of targets per animation, in the order the animations
    // were added.
    return composite.Play(delays, [this, cleanup] { Ended(cleanup); }, std::move(frame), this, groups);
}

// --- celebrations 0 to 8: the real cards -------------------------------------------

engine::SequenceHandle WinAnimtionManage::_PlayAnition(int index) {
    // Below kLoopCount the number names a loop path, at kLoopCount it is the snowflake, and what
    // remains is the rectangle.
    if (index < kLoopCount) return Loop(index);
    if (index == kLoopCount) return SnowflakeRun();
    return RectangleRun();
}

engine::SequenceHandle WinAnimtionManage::Loop(int index) {
    // The true restacks the real cards in the front container, so they overlap in the shuffled
    // order.
    const Nodes targets = Range(RealCards(), true);
    // The point sets are scaled up to the screen pixels in which the real cards move, and drawn at
    // 0.8 of that in landscape.
    const float size = (Portrait() ? 1.0f : 0.8f) * LayoutScale();
    loopAni->Setting(Positions(Points(loopPaths[static_cast<std::size_t>(index)])), aniTime, kInOutQuart, 1.0f, size,
                     aniTime / 3.0f);
    return loopAni->Play(targets, [this] { Ended([this] { HideRealCards(); }); },
                         [this] { if (onPlay) onPlay(); }, this);
}

engine::SequenceHandle WinAnimtionManage::SnowflakeRun() {
    // The strokes were handed over in BuildFigures, so only the targets are chosen here.
    const Nodes targets = Range(RealCards(), true);
    return snowflakeAni->Play(targets, [this] { Ended([this] { HideRealCards(); }); },
                              [this] { if (onPlay) onPlay(); }, this);
}

// Sends the cards to the four corners in turn and then lets them run clockwise round the screen's
// border.
engine::SequenceHandle WinAnimtionManage::RectangleRun() {
    const Nodes targets = Range(RealCards(), true);
    const engine::Vec2 screen = winani::ScreenSize();
    const engine::Vec2 card = parts.game ? parts.game->CardSize() : engine::Vec2{140, 220};
    // The path of the card centres, half a card inside the screen: 1080 x 1920 with a card of 140
    // x 220 gives right = 470 and top = 850.
    const float top = (screen.y - card.y) / 2.0f;
    const float right = (screen.x - card.x) / 2.0f;
    // Screen pixels per second, the same at any frame rate.
    const float speed = 1650.0f * LayoutScale();
    // Bottom left, bottom right, top right, top left; card i starts from corner i % 4.
    const engine::Vec3 corners[4] = {{-right, -top, 0}, {right, -top, 0}, {right, top, 0}, {-right, top, 0}};
    auto run = std::make_unique<CompositeAnimation>();
    std::vector<float> delays;
    std::vector<Nodes> groups;
    const float approach = aniTime / 4.0f;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Cards leave in fours, one to each corner: cards 4 to 7 start at 0.08 s, and card 51,
        // counted as 48, at 0.96 s.
        const float a = 0.02f * static_cast<float>(i - i % 4);
        engine::Node* target = targets[i];
        run->Add(std::make_unique<MoveAnimation>())
            .Setting(std::vector<engine::Vec3>{target->LocalPosition()},
                     std::vector<engine::Vec3>{target->LocalPosition(), corners[i % 4]}, approach, kLinear);
        delays.push_back(a);
        groups.push_back({target});
        // The running part starts at a + approach and lasts 6 - a, so all the cards stop together
        // at 6 + approach, which is 6.5 s with aniTime 2.
        run->Add(std::make_unique<OnPlayAnimation>())
            .Setting(6.0f - a, [top, right, speed](const WinTargets& cards) {
                // Scaling by the frame time keeps the speed steady: 1650 pixels per second at 60
                // frames per second is a step of 27.5.
                const float step = speed * engine::Engine::Instance().GetTime().DeltaTime();
                for (engine::Node* c : cards) {
                    engine::Vec3 p = c->LocalPosition();
                    if (p.x > -right && p.x < right) {
                        // Clamping makes a card stop exactly on the corner. The next frame then
                        // fails both edge tests and takes a corner branch, which starts it along
                        // the next edge.
                        p.x = p.y <= 0 ? std::max(-right, p.x - step) : std::min(right, p.x + step);
                    } else if (p.y > -top && p.y < top) {
                        // The right edge leads down and the left edge up, which with left along
                        // the bottom and right along the top makes the round clockwise.
                        p.y = p.x > 0 ? std::max(-top, p.y - step) : std::min(top, p.y + step);
                    } else if (p.x > 0) {
                        if (p.y <= 0) p.x -= step; else p.y -= step;  // bottom right goes left, top right down
                    } else {
                        if (p.y <= 0) p.y += step; else p.x += step;  // bottom left goes up, top left right
                    }
                    c->SetLocalPosition(p);
                }
            });
        // Pushed with its group right after the animation is added, which keeps the three lists in
        // step.
        delays.push_back(a + approach);
        groups.push_back({target});
    }
    // The member is shared with Fireworks and CarTrain. Replacing it destroys the former
    // composite, whose run PlayAnition has already ended.
    FireworksAni = std::move(run);
    return PlayTimed(*FireworksAni, delays, groups, [this] { HideRealCards(); });
}

// --- celebrations 9 to 18: figures -------------------------------------------------

engine::SequenceHandle WinAnimtionManage::PlaySvgAni(const std::vector<engine::Node*>& transforms,
                                                     CompositeAnimation& ani) {
    // Both calls come before Play, so the cards have their faces and shapes, and their container
    // is active, when the sequence is made.
    SetAniCardSprite(transforms);
    ShowSvg();
    return ani.Play(aniCard, [this] { Ended([this] { RestoreAniCards(); }); }, [this] { if (onPlay) onPlay(); },
                    this);
}

// Draws one or two strokes with the real cards, then treats the drawing as a whole by scaling and
// turning the container the cards lie in, and fades the cards out.
engine::SequenceHandle WinAnimtionManage::PlaySvgAni2(const std::vector<engine::Node*>& strokes0,
                                                      const std::vector<engine::Node*>& strokes1, engine::Vec3 turn) {
    const Nodes cards = Range(RealCards(), true);
    engine::Node* front = GameFronts.empty() ? nullptr : GameFronts[0];
    // The colours are recorded before the fade is set up, so RestoreRealCards can give the cards
    // their opacity back.
    savedColors.clear();
    std::vector<engine::Image*> images;
    for (engine::Node* card : cards) card->GetComponentsInChildren(images, true);
    for (engine::Image* image : images) savedColors.emplace_back(image, image->GetColor());
    std::vector<std::vector<engine::Vec3>> strokes = {Positions(strokes0)};
    if (!strokes1.empty()) strokes.push_back(Positions(strokes1));
    const float f = Portrait() ? 1.0f : 0.9f;
    auto drawing = std::make_unique<CompositeAnimation>();
    drawing->Add(std::make_unique<ShowPathAnimation>()).Setting(strokes, 1.3f, f * LayoutScale());
    drawing->Add(std::make_unique<ScaleAnimation>()).Setting(1.1f, 1.3f, 2, kLinear);
    drawing->Add(std::make_unique<RoateAnimation>()).Setting(turn, 0.3f, kLinear, RoateAnimation::kLocalAxisAdd);
    drawing->Add(std::make_unique<FadeAnimation>()).Setting(0.0f, 0.5f, kLinear, 0.0f);
    const Nodes frontGroup = front ? Nodes{front} : Nodes{};
    // One group per animation: the path and the fade act on the single cards, the scale and the
    // turn on the container. An absent container leaves those two without targets.
    const std::vector<Nodes> groups = {cards, frontGroup, frontGroup, cards};
    // The slot follows from the arguments: a turn about z is the star, a missing second stroke the
    // vortex, and two strokes the remaining figure.
    std::unique_ptr<CompositeAnimation>& slot = turn.z != 0 ? StarAni : (strokes1.empty() ? VortexAni : SIAni);
    slot = std::move(drawing);
    return slot->Play([this] { Ended([this] {
                          // Hidden first, so that restoring the colours and the container does not
                          // make the faded cards flash up again.
                          HideRealCards();
                          RestoreRealCards();
                      }); },
                      [this] { if (onPlay) onPlay(); }, this, groups);
}

// --- celebrations 19 to 23: the animation cards on paths ------------------------------

engine::SequenceHandle WinAnimtionManage::BallMove() {
    const Nodes& ball = Points("BallMovePos");
    Nodes places;
    // The points are reused in turn when there are fewer of them than cards; with 13 points, card
    // 14 takes point 1. With no points the list stays empty and the cards get the default shape.
    for (std::size_t i = 0; i < aniCard.size() && !ball.empty(); ++i) places.push_back(ball[i % ball.size()]);
    SetAniCardSprite(places);
    ShowSvg();
    BallMoveAni = std::make_unique<CompositeAnimation>();
    std::vector<Nodes> groups;
    for (std::size_t g = 0; g < 4; ++g) {
        // The four groups share the same starting places and path; they differ only in their
        // cards.
        BallMoveAni->Add(std::make_unique<MoveAnimation>()).Setting(ball, Points("BallMovePath"), 3.0f, kInSine);
        groups.push_back(Slice(aniCard, g * 13, 13));
    }
    return BallMoveAni->Play(0.3f, [this] { Ended([this] { RestoreAniCards(); }); },
                             [this] { if (onPlay) onPlay(); }, this, groups);
}

engine::SequenceHandle WinAnimtionManage::CircleTurn() {
    const Nodes& big = Points("CircleTurnBigPath");
    // The first point is needed for the cards' shape and for regrouping, so without it the wave
    // plays instead.
    if (big.empty()) return Wave();
    // Every card takes its scale, turn and pivot from the same point.
    SetAniCardSprite(Nodes(aniCard.size(), big[0]));
    ShowSvg();
    CircleTurnAni = std::make_unique<CompositeAnimation>();
    std::vector<float> delays;
    std::vector<Nodes> groups;
    // Appends to the animations, delays and groups together, because PlayTimed matches them by
    // index.
    auto add = [&](std::unique_ptr<BaseWinAnimation> ani, float at, Nodes group) {
        CircleTurnAni->anis.push_back(std::move(ani));
        delays.push_back(at);
        groups.push_back(std::move(group));
    };
    auto path = [](std::vector<engine::Vec3> points, float time, float spread) {
        auto run = std::make_unique<DelayPathAnimation>();
        run->Setting(std::move(points), time, spread, kLinear, 1);
        return run;
    };
    // The schedule has three parts: the big circle with the whole pack from 0, regrouping from 1.3
    // s, and four small circles of 13 cards from 2.0 s.
    add(path(Positions(big), 1.2f, 0.6f), 0.0f, aniCard);
    for (std::size_t g = 0; g < 4; ++g)
        add(path(Positions(Points("CircleTurnSmallPath" + std::to_string(g))), 1.2f, 0.6f), 2.0f,
            Slice(aniCard, g * 13, 13));
    for (std::size_t k = 0; k < aniCard.size(); ++k) {
        for (int wave = 0; wave < 2; ++wave) {
            auto spin = std::make_unique<RoateAnimation>();
            spin->Setting({0, 0, -360}, 0.6f, kLinear, RoateAnimation::kLocalAxisAdd);
            // One full turn per card in each of the two circle parts. In the first, card 26 starts
            // at 0.3 s; in the second the count restarts in each group, so card 26 starts at 2.0 s
            // with cards 0, 13 and 39.
            const float at = wave == 0 ? static_cast<float>(k) * 0.6f / 52.0f
                                       : 2.0f + static_cast<float>(k % 13) * 0.6f / 12.0f;
            add(std::move(spin), at, {aniCard[k]});
        }
    }
    for (std::size_t g = 0; g < 4; ++g) {
        const Nodes& small = Points("CircleTurnSmallPath" + std::to_string(g));
        // Leads each group from the big circle's first point to the first point of its own small
        // circle, where the last part picks it up.
        std::vector<engine::Vec3> regroup = {big[0]->LocalPosition()};
        if (!small.empty()) regroup.push_back(small[0]->LocalPosition());
        add(path(regroup, 0.6f, 0.3f), 1.3f, Slice(aniCard, g * 13, 13));
    }
    return PlayTimed(*CircleTurnAni, delays, groups, [this] { RestoreAniCards(); });
}

engine::SequenceHandle WinAnimtionManage::Wave() {
    Nodes places;
    for (std::size_t i = 0; i < aniCard.size(); ++i) {
        // Rows of 13 cards, one per wave path; the limit of 3 puts any cards beyond the 52nd in
        // the last row.
        const Nodes& wave = Points("WavePath" + std::to_string(std::min<std::size_t>(i / 13, 3)));
        // A null entry is fine here: SetAniCardSprite gives such a card the default shape.
        places.push_back(wave.empty() ? nullptr : wave[0]);
    }
    SetAniCardSprite(places);
    ShowSvg();
    WaveAni = std::make_unique<CompositeAnimation>();
    std::vector<Nodes> groups;
    for (std::size_t g = 0; g < 4; ++g) {
        WaveAni->Add(std::make_unique<DelayPathAnimation>())
            .Setting(Points("WavePath" + std::to_string(g)), 5.0f, 1.0f, kLinear, 1);
        groups.push_back(Slice(aniCard, g * 13, 13));
    }
    // The four waves start together; the delays are zero for each.
    return PlayTimed(*WaveAni, {0, 0, 0, 0}, groups, [this] { RestoreAniCards(); });
}

engine::SequenceHandle WinAnimtionManage::Fireworks() {
    const Nodes& pos = Points("FireworksPos");
    // The eight points give the shapes of one rocket's cards, and pos[i % 8] below needs all of
    // them.
    if (pos.size() < 8) return Wave();
    Nodes places;
    // Six rockets of eight cards use 48. The remaining four are dressed but get no animation, so
    // they stay far away.
    for (std::size_t i = 0; i < aniCard.size(); ++i) places.push_back(i < 48 ? pos[i % 8] : pos[0]);
    SetAniCardSprite(places);
    ShowSvg();
    const engine::Vec2 canvas = Canvas();
    // The shorter side sets the spread, so bursts stay within the canvas in either orientation:
    // 1080 gives x within 324 of the centre and y up to 270 above it.
    const float m = std::min(canvas.x, canvas.y);
    FireworksAni = std::make_unique<CompositeAnimation>();
    std::vector<float> delays;
    std::vector<Nodes> groups;
    // Works like the helper in CircleTurn, but with a single card per animation.
    auto add = [&](std::unique_ptr<BaseWinAnimation> ani, float at, engine::Node* card) {
        FireworksAni->anis.push_back(std::move(ani));
        delays.push_back(at);
        groups.push_back({card});
    };
    auto move = [](engine::Vec3 from, engine::Vec3 to, float time) {
        auto ani = std::make_unique<MoveAnimation>();
        ani->Setting(std::vector<engine::Vec3>{from}, std::vector<engine::Vec3>{from, to}, time, kLinear);
        return ani;
    };
    auto fade = [](float time) {
        auto ani = std::make_unique<FadeAnimation>();
        ani->Setting(0.0f, time, kLinear, 0.0f);
        return ani;
    };
    for (std::size_t r = 0; r < 6; ++r) {
        const float t = RandomRange(0.6f, 0.8f);
        const float x = m * RandomRange(-0.3f, 0.3f);
        const float y = m * RandomRange(0.0f, 0.25f);
        // The start uses this rocket's own random interval, not a running sum: rocket 3 with t =
        // 0.7 starts at 2.1 s.
        const float b = static_cast<float>(r) * t;
        const engine::Vec3 burst{x, y, 0};
        // The first card of the eight is the rocket. It climbs one canvas height and reaches the
        // burst point after 0.8 s.
        add(move({x, y - canvas.y, 0}, burst, 0.8f), b, aniCard[8 * r]);
        // Fading in 0.001 s makes the rocket vanish at the moment its sparks begin to move.
        add(fade(0.001f), b + 0.8f, aniCard[8 * r]);
        for (std::size_t j = 1; j < 8; ++j) {
            engine::Node* spark = aniCard[8 * r + j];
            // The spark's direction comes from the turn SetAniCardSprite copied from its point, so
            // that call has to precede this loop.
            const float turn = spark->LocalEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
            // The card's own upward direction: a turn of 90 degrees gives (-1, 0), so that spark
            // flies left.
            const engine::Vec3 up{-std::sin(turn), std::cos(turn), 0};
            // The spark flies from 85 to 170 units off the burst point and starts to fade when it
            // gets there, 1.2 s after the rocket's start.
            add(move(burst + up * 85.0f, burst + up * 170.0f, 0.4f), b + 0.8f, spark);
            add(fade(0.4f), b + 1.2f, spark);
        }
    }
    return PlayTimed(*FireworksAni, delays, groups, [this] { RestoreAniCards(); });
}

engine::SequenceHandle WinAnimtionManage::CarTrain() {
    const Nodes& path = Points("CarPath");
    if (path.empty()) return Wave();
    SetAniCardSprite(Nodes(aniCard.size(), path[0]));
    ShowSvg();
    const engine::Vec2 canvas = Canvas();
    // Half the sum of the sides is at least half the diagonal, so a card centred on this circle is
    // not inside the canvas: 1080 x 1920 gives 1500.
    const float radius = (canvas.x + canvas.y) / 2.0f;
    for (engine::Node* card : aniCard) {
        const float a = 2.0f * std::numbers::pi_v<float> * RandomRange(0.0f, 1.0f);
        // Has to follow SetAniCardSprite, which sends the cards far away. They come in from random
        // directions instead.
        card->SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0});
    }
    FireworksAni = std::make_unique<CompositeAnimation>();
    FireworksAni->Add(std::make_unique<LoopPathAnimation>())
        .Setting(path, 4.0f, kLinear, 8.0f / 11.0f, 1.0f, aniTime / 8.0f);
    FireworksAni->Add(std::make_unique<FadeAnimation>()).Setting(0.0f, 0.25f, kLinear, 0.06f);
    // Counted back from aniTime / 8 + 4 s so that 52 fades, 0.06 s apart and 0.25 s long, fit in
    // before it: aniTime 2 gives 4.25 - 3.37 = 0.88 s.
    const float fadeAt = aniTime / 8.0f + 4.0f - (0.06f * 52.0f + 0.25f);
    return PlayTimed(*FireworksAni, {0.0f, fadeAt}, {aniCard, aniCard}, [this] { RestoreAniCards(); },
                     [this] {
                         // Called each frame because the direction to the next card changes as the
                         // train moves, and before onPlay, which then sees the turned cards.
                         OrientTrain();
                         if (onPlay) onPlay();
                     });
}

void WinAnimtionManage::OrientTrain() {
    // Turns the top of each card towards the next one in the list; the remainder below makes the
    // last card face the first.
    const std::size_t n = aniCard.size();
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec3 from = aniCard[i]->LocalPosition();
        const engine::Vec3 to = aniCard[(i + 1) % n]->LocalPosition();
        const engine::Vec3 d = to - from;
        const float length = d.Length();
        float angle = 0;
        // Two cards on the same spot have no direction between them, so the angle stays 0 and the
        // division is skipped.
        if (length >= 1e-15f) {
            // Rounding can push the quotient slightly past 1, where acos would return NaN.
            const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
            angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
            // acos yields 0 to 180 and cannot tell left from right. A next card straight to the
            // right gives 90, negated to -90, a clockwise turn.
            if (d.x > 0) angle = -angle;
        }
        aniCard[i]->SetLocalEulerAngles({0, 0, angle});
    }
}

}  // namespace tripeaks
