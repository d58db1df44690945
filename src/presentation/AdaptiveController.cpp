#include "presentation/AdaptiveController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tripeaks {

AdaptiveController* AdaptiveController::instance = nullptr;

std::vector<LayoutInfo> AdaptiveController::DefaultLayouts() {
    // Portrait fits the width (phones are width-bound; taller screens get more room
    // above and below). Landscape fits the height when it is in use with its own match
    // (screens wider than 5:3); narrower landscape screens are applied by width.
    return {
        {0.0f, 1080, 1920},
        {0.0f, 1080, 1920},
        {1.0f, 1920, 1080},
        {1.0f, 1920, 1080},
    };
}

void AdaptiveController::Awake() {
    if (!instance) instance = this;
}

void AdaptiveController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdaptiveController::CurrentLayout(int id) {
    if (id < 0 || id >= static_cast<int>(layoutInfos.size())) {
        engine::Log::Error("Layout mode range out");
        return;
    }
    Apply(id, layoutInfos[static_cast<std::size_t>(id)].Match);
}

void AdaptiveController::SetCurrentLayout(int index, float match) {
    if (index < 0 || index >= static_cast<int>(layoutInfos.size())) {
        engine::Log::Error("Layout mode range out");
        return;
    }
    Apply(index, match);
}

void AdaptiveController::Apply(int index, float match) {
    layoutID = index;
    scale = layoutInfos[static_cast<std::size_t>(index)].GetScale(screenWidth_, screenHeight_, match);
    // A listener may add or remove listeners (several hold a raw pointer to their
    // owner, which may be going away): walk the tokens registered now and call each
    // one only while it is still registered. One added meanwhile waits for the next change.
    std::vector<int> tokens;
    tokens.reserve(ChangeCallBacks.size());
    for (const Callback& entry : ChangeCallBacks) tokens.push_back(entry.token);
    for (int token : tokens) {
        auto it = std::find_if(ChangeCallBacks.begin(), ChangeCallBacks.end(),
                               [token](const Callback& entry) { return entry.token == token; });
        if (it == ChangeCallBacks.end() || !it->callback) continue;
        Listener call = it->callback;  // the entry may be erased while it runs
        call(layoutID, scale);
    }
}

float AdaptiveController::Scale(int id) const {
    if (id < 0 || id >= static_cast<int>(layoutInfos.size())) {
        engine::Log::Error("Layout mode range out");
        return 1;
    }
    return layoutInfos[static_cast<std::size_t>(id)].Scale(screenWidth_, screenHeight_);
}

int AdaptiveController::AddLinser(Listener callback, int priority) {
    // Just after the last record whose priority is <= ours (at the front if none).
    std::size_t at = 0;
    for (std::size_t i = 0; i < ChangeCallBacks.size(); ++i) {
        if (ChangeCallBacks[i].priority <= priority) at = i + 1;
    }
    int token = nextToken_++;
    ChangeCallBacks.insert(ChangeCallBacks.begin() + static_cast<std::ptrdiff_t>(at),
                           Callback{std::move(callback), priority, token});
    return token;
}

void AdaptiveController::RemoveLinser(int token) {
    for (auto it = ChangeCallBacks.begin(); it != ChangeCallBacks.end(); ++it) {
        if (it->token == token) {
            ChangeCallBacks.erase(it);
            return;
        }
    }
}

void AdaptiveController::SetScreenSize(float width, float height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

}  // namespace tripeaks
