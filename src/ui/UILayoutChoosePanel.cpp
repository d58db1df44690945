/*
 * Edits a choice of tableau layouts as a bit mask: Open copies the stored setting into
 * nowDiffculty, clicks flip bits in that copy and repaint the marks, and only Set writes it back.
 * Cancel just closes, as the next Open reads the stored value again.
 */
#include "ui/UILayoutChoosePanel.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"

namespace tripeaks {
namespace {
// The position here is the bit number: Pyramid at index 2 is bit value 4. Reordering would change
// the meaning of stored settings.
constexpr const char* kLayouts[] = {UILayoutChoosePanel::Tirpeaks, UILayoutChoosePanel::Airplane,
                                    UILayoutChoosePanel::Pyramid, UILayoutChoosePanel::Flowers};
}

void UILayoutChoosePanel::Init() {
    UIScrollRectPanel::Init();
    for (const char* name : kLayouts) {
        engine::Node* layout = GetNode().FindDeep(name);
        engine::Node* mark = layout ? layout->Find("Switch") : nullptr;
        // A missing mark is kept as null so that the index in images still equals the bit number.
        images.push_back(mark ? mark->GetComponent<engine::Image>() : nullptr);
    }
    if (auto* off = FindComponent<engine::Image>("Sprites/Off")) sprites[0] = off->GetSprite();
    if (auto* on = FindComponent<engine::Image>("Sprites/On")) sprites[1] = on->GetSprite();
}

void UILayoutChoosePanel::Open() {
    nowDiffculty = Manager().Data().SettingDifficulty();
    UpdateUI();
    UIScrollRectPanel::Open();
}

void UILayoutChoosePanel::UpdateUI() {
    for (std::size_t k = 0; k < images.size(); ++k)
        if (images[k]) images[k]->SetSprite(sprites[(nowDiffculty >> k) & 1]);
}

void UILayoutChoosePanel::UpdateDiffculty(int input) {
    if (nowDiffculty == input) return;  // the only layout chosen stays chosen
    // With 5 (bits 0 and 2), a click on Pyramid gives 5 ^ 4 = 1; another click on it gives 5
    // again.
    nowDiffculty ^= input;
    UpdateUI();
}

void UILayoutChoosePanel::SetDiffculty() {
    DataManager& data = Manager().Data();
    data.SetNotFirstRound();
    data.SetSettingDifficulty(nowDiffculty);
}

void UILayoutChoosePanel::OnButtonClick(const std::string& name) {
    for (int k = 0; k < 4; ++k)
        if (name == kLayouts[k]) {
            UpdateDiffculty(1 << k);
            return;
        }
    if (name == Set) {
        SetDiffculty();
        Manager().Close();
    } else if (name == Cancel) {
        Manager().Close();
    } else {
        UIScrollRectPanel::OnButtonClick(name);
    }
}

}  // namespace tripeaks
