/*
 * Shows the help as a run of pages, each a sprite and a text key, with a row of dots and arrows
 * that stop at both ends. Awake collects the controls and pages from the node tree; Init then
 * fixes the page count and makes the dots, and until it has run Open does nothing. Next and
 * Previous go through Turn, which moves the lit dot, sets the arrows and asks UpdateContent for
 * the page. The page itself may appear later, when the language data is in.
 */
#include "daily/UIDailyGuide.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "platform/DelayManager.h"
#include "presentation/LanguageManager.h"
#include "presentation/LanguageText.h"

namespace tripeaks {

namespace {

// A missing control is logged and left null, so the other methods test these pointers before use.
template <class T>
T* Control(engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    T* found = node ? node->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string("Daily guide: no control ") + path);
    return found;
}
}  // namespace

void UIDailyGuide::Awake() {
    engine::Node& root = GetNode();
    cg = root.GetComponent<engine::ViewGroup>();
    if (!cg) cg = root.AddComponent<engine::ViewGroup>();
    ContentImage = Control<engine::Image>(root, kContentImage);
    ContentText = Control<engine::Text>(root, kContentText);
    scrollRect = Control<engine::ScrollRect>(root, kScroll);
    leftButton = Control<engine::Button>(root, kLeft);
    rightButton = Control<engine::Button>(root, kRight);
    closeButton = Control<engine::Button>(root, kClose);
    if (engine::Node* dots = root.Find(kPoints)) point = dots->FindChild(kPoint);
    if (!point) engine::Log::Error("Daily guide: no page dot template");
    if (engine::Node* pages = root.FindChild(kPages)) {
        // The order of the children is the order of the pages. A LanguageText's key is preferred;
        // without that component the plain text serves as the key. A child without picture or text
        // still becomes a page with empty fields.
        for (std::size_t i = 0; i < pages->ChildCount(); ++i) {
            engine::Node& page = *pages->Child(i);
            GuideInfo info;
            if (auto* image = page.GetComponent<engine::Image>()) info.sprite = image->GetSprite();
            if (engine::Node* textNode = page.FindChild("Text")) {
                if (auto* language = textNode->GetComponent<LanguageText>())
                    info.textKey = language->key;
                else if (auto* text = textNode->GetComponent<engine::Text>())
                    info.textKey = text->GetText();
            }
            infos.push_back(std::move(info));
        }
        // The page nodes only carry data; their content is shown through the card's image and
        // text.
        pages->SetActive(false);
    }
    cg->Show(false);
}

void UIDailyGuide::Init(bool HaveGps) {
    // With four pages and no game services the length is 3. An empty list would give -1, which is
    // raised to 0 so that Open has nothing to show.
    length = static_cast<int>(infos.size()) - (HaveGps ? 0 : 1);
    if (length < 0) length = 0;
    if (point) {
        engine::Node* dots = point->Parent();
        point->SetActive(false);
        // Init may run again, so the old dots are destroyed and their pointers dropped before new
        // ones are made.
        for (engine::Image* dot : points) dot->GetNode().Destroy();
        points.clear();
        auto* model = point->GetComponent<engine::Image>();
        for (int i = 0; i < length; ++i) {
            engine::Node* made = dots->AddChild("Point" + std::to_string(i));
            made->Rect() = point->Rect();
            auto* image = made->AddComponent<engine::Image>(model ? model->GetSprite() : nullptr);
            image->SetRaycastTarget(false);
            image->SetColor(gray);
            points.push_back(image);
        }
    }
    // The listeners are added once only; a second set would make one click turn two pages.
    if (!wired) {
        wired = true;
        if (leftButton) leftButton->OnClick().AddListener([this] { Previous(); });
        if (rightButton) rightButton->OnClick().AddListener([this] { Next(); });
        if (closeButton) closeButton->OnClick().AddListener([this] { Close(); });
        if (LanguageManager::Instance) LanguageManager::Instance->AddOnLanguageChange([this] { UpdateContent(); }, Handle());
    }
}

void UIDailyGuide::Open() {
    if (length == 0) return;
    cg->Show(true);
    if (leftButton) leftButton->SetInteractable(false);
    if (rightButton) rightButton->SetInteractable(length > 1);
    // The index still names the page last shown, so its dot is grayed before the reset; otherwise
    // two dots could be lit.
    Paint(index, false);
    index = 0;
    Paint(index, true);
    UpdateContent();
}

void UIDailyGuide::Close() { cg->Show(false); }

bool UIDailyGuide::IsShow() const { return cg && cg->Interactable() && cg->Alpha() > 0; }

void UIDailyGuide::Next() {
    if (index + 1 < length) Turn(index + 1);
}

void UIDailyGuide::Previous() {
    if (index > 0) Turn(index - 1);
}

void UIDailyGuide::Turn(int to) {
    Paint(index, false);
    index = to;
    Paint(index, true);
    if (leftButton) leftButton->SetInteractable(index > 0);
    if (rightButton) rightButton->SetInteractable(index < length - 1);
    UpdateContent();
}

// A number without a dot is ignored. This also covers a layout without a dot template, where
// points is empty although pages exist.
void UIDailyGuide::Paint(int dot, bool current) {
    if (dot >= 0 && dot < static_cast<int>(points.size())) points[static_cast<std::size_t>(dot)]->SetColor(current ? GuideStyle::kCurrentDot : gray);
}

void UIDailyGuide::UpdateContent() {
    LanguageManager* language = LanguageManager::Instance;
    if (!language || language->HaveData() || !DelayManager::HasInstance()) {
        ShowPage();
        return;
    }
    // Wait frame by frame until the first table is in.
    engine::WeakRef<UIDailyGuide> self(this);
    DelayManager::Instance().UpdateCallBack([self](float, bool final) {
        // A language manager that has gone ends the wait too; ShowPage then falls back to the raw
        // key.
        if (!LanguageManager::Instance || LanguageManager::Instance->HaveData()) {
            if (final && self) self->ShowPage();
            return true;
        }
        return false;
    });
}

void UIDailyGuide::ShowPage() {
    // Uses the index at the time it runs, so after a wait it shows the page turned to meanwhile,
    // not the one first asked for.
    if (index < 0 || index >= static_cast<int>(infos.size())) return;
    const GuideInfo& info = infos[static_cast<std::size_t>(index)];
    if (ContentImage) ContentImage->SetSprite(info.sprite);
    if (ContentText)
        ContentText->SetText(LanguageManager::Instance ? LanguageManager::Instance->GetString(info.textKey) : info.textKey);
    // Resets the scroll, so that a page does not open at the offset where the previous one was
    // left.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace tripeaks
