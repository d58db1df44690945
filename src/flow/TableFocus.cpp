/*
 * Moves a keyboard focus over the table and passes the chosen play or draw on. The places are not
 * kept: Move, Activate and PlaceRing each build a new list with Targets, and Current finds the
 * focus in it again. What lasts between calls is the card pointer or the stock flag, plus the last
 * position, which serves when the card is gone. Focus is where these are set together. Awake makes
 * the ring, and until then PlaceRing does nothing.
 */
#include "flow/TableFocus.h"

#include <cmath>
#include <limits>

#include "engine/input/PointerInput.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/ICardController.h"
#include "rules/IGamePanels.h"
#include "ui/UIFocusRing.h"

namespace tripeaks {
namespace {
// The y axis points up, so Up is +1. A value outside the enum gives the zero vector, for which
// Step finds nothing ahead and stays where it is.
engine::Vec2 Unit(TableFocus::Direction direction) {
    switch (direction) {
        case TableFocus::Direction::Left: return {-1, 0};
        case TableFocus::Direction::Right: return {1, 0};
        case TableFocus::Direction::Up: return {0, 1};
        case TableFocus::Direction::Down: return {0, -1};
    }
    return {};
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Places closer than this (pixels) count as level with each other.
constexpr float kLevel = 1.0f;
}  // namespace

TableFocus::TableFocus(Game& game, ICardController& controller, const IGamePanels& panels,
                       const engine::PointerInput* pointer)
    : game(game), controller(controller), panels(panels), pointer(pointer) {}

TableFocus::~TableFocus() = default;

void TableFocus::Awake() { ring = std::make_unique<UIFocusRing>(GetNode(), "FocusRing"); }

std::vector<TableFocus::Target> TableFocus::Targets(const Game& game) {
    std::vector<Target> targets;
    const GameHeap& gh = game.GH();
    for (const Card* card : gh.CanMove()) {
        const int index = gh.GetIndex(card);
        // A negative index has no place on the table, so the card is skipped before Pos is asked
        // for it.
        if (index < 0) continue;
        const engine::Vec3 at = gh.Pos(index);
        targets.push_back({card, {at.x, at.y}, game.CanPlayCard(*card)});
    }
    // A stock that holds cards is listed even when no draw is allowed now; only its playable flag
    // turns false, so plain arrow keys can still reach it.
    if (game.SH().Count() > 0) {
        const engine::Vec3 at = game.SH().Position();
        targets.push_back({nullptr, {at.x, at.y}, game.CanDraw()});
    }
    return targets;
}

// Scores each candidate as distance ahead plus twice the distance sideways and keeps the lowest.
// Going Right from (0,0), a card at (100,0) scores 100 and one at (60,30) scores 60 + 60 = 120, so
// the first wins although the second is closer in a straight line. On equal scores the earlier
// target stays.
int TableFocus::Step(const std::vector<Target>& targets, int from, Direction direction, bool playableOnly) {
    if (from < 0 || from >= static_cast<int>(targets.size())) return from;
    const engine::Vec2 d = Unit(direction);
    const engine::Vec2 origin = targets[static_cast<std::size_t>(from)].position;
    int best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        const Target& t = targets[static_cast<std::size_t>(i)];
        if (i == from || (playableOnly && !t.playable)) continue;
        const engine::Vec2 delta = t.position - origin;
        const float ahead = delta.x * d.x + delta.y * d.y;
        // Ahead is the part of the delta along the direction. Anything under one pixel counts as
        // level or behind, so Up or Down does not jump within a row.
        if (ahead < kLevel) continue;
        const float sideways = std::fabs(delta.x * d.y - delta.y * d.x);
        const float score = ahead + 2 * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// The first loop passes over the stock, so a playable card wins even when a draw is possible too.
// Rows within one pixel count as one: cards at y 200.5 and 200 are ordered by x alone.
int TableFocus::First(const std::vector<Target>& targets) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        const Target& t = targets[static_cast<std::size_t>(i)];
        if (!t.playable || !t.card) continue;
        if (best < 0) {
            best = i;
            continue;
        }
        const Target& b = targets[static_cast<std::size_t>(best)];
        // Reading order: the higher row first, then from the left.
        if (t.position.y > b.position.y + kLevel ||
            (std::fabs(t.position.y - b.position.y) <= kLevel && t.position.x < b.position.x))
            best = i;
    }
    if (best >= 0) return best;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (!targets[static_cast<std::size_t>(i)].card) return i;
    return targets.empty() ? -1 : 0;
}

bool TableFocus::TakesKeys() const { return game.Playing() && !panels.WhetherWindowDisplay(); }

// An exact match returns at once; the distances gathered on the way count only when the focused
// place is no longer listed. The result is -1 for an empty list.
int TableFocus::Current(const std::vector<Target>& targets) const {
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        const Target& t = targets[static_cast<std::size_t>(i)];
        // The null test on the card side keeps a cleared focusCard from matching the stock, whose
        // card is null as well.
        if (focusStock ? t.card == nullptr : (t.card != nullptr && t.card == focusCard)) return i;
        const float distance = Distance(t.position, lastPosition);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    return nearest;
}

void TableFocus::Focus(const Target& target) {
    focusCard = target.card;
    focusStock = target.card == nullptr;
    lastPosition = target.position;
    shown = true;
}

// The first key after hiding only shows the focus on First, whatever the direction and
// playableOnly are. Later keys step from the current place. The answer is true even when the focus
// stays put, and false when there are no targets.
bool TableFocus::Move(Direction direction, bool playableOnly) {
    if (!TakesKeys()) return false;
    const std::vector<Target> targets = Targets(game);
    if (targets.empty()) return false;
    const int at = shown ? Step(targets, Current(targets), direction, playableOnly) : First(targets);
    if (at < 0) return false;
    Focus(targets[static_cast<std::size_t>(at)]);
    PlaceRing();
    return true;
}

// Finds the focus anew before acting, so if the card has left since the last frame, the nearest
// target is the one acted on. On a stock that cannot be drawn from it does nothing but still
// returns true.
bool TableFocus::Activate() {
    if (!shown || !TakesKeys() || !game.CanPlay()) return false;
    const std::vector<Target> targets = Targets(game);
    const int at = Current(targets);
    if (at < 0) return false;
    const Target& target = targets[static_cast<std::size_t>(at)];
    // Remembers the place before the play is requested, so that when the card leaves, the next
    // search starts from where it lay.
    Focus(target);
    // The card's id is used as its index in AllCards, so ids must follow the order of that list.
    if (target.card) {
        // The table's own card: the same request a tap on it makes.
        controller.PushAll(*game.AllCards()[static_cast<std::size_t>(target.card->GetId())]);
    } else if (game.CanDraw()) {
        controller.NextStandby();
    }
    return true;
}

// The last position is left as it is: it is read only while the focus shows, and the next Move
// sets it again.
void TableFocus::Hide() {
    shown = false;
    focusCard = nullptr;
    focusStock = false;
    if (ring) ring->Hide();
}

// Hiding comes before placing, so the ring is gone in the same frame as the touch or the panel.
void TableFocus::LateUpdate() {
    if (shown && (!TakesKeys() || (pointer && pointer->PointerWentDown()))) Hide();
    PlaceRing();
}

void TableFocus::PlaceRing() {
    if (!ring) return;
    if (!shown) {
        ring->Hide();
        return;
    }
    const std::vector<Target> targets = Targets(game);
    const int at = Current(targets);
    if (at < 0) {
        ring->Hide();
        return;
    }
    // Focusing again stores the place just found, so the ring follows a target that moves, and a
    // replacement for a lost card becomes the focus itself.
    Focus(targets[static_cast<std::size_t>(at)]);
    // Positions are in the space of the game's front node and are converted to this node's space
    // for the ring. Without a front node they are used unchanged.
    const engine::Node* front = game.GameFront();
    const engine::Vec2 center = front ? engine::RectLayout::TransformPoint(*front, lastPosition, GetNode())
                                      : lastPosition;
    const engine::Vec2 size = game.CardSize();
    // The last value is a twentieth of the card width, rounded, but at least 3: a width of 100
    // gives 5, a width of 40 gives 3 instead of 2.
    ring->Show(center, size, std::fmax(3.0f, std::round(size.x * 0.05f)));
}

}  // namespace tripeaks
