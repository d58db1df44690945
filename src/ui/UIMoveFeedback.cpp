/*
 * Shows the points of a play and the length of a run over the table, keeping both off the cards
 * that can be played. Played takes the next label of a fixed ring, finds it a place through
 * PlayableRects and PointsPlace, and starts a rise and a fade; the run goes to ShowCombo or
 * HideCombo. Since a move changes which cards are playable, Played and RunChanged call
 * DropCovering before they show anything new. LateUpdate clears the lot on a resize or an empty
 * move list. Awake creates the nodes the rest write to, so it has to run first.
 */
#include "ui/UIMoveFeedback.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/LanguageManager.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "rules/MoveResult.h"
#include "ui/UIText.h"

namespace tripeaks {
namespace {
constexpr engine::Color kPoints{1.0f, 0.84f, 0.31f, 1.0f};
constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kComboText{1.0f, 0.95f, 0.80f, 1.0f};
constexpr engine::Color kComboBacking{0.0f, 0.0f, 0.0f, 0.45f};

// The rectangle of a box of `size` centred on `c` (y up: x, y is the lower left).
engine::Rect Box(engine::Vec2 c, engine::Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}; }

// The area two rectangles share. Both sides are tested because two negative ones would multiply to
// a positive area: -2 by -3 would count as 6. Rectangles that only touch share nothing.
float Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool Inside(const engine::Rect& r, const engine::Rect& bounds) {
    return r.x >= bounds.x && r.y >= bounds.y && r.x + r.width <= bounds.x + bounds.width &&
           r.y + r.height <= bounds.y + bounds.height;
}

// The first candidate whose sweep is clear and inside, else the least overlapping one
// inside, else the first.
engine::Vec2 Choose(const std::vector<engine::Vec2>& candidates, engine::Vec2 size, float rise,
                    const std::vector<engine::Rect>& avoid, engine::Rect bounds) {
    // The list must not be empty. This value stands only when no candidate lies inside the bounds.
    engine::Vec2 best = candidates.front();
    float bestOverlap = std::numeric_limits<float>::max();
    for (engine::Vec2 c : candidates) {
        engine::Rect sweep = Box(c, size);
        // The box grows upwards from its lower edge, so it takes in the whole rise: a label 39
        // high rising 54 is tested as 93 high.
        sweep.height += rise;
        if (!Inside(sweep, bounds)) continue;
        float overlap = 0;
        for (const engine::Rect& r : avoid) overlap += Overlap(sweep, r);
        if (overlap == 0) return c;
        // The strict comparison keeps the earlier candidate on a tie, so the order of the list is
        // an order of preference.
        if (overlap < bestOverlap) {
            bestOverlap = overlap;
            best = c;
        }
    }
    return best;
}
}  // namespace

UIMoveFeedback::UIMoveFeedback(const Game& game, std::shared_ptr<engine::Sprite> backing)
    : game(game), backing(std::move(backing)) {}

UIMoveFeedback::~UIMoveFeedback() = default;

void UIMoveFeedback::Awake() {
    for (int i = 0; i < kLabels; ++i) {
        Label& label = labels[static_cast<std::size_t>(i)];
        label.node = GetNode().AddChild("Points" + std::to_string(i));
        label.group = label.node->AddComponent<engine::ViewGroup>();
        label.group->SetBlocksTouches(false);
        label.group->SetInteractable(false);
        engine::Node* shadow = label.node->AddChild("Shadow");
        // Stretched over the label with no size of its own, the text follows the size that Played
        // gives the label for each play. The text node below is set up the same way.
        shadow->Rect().anchorMin = {0, 0};
        shadow->Rect().anchorMax = {1, 1};
        shadow->SetSize({0, 0});
        label.shadow = shadow->AddComponent<engine::Text>();
        engine::Node* text = label.node->AddChild("Text");
        text->Rect().anchorMin = {0, 0};
        text->Rect().anchorMax = {1, 1};
        text->SetSize({0, 0});
        label.text = text->AddComponent<engine::Text>();
        for (engine::Text* t : {label.shadow, label.text}) {
            t->SetRaycastTarget(false);
            t->SetWrap(false);
            t->SetHorizontalAlign(engine::HorizontalAlign::Center);
        }
        label.shadow->SetColor(kShadow);
        label.text->SetColor(kPoints);
        // The nodes are made once here and later only switched on and off, so a play adds none.
        label.node->SetActive(false);
    }
    comboNode = GetNode().AddChild("Combo");
    comboGroup = comboNode->AddComponent<engine::ViewGroup>();
    comboGroup->SetBlocksTouches(false);
    comboGroup->SetInteractable(false);
    comboImage = comboNode->AddComponent<engine::Image>(backing);
    comboImage->SetType(engine::Image::Type::Sliced);
    // The bar's wide rounded border at a third, so a small pill keeps round ends.
    comboImage->SetPixelsPerUnit(3);
    comboImage->SetColor(kComboBacking);
    comboImage->SetRaycastTarget(false);
    engine::Node* text = comboNode->AddChild("Text");
    text->Rect().anchorMin = {0, 0};
    text->Rect().anchorMax = {1, 1};
    text->SetSize({0, 0});
    comboText = text->AddComponent<engine::Text>();
    comboText->SetRaycastTarget(false);
    comboText->SetWrap(false);
    comboText->SetHorizontalAlign(engine::HorizontalAlign::Center);
    comboText->SetColor(kComboText);
    comboNode->SetActive(false);
    if (LanguageManager::Instance)
        LanguageManager::Instance->AddOnLanguageChange([this] { RefreshComboText(); }, Handle());
}

