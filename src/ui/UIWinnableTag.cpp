/*
 * Shows a small captioned bar with a coloured dot under the stock and, when asked, a rewind button
 * below it. Awake builds both nodes hidden; Show stores the state, and Refresh applies it to
 * texts, colour and visibility before Arrange sets the geometry. A language change runs Refresh
 * again, and LateUpdate repeats Arrange while the tag is shown, so it follows the stock that
 * `place` reports.
 */
#include "ui/UIWinnableTag.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageManager.h"
#include "presentation/MySystemLanguage.h"
#include "ui/UIText.h"

namespace tripeaks {
namespace {

// Sizes in interface units (multiplied by the interface scale).
constexpr float kHeight = 56;
constexpr float kDot = 18;
constexpr float kPad = 18;
constexpr float kGap = 12;
constexpr float kFont = 26;
constexpr float kButtonHeight = 64;
constexpr float kButtonMaxWidth = 760;
constexpr float kBelowCard = 14;  // between the stock card and the tag

constexpr engine::Color kBar{0.047f, 0.247f, 0.149f, 0.62f};
constexpr engine::Color kText{1, 1, 1, 0.88f};

// Looks other than Winnable and Lost share one grey; the caption tells them apart.
engine::Color DotColour(UIWinnableTag::Look look) {
    switch (look) {
        case UIWinnableTag::Look::Winnable: return {0.42f, 0.86f, 0.55f, 1};
        case UIWinnableTag::Look::Lost: return {0.96f, 0.66f, 0.26f, 1};
        default: return {0.72f, 0.74f, 0.76f, 1};
    }
}

bool ReadsRightToLeft() {
    return LanguageManager::Instance && MySystemLanguageReadsRightToLeft(LanguageManager::Instance->CurrentLanguage());
}

}  // namespace

UIWinnableTag::UIWinnableTag(Sprites sprites, std::function<Place()> place, std::function<void()> rewind)
    : sprites(std::move(sprites)), place(std::move(place)), rewind(std::move(rewind)) {}

void UIWinnableTag::Awake() {
    Build();
    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { Refresh(); }, Handle());
    Refresh();
}

void UIWinnableTag::Build() {
    tag = GetNode().AddChild("Tag");
    auto* bar = tag->AddComponent<engine::Image>(sprites.bar);
    bar->SetType(engine::Image::Type::Sliced);
    bar->SetColor(kBar);
    // Only the button's face takes touches; the bar, dot and labels let them through to what lies
    // below.
    bar->SetRaycastTarget(false);
    engine::Node* dotNode = tag->AddChild("Dot");
    dot = dotNode->AddComponent<engine::Image>(sprites.dot);
    dot->SetRaycastTarget(false);
    engine::Node* labelNode = tag->AddChild("Label");
    label = labelNode->AddComponent<engine::Text>();
    label->SetColor(kText);
    label->SetVerticalAlign(engine::VerticalAlign::Middle);
    label->SetRaycastTarget(false);

    buttonNode = GetNode().AddChild("Rewind");
    auto* face = buttonNode->AddComponent<engine::Image>(sprites.button);
    face->SetType(engine::Image::Type::Sliced);
    face->SetRaycastTarget(true);
    button = buttonNode->AddComponent<engine::Button>();
    button->OnClick().AddListener([this] {
        if (offer && rewind) rewind();
    });
    engine::Node* buttonText = buttonNode->AddChild("Label");
    buttonLabel = buttonText->AddComponent<engine::Text>();
    buttonLabel->SetColor({1, 1, 1, 1});
    buttonLabel->SetHorizontalAlign(engine::HorizontalAlign::Center);
    buttonLabel->SetVerticalAlign(engine::VerticalAlign::Middle);
    buttonLabel->SetWrap(true);
    buttonLabel->SetRaycastTarget(false);
    tag->SetActive(false);
    buttonNode->SetActive(false);
}

void UIWinnableTag::Show(bool show, Look newLook, bool offerRewind) {
    shown = show;
    look = newLook;
    // A hidden tag offers no rewind, whatever the caller passes.
    offer = show && offerRewind;
    Refresh();
}

bool UIWinnableTag::Shown() const { return shown; }
bool UIWinnableTag::RewindOffered() const { return offer; }

std::string UIWinnableTag::Caption() const { return label ? label->GetText() : std::string(); }

