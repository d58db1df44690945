#include "rules/Card.h"

#include <string>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewGroup.h"
#include "rules/CompleteHeap.h"
#include "rules/GameHeap.h"
#include "rules/ICardController.h"
#include "rules/ICardPictures.h"
#include "rules/ICardSound.h"
#include "rules/ICardTable.h"

namespace tripeaks {

float Card::flipTime = 0.3f;
float Card::moveTime = 0.3f;
float Card::rotateTime = 0.3f;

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
    rim->AddComponent<engine::ViewGroup>()->SetBlocksTouches(false);
}

void Card::Init(int id) {
    this->id = id;
    number = id % 13;
    isFront = false;
    GetNode().SetName(std::to_string(id));
}

bool Card::IsContinuous(const Card& other) const {
    const int d = number - other.number;
    return d == 1 || d == -1 || d == 12 || d == -12;
}

engine::Vec2 Card::Size() const {
    if (context.table) return context.table->CardSize();
    return GetNode().Rect().size;
}

void Card::RestCardSize() {
    const engine::Vec2 size = Size();
    GetNode().SetSize(size);
    image->GetNode().SetSize(size);
    shadow->GetNode().SetSize({size.x * 1.02f, size.y / 152.0f * 163.0f});
    const float s = size.x / kArtWidth;
    rim->SetLocalScale({s, s, s});
}

void Card::ApplyPicture() {
    if (!context.pictures) return;
    if (isFront) {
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
    (void)ani;
    ApplyPicture();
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
    (void)time;
    GetNode().SetAsLastSibling();
    GetNode().SetLocalPosition(pos);
    if (callBack) callBack();
}

void Card::CompleteMoveTo(float time) {
    if (!context.table) return;
    const engine::Vec3 waste = context.table->CH().Pos();
    MoveTo(waste, time);
}

void Card::StopAni() {}

void Card::Rotate() {
    if (context.sound) context.sound->PlayError();
}

void Card::Shake() {}

bool Card::Flying() const { return false; }
bool Card::Flipping() const { return false; }
bool Card::Rotating() const { return false; }

void Card::SetRaycastTarget(bool on) { image->SetRaycastTarget(on); }

void Card::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (context.table) context.table->StopHint();
}

void Card::OnPointerClick(engine::PointerEvent& /*event*/) { Tap(); }

void Card::Tap() {
    if (!context.table || !context.table->CanPlay()) return;
    // A played card keeps its tableau entry, so the waste test comes first.
    if (context.table->CH().IsComplete(this)) return;
    if (context.table->GH().GetIndex(this) < 0) {
        if (context.controller) context.controller->NextStandby();
        return;
    }
    if (isFront && context.controller) context.controller->PushAll(*this);
}

}  // namespace tripeaks