void UIMoveFeedback::OnDestroy() {
    // The handles are touched only while the tween manager exists, as it may already be gone at
    // shutdown. Otherwise the tweens are killed here, because their callbacks capture this
    // component and its labels.
    if (!engine::TweenManager::HasInstance()) return;
    for (Label& label : labels) {
        label.rise.Kill();
        label.fade.Kill();
    }
    comboFade.Kill();
    comboPulse.Kill();
}

engine::Vec2 UIMoveFeedback::PointsPlace(engine::Vec2 slot, engine::Vec2 card, engine::Vec2 size, float rise,
                                         const std::vector<engine::Rect>& avoid, engine::Rect bounds) {
    // Up from the slot by half cards, then the same heights a card to either side.
    std::vector<engine::Vec2> candidates;
    // A whole column is tried before the next one, so a label goes up to four card heights above
    // the slot before it moves sideways. With cards 100 high the steps are 0, 50, 100 up to 400;
    // the columns come in the order middle, left, right, then two cards left and right.
    for (float dx : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f})
        for (int step = 0; step <= 8; ++step)
            candidates.push_back({slot.x + dx * card.x, slot.y + static_cast<float>(step) * card.y * 0.5f});
    return Choose(candidates, size, rise, avoid, bounds);
}

engine::Vec2 UIMoveFeedback::ComboPlace(engine::Vec2 waste, engine::Vec2 stock, engine::Vec2 card, engine::Vec2 size,
                                        const std::vector<engine::Rect>& avoid, engine::Rect bounds) {
    // The sign that points from the stock to the waste pile: waste at 100 and stock at 0 give 1,
    // the right side. Equal positions count as right too.
    const float away = waste.x >= stock.x ? 1.0f : -1.0f;
    const float gap = card.x * 0.25f;
    // Beside, below, diagonally below, then above. With cards 80 wide and a counter 60 wide, the
    // sideways offset between centres is 40 + 20 + 30 = 90.
    const std::vector<engine::Vec2> candidates = {
        {waste.x + away * (card.x / 2 + gap + size.x / 2), waste.y},
        {waste.x, waste.y - card.y / 2 - gap - size.y / 2},
        {waste.x + away * (card.x / 2 + gap + size.x / 2), waste.y - card.y / 2 - gap - size.y / 2},
        {waste.x, waste.y + card.y / 2 + gap + size.y / 2},
    };
    // The counter does not travel, so its sweep is just its own box.
    return Choose(candidates, size, 0, avoid, bounds);
}

std::vector<engine::Rect> UIMoveFeedback::PlayableRects(const Game& game) {
    std::vector<engine::Rect> rects;
    const engine::Vec2 card = game.CardSize();
    const GameHeap& gh = game.GH();
    for (const Card* c : gh.CanMove()) {
        const int index = gh.GetIndex(c);
        // A negative index names no slot, so there is no position to ask for.
        if (index < 0) continue;
        const engine::Vec3 at = gh.Pos(index);
        rects.push_back(Box({at.x, at.y}, card));
    }
    // An empty stock has nothing to play, so its place is free for labels.
    if (game.SH().Count() > 0) {
        const engine::Vec3 at = game.SH().Position();
        rects.push_back(Box({at.x, at.y}, card));
    }
    return rects;
}

