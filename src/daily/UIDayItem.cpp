/*
 * Draws one calendar cell and turns its toggle into a day choice. Awake must run first to find the
 * controls, then Init sets the day; after that a toggle change, whether by tap or through Choose,
 * ends in OnToggleValueChanged, which sets the picture and calls the owner. The override picture
 * on the background is the only record of being chosen, so Chosen reads it back.
 */
#include "daily/UIDayItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks {

UIDayItem::UIDayItem(const Pictures& pictures, std::function<void(int)> onChosen)
    : pictures(pictures), onChosen(std::move(onChosen)) {}

void UIDayItem::Awake() {
    engine::Node& node = GetNode();
    im_bg = node.GetComponent<engine::Image>();
    cg = node.GetComponent<engine::ViewGroup>();
    if (!cg) cg = node.AddComponent<engine::ViewGroup>();
    toggle = node.GetComponent<engine::Toggle>();
    if (engine::Node* crown = node.FindChild(kComplete)) im_complete = crown->GetComponent<engine::Image>();
    if (engine::Node* number = node.FindChild(kText)) text = number->GetComponent<engine::Text>();
    if (!im_bg || !toggle || !im_complete || !text) {
        engine::Log::Error("Daily screen: the day cell " + node.Name() + " lacks its controls");
        return;
    }
    // A day without a game shows its own half-faded look (the cell's group).
    toggle->SetDimsWhenOff(false);
    toggle->OnValueChanged().AddListener([this](bool on) { OnToggleValueChanged(on); });
}

void UIDayItem::Init(int index, bool disabledCell, bool completeDay, bool sameDay) {
    day = index;
    disabled = disabledCell;
    complete = completeDay;
    // The day and flags are kept even when a control is missing. Past this check cg is set too,
    // since Awake finds or adds it before it looks for the toggle and the children.
    if (!im_bg || !toggle || !im_complete || !text) return;
    if (index == 0) {
        text->SetText("");
        im_complete->GetNode().SetActive(false);
        im_bg->SetOverrideSprite(nullptr);
        cg->SetAlpha(0);
        toggle->SetInteractable(false);
        disabled = true;
        return;
    }
    // A cell reused for another day starts unchosen, even if its toggle is still on.
    im_bg->SetOverrideSprite(nullptr);
    if (complete) {
        text->SetText("");
        im_complete->GetNode().SetActive(true);
        im_complete->SetSprite(sameDay ? pictures.gold : pictures.silver);
    } else {
        im_complete->GetNode().SetActive(false);
        text->SetText(std::to_string(index));
    }
    cg->SetAlpha(disabled ? 0.5f : 1.0f);
    toggle->SetInteractable(!disabled);
}

void UIDayItem::Choose() {
    if (!toggle) return;
    // A toggle that is already on has no change to report, so the handler is called directly; it
    // puts back the picture that Init cleared.
    if (toggle->IsOn())
        OnToggleValueChanged(true);
    else
        toggle->SetIsOn(true);
}

void UIDayItem::OnToggleValueChanged(bool on) {
    // The flag starts as true, so changes before the first Init are ignored.
    if (disabled || !im_bg) return;
    if (!on) {
        im_bg->SetOverrideSprite(nullptr);
        return;
    }
    im_bg->SetOverrideSprite(pictures.chosen);
    if (onChosen) onChosen(day);
}

bool UIDayItem::Chosen() const { return im_bg && im_bg->OverrideSprite() != nullptr; }

}  // namespace tripeaks
