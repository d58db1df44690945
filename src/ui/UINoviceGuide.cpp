/*
 * Pages through a fixed list of short rules, each with a text, a picture and a dot. Init builds
 * the page list and clones the dots from the one in the template; Open, Next and Previous move the
 * index and update the paging buttons and dots, then leave the text and picture to UpdateContent.
 * A change of language calls UpdateContent as well, which redraws the current page without moving.
 */
#include "ui/UINoviceGuide.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageManager.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace tripeaks {
namespace {
// The guide's pages, in order; each picture is the page group of the same index.
constexpr const char* kPageKeys[] = {
    "点击比弃牌堆顶牌大一或小一的牌，把它移到弃牌堆上。花色无关紧要。",  // lang-key: "点击比弃牌堆顶牌大一或小一的牌，把它移到弃牌堆上。花色无关紧要。"
    "K和A相连：A可以接在K上，K也可以接在A上。",                          // lang-key: "K和A相连：A可以接在K上，K也可以接在A上。"
    "没有牌可以出时，点击牌堆翻开一张新牌。",                            // lang-key: "没有牌可以出时，点击牌堆翻开一张新牌。"
    "不翻新牌连续出牌可以形成连击，获得更多分数。",                      // lang-key: "不翻新牌连续出牌可以形成连击，获得更多分数。"
    "清空桌上所有的牌就能获胜！",                                        // lang-key: "清空桌上所有的牌就能获胜！"
    // Play without a pointer: the table's keys, then the buttons' keys and the shortcuts.
    "方向键移动方框，回车或空格打出框中的牌或翻牌。按住Shift时，方框只停在能出的牌上。",  // lang-key: "方向键移动方框，回车或空格打出框中的牌或翻牌。按住Shift时，方框只停在能出的牌上。"
    "Tab和Shift+Tab在按钮之间移动，回车按下按钮。H提示，U撤销，D翻牌，Ctrl+N新游戏，F1规则。",  // lang-key: "Tab和Shift+Tab在按钮之间移动，回车按下按钮。H提示，U撤销，D翻牌，Ctrl+N新游戏，F1规则。"
};
constexpr float kDotSpacing = 44.0f;

// A paging button that leads nowhere is switched off (and so drawn dimmed).
void Enable(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}
}  // namespace

void UINoviceGuide::Init() {
    UIScrollRectPanel::Init();
    ContentImage = Find("Window/Pictures");
    ContentText = FindComponent<engine::Text>("Window/Scroll/Content/Text");
    leftButton = FindComponent<engine::Button>("Window/" + std::string(LeftButtonName));
    rightButton = FindComponent<engine::Button>("Window/" + std::string(RightButtonName));
    point = Find("Window/Dots/Dot");
    for (std::size_t i = 0; i < std::size(kPageKeys); ++i) {
        // A page whose picture is not found keeps a null entry and shows its text alone, so the
        // indices of pages and dots still agree.
        engine::Node* picture = ContentImage ? ContentImage->FindChild("Page" + std::to_string(i)) : nullptr;
        infos.push_back({kPageKeys[i], picture});
    }
    length = static_cast<int>(infos.size());
    if (point) {
        engine::Node* dots = point->Parent();
        // The template's own dot serves as page 0, so the loop below starts at 1.
        points.push_back(point->GetComponent<engine::Image>());
        const engine::RectData shape = point->Rect();
        for (int i = 1; i < length; ++i) {
            engine::Node* copy = dots->AddChild("Dot" + std::to_string(i));
            copy->Rect() = shape;
            auto* image = copy->AddComponent<engine::Image>(points.front() ? points.front()->GetSprite() : nullptr);
            image->SetRaycastTarget(false);
            image->SetColor(gray);
            points.push_back(image);
        }
        // Centre the row of dots.
        for (int i = 0; i < length; ++i) {
            // Takes the child number as the page number, which holds only while the first dot is
            // the sole child in the template.
            engine::Node* dot = i == 0 ? point : dots->Child(static_cast<std::size_t>(i));
            // Seven pages put the dots at -132, -88, -44, 0, 44, 88 and 132. Dividing by 2.0f
            // keeps the half step an even number of pages needs.
            dot->SetAnchoredPosition({(static_cast<float>(i) - (length - 1) / 2.0f) * kDotSpacing, 0});
        }
    }
    if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { UpdateContent(); }, Handle());
}

void UINoviceGuide::Dot(int i, bool current) {
    // The list is empty when the template has no dot, and an entry is null when that dot has no
    // image.
    if (i < 0 || i >= static_cast<int>(points.size()) || !points[static_cast<std::size_t>(i)]) return;
    points[static_cast<std::size_t>(i)]->SetColor(current ? GuideStyle::kCurrentDot : gray);
}

void UINoviceGuide::Open() {
    UIScrollRectPanel::Open();
    Enable(leftButton, false);
    Enable(rightButton, length > 1);
    // The panel may have been closed on a later page, so that page's dot is cleared before the
    // index goes back to 0.
    Dot(index, false);
    index = 0;
    Dot(0, true);
    UpdateContent();
}

void UINoviceGuide::Next() {
    if (index >= length - 1) return;
    ++index;
    // After a step forward there is a page behind, so left is on without a test; only right can
    // have reached its end. Previous does the reverse.
    Enable(leftButton, true);
    Enable(rightButton, index < length - 1);
    Dot(index - 1, false);
    Dot(index, true);
    UpdateContent();
}

void UINoviceGuide::Previous() {
    if (index <= 0) return;
    --index;
    Enable(rightButton, true);
    Enable(leftButton, index > 0);
    Dot(index + 1, false);
    Dot(index, true);
    UpdateContent();
}

void UINoviceGuide::UpdateContent() {
    if (index < 0 || index >= length) return;
    const GuideInfo& page = infos[static_cast<std::size_t>(index)];
    // Addresses can be compared because both references point into the same list. Going through
    // every page also hides the picture left by a jump, as when Open returns from the last page to
    // the first.
    for (const GuideInfo& other : infos)
        if (other.sprite) other.sprite->SetActive(&other == &page);
    if (ContentText) ContentText->SetText(UIText::Get(page.textKey));
    // Back to the top, so that a page does not start where the last one was scrolled to.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void UINoviceGuide::OnButtonClick(const std::string& buttonName) {
    if (buttonName == LeftButtonName) {
        Previous();
    } else if (buttonName == RightButtonName) {
        Next();
    } else {
        UIScrollRectPanel::OnButtonClick(buttonName);
    }
}

}  // namespace tripeaks