void UIWinnableTag::Refresh() {
    // Show may run before Awake; the state is stored by then, and the Refresh in Awake applies it.
    if (!tag) return;
    const char* key = look == Look::Winnable ? keyWinnable
                      : look == Look::Lost   ? keyLost
                      : look == Look::Thinking ? keyThinking
                                               : keyUnknown;
    // Before the first table has loaded there is nothing to show yet (the language
    // listener comes back here once it has).
    const bool texts = !LanguageManager::Instance || LanguageManager::Instance->HaveData();
    if (texts) {
        label->SetText(UIText::Get(key));
        buttonLabel->SetText(UIText::Get(keyRewind));
    }
    dot->SetColor(DotColour(look));
    tag->SetActive(shown);
    buttonNode->SetActive(offer);
    Arrange();
}

void UIWinnableTag::LateUpdate() {
    if (shown) Arrange();
}

void UIWinnableTag::Arrange() {
    if (!shown || !place) return;
    const Place at = place();
    const float s = at.scale > 0 ? at.scale : 1;
    const bool rtl = ReadsRightToLeft();
    // Rounds to the nearest size: at s = 0.75, 19.5 becomes 20. It is set before PreferredWidth is
    // read, as the measured width depends on it.
    label->SetFontSize(static_cast<int>(kFont * s + 0.5f));
    label->SetHorizontalAlign(rtl ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Left);
    const float textWidth = std::min(label->PreferredWidth() + 2, 420 * s);
    // At scale 1 a textWidth of 100 gives 18 + 18 + 12 + 100 + 18 = 166.
    const float width = kPad + kDot * s + kGap * s + textWidth + kPad;
    const float height = kHeight * s;
    // Under the stock's first card, flush with its outer edge.
    const float outer = at.stock.x + (at.stockOnRight ? at.card.x * 0.5f : -at.card.x * 0.5f);
    const float y = at.stock.y - at.card.y * 0.5f - kBelowCard * s - height * 0.5f;
    // The tag grows from the outer edge towards the middle: with the stock at 400 on the right, a
    // card 120 wide and a tag of 166, outer is 460 and x is 377.
    const float x = at.stockOnRight ? outer - width * 0.5f : outer + width * 0.5f;
    tag->SetSize({width, height});
    tag->SetLocalPosition({x, y, 0});
    // The dot stands where the reading starts.
    const float dotX = (rtl ? 1.0f : -1.0f) * (width * 0.5f - kPad - kDot * s * 0.5f);
    dot->GetNode().SetSize({kDot * s, kDot * s});
    dot->GetNode().SetLocalPosition({dotX, 0, 0});
    // The pads cancel out, leaving half of dot plus gap. In a tag 166 wide the dot's centre is at
    // -56 and the label's at 15, so the label covers -35 to 65, 12 from the dot and 18 from the
    // end. Right to left mirrors both.
    const float labelX = (rtl ? -1.0f : 1.0f) * (kPad + kDot * s + kGap * s - kPad) * 0.5f;
    label->GetNode().SetSize({textWidth, height});
    label->GetNode().SetLocalPosition({labelX, 0, 0});

    if (!offer) return;
    buttonLabel->SetFontSize(static_cast<int>(kFont * s + 0.5f));
    const float buttonWidth = std::min(buttonLabel->PreferredWidth() + 2 * kPad * s + 8, kButtonMaxWidth * s);
    // The width is set first because the wrapped height read next depends on it; the height given
    // here is provisional.
    buttonLabel->GetNode().SetSize({buttonWidth - 2 * kPad * s, kButtonHeight * s});
    // A text too long for one line wraps and the button grows to hold it.
    const float buttonHeight = std::max(kButtonHeight * s, buttonLabel->PreferredHeight() + 20 * s);
    buttonLabel->GetNode().SetSize({buttonWidth - 2 * kPad * s, buttonHeight});
    buttonNode->SetSize({buttonWidth, buttonHeight});
    const float bx = at.stockOnRight ? outer - buttonWidth * 0.5f : outer + buttonWidth * 0.5f;
    // One gap below the tag: with the tag's centre at -122, its height 56 and a button 64 high,
    // this is -122 - 28 - 12 - 32 = -194.
    buttonNode->SetLocalPosition({bx, y - height * 0.5f - kGap * s - buttonHeight * 0.5f, 0});
}

}  // namespace tripeaks