engine::Rect UIMoveFeedback::Bounds() const {
    const engine::Vec2 size = game.ScreenSize();
    // The table's origin is the middle of the screen: 1000 by 600 runs from -500 to 500 and from
    // -300 to 300.
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void UIMoveFeedback::Played(const MoveResult& move, int combo) {
    if (move.outcome != MoveResult::Outcome::Played || move.index < 0) return;
    const engine::Vec2 card = game.CardSize();
    // Without a card size neither the font size nor a place can be worked out.
    if (card.y <= 0) return;
    // The play may have uncovered cards under the points of earlier plays.
    DropCovering();
    Label& label = labels[static_cast<std::size_t>(nextLabel)];
    nextLabel = (nextLabel + 1) % kLabels;
    // A label taken again may still be in flight. Its old fade has to stop here, or its completion
    // would switch the label off in the middle of the new rise.
    label.rise.Kill();
    label.fade.Kill();
    const std::string text = "+" + std::to_string(move.points);
    // A quarter of the card's height, but at least 12: a card 120 high gives 30, one 40 high gives
    // 12 instead of 10.
    const int fontSize = std::max(12, static_cast<int>(std::lround(card.y * 0.25f)));
    for (engine::Text* t : {label.shadow, label.text}) {
        t->SetText(text);
        t->SetFontSize(fontSize);
    }
    // Measured only after the text and font size are set, since the preferred width depends on
    // both. With a card 80 wide, a text 30 wide and font size 30, the label is 40 + 12 = 52 wide
    // and 39 high.
    const engine::Vec2 size{std::max(label.text->PreferredWidth(), card.x * 0.5f) + fontSize * 0.4f,
                            static_cast<float>(fontSize) * 1.3f};
    label.node->SetSize(size);
    label.shadow->GetNode().SetAnchoredPosition({fontSize * 0.06f, -fontSize * 0.06f});
    const float rise = card.y * kRise;
    const engine::Vec3 slot = game.GH().Pos(move.index);
    const engine::Vec2 at = PointsPlace({slot.x, slot.y}, card, size, rise, PlayableRects(game), Bounds());
    label.node->SetLocalPosition({at.x, at.y, 0});
    label.node->SetActive(true);
    label.group->SetAlpha(1);
    label.inFlight = true;
    // Kept for DropCovering, which needs to know how far the label still has to go.
    label.top = at.y + rise;
    label.rise = engine::Tween::MoveY(*label.node, at.y + rise, kRiseTime).SetEase(engine::Ease::OutQuad);
    // The fade waits 0.45 s and lasts 0.45 s, so it ends together with the 0.9 s rise. The
    // captured pointer stays good because the labels sit in a fixed array inside this component.
    label.fade = engine::Tween::Fade(*label.group, 0, kRiseTime / 2)
                     .SetDelay(kRiseTime / 2)
                     .SetEase(engine::Ease::InQuad)
                     .OnComplete([this, i = &label] {
                         i->inFlight = false;
                         i->node->SetActive(false);
                     })
                     .SetTarget(*this);
    if (combo >= 2) {
        ShowCombo(combo);
    } else {
        HideCombo(true);
    }
}

// Tests each label against the cards playable now, since its place was chosen against those
// playable when it started.
void UIMoveFeedback::DropCovering() {
    const std::vector<engine::Rect> playable = PlayableRects(game);
    for (Label& label : labels) {
        if (!label.inFlight) continue;
        // What is left of its way up.
        const engine::Vec3 at = label.node->LocalPosition();
        const engine::Vec2 size = label.node->Rect().size;
        // The test starts at the label's present position, so cards it has already passed no
        // longer count. At y 120 with its top at 145, a label 39 high is tested as 64 high.
        engine::Rect sweep = Box({at.x, at.y}, size);
        sweep.height += std::max(0.0f, label.top - at.y);
        const bool covers = std::any_of(playable.begin(), playable.end(),
                                        [&](const engine::Rect& r) { return Overlap(sweep, r) > 0; });
        if (!covers) continue;
        label.rise.Kill();
        label.fade.Kill();
        label.inFlight = false;
        label.node->SetActive(false);
    }
}

void UIMoveFeedback::RunChanged(int combo) {
    // An undo puts a card back on the tableau, perhaps under points still rising.
    DropCovering();
    if (combo >= 2) {
        ShowCombo(combo);
    } else {
        HideCombo(true);
    }
}

void UIMoveFeedback::RefreshComboText() {
    // A run below two has no counter text, and a language change may find the counter hidden.
    // While the counter fades the value is already 0, so it keeps its old text to the end.
    if (comboValue < 2 || !comboText) return;
    comboText->SetText(engine::TextFormat::Format(UIText::Get(comboKey), {std::to_string(comboValue)}));
}

void UIMoveFeedback::ShowCombo(int combo) {
    const engine::Vec2 card = game.CardSize();
    if (card.y <= 0) return;
    // A new run can reach two plays while the last counter is still fading. Its fade has to stop
    // first, or its completion would hide the counter shown here.
    comboFade.Kill();
    comboPulse.Kill();
    comboFading = false;
    // Compared before the old value is overwritten. Going from 2 to 3 swells, an undo from 3 to 2
    // only changes the text, and a counter coming back after HideCombo swells because its value
    // was reset to 0.
    const bool grew = combo > comboValue;
    comboValue = combo;
    const int fontSize = std::max(12, static_cast<int>(std::lround(card.y * 0.18f)));
    comboText->SetFontSize(fontSize);
    // The text and font size have to be in place before the width is measured below.
    RefreshComboText();
    const engine::Vec2 size{comboText->PreferredWidth() + fontSize * 1.2f, fontSize * 1.7f};
    comboNode->SetSize(size);
    const engine::Vec3 waste = game.CH().Pos();
    const engine::Vec3 stock = game.SH().Position();
    const engine::Vec2 at =
        ComboPlace({waste.x, waste.y}, {stock.x, stock.y}, card, size, PlayableRects(game), Bounds());
    comboNode->SetLocalPosition({at.x, at.y, 0});
    comboNode->SetActive(true);
    comboGroup->SetAlpha(1);
    comboNode->SetLocalScale({1, 1, 1});
    if (grew) {
        // A small swell as the run grows; calm enough to read while playing on.
        comboNode->SetLocalScale({1.12f, 1.12f, 1});
        comboPulse = engine::Tween::Scale(*comboNode, 1.0f, 0.25f).SetEase(engine::Ease::OutQuad);
    }
}

void UIMoveFeedback::HideCombo(bool fade) {
    // A second request to fade is ignored while one runs, so the fade does not start over; a
    // request to hide at once still goes through.
    if (!comboNode || !comboNode->ActiveSelf() || (fade && comboFading)) return;
    comboPulse.Kill();
    // Reset at the start of the fade, not at its end, so that a run beginning meanwhile counts as
    // growing.
    comboValue = 0;
    if (!fade) {
        comboFade.Kill();
        comboFading = false;
        comboNode->SetActive(false);
        return;
    }
    comboFading = true;
    comboFade = engine::Tween::Fade(*comboGroup, 0, kComboFade)
                    .SetEase(engine::Ease::OutQuad)
                    .OnComplete([this] {
                        comboFading = false;
                        comboNode->SetActive(false);
                    })
                    .SetTarget(*this);
}

void UIMoveFeedback::ClearAll() {
    for (Label& label : labels) {
        label.rise.Kill();
        label.fade.Kill();
        label.inFlight = false;
        label.node->SetActive(false);
    }
    HideCombo(false);
}

void UIMoveFeedback::LateUpdate() {
    const engine::Vec2 now = game.ScreenSize();
    // The remembered size starts empty, so the first call with a real size counts as a resize.
    // Places were worked out for the old size and no longer hold after a change.
    const bool resized = now.x != screen.x || now.y != screen.y;
    screen = now;
    if (resized || game.Actions().empty()) ClearAll();
}

std::vector<std::string> UIMoveFeedback::PointsShown() const {
    std::vector<std::string> shown;
    for (int i = 0; i < kLabels; ++i) {
        // The next label to be reused is the oldest, so the walk starts there: with nextLabel at 2
        // the order is 2, 3, 0, 1. PointsNodes walks the same way, so entries of the two lists
        // match by index.
        const Label& label = labels[static_cast<std::size_t>((nextLabel + i) % kLabels)];
        if (label.inFlight) shown.push_back(label.text->GetText());
    }
    return shown;
}

std::vector<const engine::Node*> UIMoveFeedback::PointsNodes() const {
    std::vector<const engine::Node*> nodes;
    for (int i = 0; i < kLabels; ++i) {
        const Label& label = labels[static_cast<std::size_t>((nextLabel + i) % kLabels)];
        if (label.inFlight) nodes.push_back(label.node);
    }
    return nodes;
}

std::string UIMoveFeedback::ComboShown() const {
    // A counter that is fading out already counts as hidden, though its node is still active.
    return comboNode && comboNode->ActiveSelf() && !comboFading ? comboText->GetText() : std::string{};
}

}  // namespace tripeaks
