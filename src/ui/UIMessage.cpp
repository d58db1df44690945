/*
 * Turns a countdown into opacity: Show sets the text and the time, and Update runs the time down
 * and sets the view group's alpha from what is left.
 */
#include "ui/UIMessage.h"

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"

namespace tripeaks {

void UIMessage::Awake() {
    cg = GetNode().GetComponent<engine::ViewGroup>();
    if (!cg) cg = GetNode().AddComponent<engine::ViewGroup>();
    cg->SetAlpha(0);
    cg->SetBlocksTouches(false);
    cg->SetInteractable(false);
    std::vector<engine::Text*> texts;
    GetNode().GetComponentsInChildren(texts, true);
    if (!texts.empty()) text = texts.front();
}

void UIMessage::Show(const std::string& message, float time) {
    if (text) text->SetText(message);
    cg->SetAlpha(1);
    timer = time;
}

void UIMessage::Update() {
    if (timer <= 0) return;
    timer -= engine::Engine::Instance().GetTime().DeltaTime();
    if (timer <= 0) {
        timer = 0;
        cg->SetAlpha(0);
        return;
    }
    // With 0.25 s left the alpha is 0.5; at 0.5 s both branches give 1, so the fade starts without
    // a jump.
    cg->SetAlpha(timer < 0.5f ? 2 * timer : 1);
}

}  // namespace tripeaks
