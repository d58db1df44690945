/*
 * Gives one card node its look, motion and touch handling. Init relies on the context being set,
 * because the kept flip and wiggle take their durations from it, and sizing and pictures rely on
 * the children made in Awake. Face changes only set a flag, which the picture code reads later.
 * Every tween names the card as its target, so one call can end them all, while the "MOVE" tag
 * marks those a layout change completes early. Taps are sorted by pile and passed to the
 * controller; no pile is changed here.
 */
#include "rules/Card.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewGroup.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/ICardController.h"
#include "rules/ICardPictures.h"
#include "rules/ICardSound.h"
#include "rules/ICardTable.h"

namespace tripeaks {


namespace {
// The card art is drawn for this width.
constexpr float kArtWidth = 140.0f;
}  // namespace

Card::Card() = default;
Card::~Card() = default;

void Card::Awake() {
    engine::Node& node = GetNode();
    engine::Node* shadowNode = node.AddChild("shadow");
    shadow = shadowNode->AddComponent<engine::Image>();
    shadow->SetRaycastTarget(false);
    engine::Node* imageNode = node.AddChild("image");
    image = imageNode->AddComponent<engine::Image>();
    rim = node.AddChild("rim");
    // The rim lies over the picture, so it must let touches through to it.
    rim->AddComponent<engine::ViewGroup>()->SetBlocksTouches(false);
}

void Card::Init(int id) {
    this->id = id;
    // Ids run suit by suit: id 27 gives rank 27 % 13 = 1 (a Two) and suit 27 / 13 = 2.
    number = id % 13;
    isFront = false;
    GetNode().SetName(std::to_string(id));
    BuildFlip();
    BuildRotate();
}

void Card::BuildFlip() {
    engine::Node& node = GetNode();
    // Each half closes or opens the width: a flip of 0.3 s takes 0.15 s to reach zero width and
    // 0.15 s to open again.
    const float half = context.timings.flip * 0.5f;
    flipTween.Kill();  // a card initialised again keeps a single flip
    flipTween = engine::Tween::Sequence();
    flipTween.Append(engine::Tween::ScaleX(node, 0.0f, half))
        // The picture is chosen when the card is edge-on, from the face state of that
        // moment.
        .AppendCallback([this] { ApplyPicture(); })
        .Append(engine::Tween::ScaleX(node, 1.0f, half))
        .SetTag("CARD")
        .SetTarget(*this)
        .SetAutoKill(false)
        .Paused();
}

void Card::BuildRotate() {
    engine::Node& node = GetNode();
    rotateTween.Kill();
    rotateTween = engine::Tween::Sequence();
    // The middle swing covers 28 degrees against 14 for the outer two, so it gets twice their
    // time: 0.075, 0.15 and 0.075 s for a wiggle of 0.3 s.
    rotateTween.Append(engine::Tween::Rotate(node, {0.0f, 0.0f, 14.0f}, context.timings.rotate * 0.25f))
        .Append(engine::Tween::Rotate(node, {0.0f, 0.0f, -14.0f}, context.timings.rotate * 0.5f))
        .Append(engine::Tween::Rotate(node, {0.0f, 0.0f, 0.0f}, context.timings.rotate * 0.25f))
        .SetTarget(*this)
        .SetAutoKill(false)
        .Paused();
}

bool Card::IsContinuous(const Card& other) const {
    const int d = number - other.number;
    // A difference of 12 arises only between King (12) and Ace (0); Queen and Ace differ by 11 and
    // do not match.
    return d == 1 || d == -1 || d == 12 || d == -12;
}

engine::Vec2 Card::Size() const {
    if (context.table) return context.table->CardSize();
    // Without a table the node keeps the size it already has.
    return GetNode().Rect().size;
}

void Card::RestCardSize() {
    const engine::Vec2 size = Size();
    GetNode().SetSize(size);
    image->GetNode().SetSize(size);
    // The shadow is slightly larger than the card: a 140 by 220 card gets one of about 142.8 by
    // 235.9.
    shadow->GetNode().SetSize({size.x * 1.02f, size.y / 152.0f * 163.0f});
    // The rim is scaled rather than resized, so a card 70 wide shows it at half size.
    const float s = size.x / kArtWidth;
    rim->SetLocalScale({s, s, s});
}

void Card::ApplyPicture() {
    if (!context.pictures) return;
    if (isFront) {
        // The chosen set is read at each refresh, so a changed setting shows from the next one on;
        // without settings set 0 is used.
        const int mode = context.data ? context.data->SettingCardFront() : 0;
        image->SetSprite(context.pictures->GetCardFront(id, mode));
        shadow->SetSprite(context.pictures->GetCardShadow(mode));
    } else {
        const int mode = context.data ? context.data->SettingCardBack() : 0;
        image->SetSprite(context.pictures->GetCardBack(mode));
        shadow->SetSprite(context.pictures->GetCardBackShadow());
    }
}

void Card::FilpAni(bool ani) {
    if (!ani) {
        ApplyPicture();
        return;
    }
    // Someone may have killed every tween (a scene-wide kill); make the flip anew.
    if (!flipTween.IsValid()) BuildFlip();
    flipTween.Restart();
}

void Card::UpdateCardFrontSprite(int index) {
    if (!isFront || !context.pictures) return;
    image->SetSprite(context.pictures->GetCardFront(id, index));
    shadow->SetSprite(context.pictures->GetCardShadow(index));
}

void Card::UpdateCardBackSprite(int index) {
    if (isFront || !context.pictures) return;
    image->SetSprite(context.pictures->GetCardBack(index));
    shadow->SetSprite(context.pictures->GetCardBackShadow());
}

void Card::MoveTo(engine::Vec3 pos, float time, std::function<void()> callBack) {
    engine::Node& node = GetNode();
    node.SetAsLastSibling();
    if (time > 0.0f) {
        // The handle is not kept, so Flying and StopAni ignore plain moves; they are reached
        // through the tag or the target.
        auto move = engine::Tween::Move(node, pos, time).SetTag("MOVE").SetTarget(*this);
        if (callBack) move.OnComplete(std::move(callBack));
        return;
    }
    node.SetLocalPosition(pos);
    if (callBack) callBack();
}

void Card::CompleteMoveTo(float time) {
    if (!context.table) {
        engine::Log::Error("The card has no table to fly to");
        return;
    }
    const engine::Vec3 waste = context.table->CH().Pos();
    if (time <= 0.0f) {
        MoveTo(waste, time);
        return;
    }
    engine::Node& node = GetNode();
    node.SetAsLastSibling();
    const float t = time;
    const float h = Size().y;
    const float y0 = context.table->GH().Position().y;
    // The arc takes 1.2 + 0.96 = 2.16 times `time` and the landing four quarters, 3.16 in all:
    // 0.948 s for a `time` of 0.3. The slide and the turn start at 0 and last 2.16, ending as the
    // card touches down.
    const float q = t * 0.25f;
    tween = engine::Tween::Sequence();
    // Up in an arc to half a card above the tableau's origin, then down onto the pile,
    // while it slides across and turns once round.
    tween.Append(engine::Tween::MoveY(node, y0 + h * 0.5f, 1.2f * t).SetEase(engine::Ease::OutSine))
        .Append(engine::Tween::MoveY(node, waste.y, 0.96f * t).SetEase(engine::Ease::InSine))
        .Insert(0.0f, engine::Tween::MoveX(node, waste.x, 2.16f * t).SetEase(engine::Ease::Linear))
        .Insert(0.0f, engine::Tween::Rotate(node, {0.0f, 0.0f, 360.0f}, 2.16f * t, engine::RotateMode::LocalAxisAdd))
        // The landing: a squash and stretch in four steps.
        .Append(engine::Tween::ScaleX(node, 1.2f, q))
        .Append(engine::Tween::ScaleX(node, 1.0f, q))
        .Join(engine::Tween::ScaleY(node, 1.12f, q))
        .Append(engine::Tween::ScaleX(node, 1.1f, q))
        .Join(engine::Tween::ScaleY(node, 1.0f, q))
        .Append(engine::Tween::Scale(node, 1.0f, q))
        .SetTag("MOVE")
        .SetTarget(*this);
}

void Card::StopAni() {
    if (!tween.IsValid() || !tween.IsPlaying()) return;
    tween.Kill();
    // A flight cut short leaves the card part-turned or squashed, hence the reset; its position
    // stays for the caller to set.
    GetNode().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    GetNode().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void Card::StopMotion() {
    // Every move, flight, shake, flip and wiggle of the card ends where it is, and no
    // completion call runs; the kept flip and wiggle are made anew, paused.
    engine::Tween::KillTarget(*this);
    // Ending every tween of this target also ended the two paused ones, so they are rebuilt for
    // the next use.
    BuildFlip();
    BuildRotate();
    GetNode().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    GetNode().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void Card::Rotate() {
    if (context.sound) context.sound->PlayError();
    if (!rotateTween.IsValid()) BuildRotate();
    rotateTween.Restart();
}

void Card::Shake() {
    engine::Node& node = GetNode();
    const float w = Size().x;
    // A shake begun during another reads a shifted x here; the slot lookup on completion still
    // brings a tableau card home.
    const engine::Vec3 start = node.LocalPosition();
    engine::Tween::Sequence()
        .Append(engine::Tween::MoveX(node, start.x + w / 10.0f, context.timings.rotate * 0.25f))
        .Append(engine::Tween::MoveX(node, start.x - w / 10.0f, context.timings.rotate * 0.5f))
        .Append(engine::Tween::MoveX(node, start.x, context.timings.rotate * 0.25f))
        .SetLoops(2)
        .SetTag("MOVE")
        .SetTarget(*this)
        .OnComplete([this, start] {
            // End exactly on the slot, which may have moved meanwhile (a new layout).
            const int index = context.table ? context.table->GH().GetIndex(this) : -1;
            // A card outside the tableau has index -1 and returns to where the shake began.
            GetNode().SetLocalPosition(index >= 0 ? context.table->GH().Pos(index) : start);
        });
}

bool Card::Flying() const { return tween.IsValid() && tween.IsPlaying(); }
bool Card::Flipping() const { return flipTween.IsValid() && flipTween.IsPlaying(); }
bool Card::Rotating() const { return rotateTween.IsValid() && rotateTween.IsPlaying(); }

void Card::SetRaycastTarget(bool on) { image->SetRaycastTarget(on); }

void Card::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (context.table) context.table->StopHint();
}

void Card::OnPointerClick(engine::PointerEvent& /*event*/) { Tap(); }

void Card::Tap() {
    if (!context.table || !context.table->CanPlay()) return;
    // A played card keeps its tableau entry, so the waste test comes first.
    if (context.table->CH().IsComplete(this)) return;
    // In neither the waste pile nor the tableau, the card must be in the stock. The draw request
    // names no card, so whichever stock card is touched, the controller just draws.
    if (context.table->GH().GetIndex(this) < 0) {
        if (context.controller) context.controller->NextStandby();
        return;
    }
    // Rank is not tested here; the controller receives any face-up tableau card.
    if (isFront && context.controller) context.controller->PushAll(*this);
}

}  // namespace tripeaks
