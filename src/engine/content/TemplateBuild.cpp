/*
 * Looks up pictures and nodes while a template copy is built, and queues work that must wait.
 * Links are stored with the current place, so a failure found later still names the component that
 * added them.
 */
#include "engine/content/TemplateBuild.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

std::shared_ptr<Sprite> TemplateBuild::FindSprite(std::string_view reference, std::string& error) const {
    if (!sprites_) {
        error = "no picture source for \"" + std::string(reference) + "\"";
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite = sprites_(reference, error);
    if (!sprite && error.empty()) error = "picture not found: " + std::string(reference);
    return sprite;
}

Node* TemplateBuild::Resolve(std::string_view path) const {
    if (path == "." ) return &root_;
    // An absolute path or one with a trailing slash resolves to null without reaching Find.
    if (!path.empty() && (path.front() == '/' || path.back() == '/')) return nullptr;
    return root_.Find(path);
}

void TemplateBuild::AddLink(Link link) { links_.push_back({place_, std::move(link)}); }

void TemplateBuild::AddFinisher(std::function<void()> finish) { finishers_.push_back(std::move(finish)); }

bool TemplateBuild::RunLinks(std::string& error) {
    for (PendingLink& pending : links_) {
        std::string why;
        if (!pending.link(*this, why)) {
            error = pending.place + ": " + why;
            return false;
        }
    }
    links_.clear();
    return true;
}

void TemplateBuild::RunFinishers() {
    // The list is taken out first, so a finisher that adds another does not disturb this walk; the
    // new one stays queued.
    auto finishers = std::move(finishers_);
    finishers_.clear();
    for (auto& finish : finishers) finish();
}

}  // namespace engine
