#pragma once
// Owns and steps every top-level tween of the engine. It lives on its own node of the
// scene (created on first use) and steps in the frame's tween phase, after delayed
// calls and before LateUpdate.
//
// Rules callers rely on:
// - A new tween waits in a pending list and joins the walk at the next tween phase,
//   where it starts and takes that frame's time; one made during the walk (in a
//   callback) therefore starts in the next frame.
// - The walk never changes the list: killed tweens are removed after it.
// - Group operations (by tag, id or target) act on top-level tweens that exist when
//   the call is made; tweens that their callbacks create are left alone.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenBase.h"

namespace engine {

class TweenManager final : public Component {
public:
    // The manager of the running engine, made on the scene's root on first use.
    static TweenManager& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    // Takes a new top-level tween; it starts at the next tween phase unless paused.
    TweenBase* Add(std::unique_ptr<TweenBase> tween);
    // Gives up a top-level tween that has not started (it joins a sequence); null when
    // it is not one of ours or has started.
    std::unique_ptr<TweenBase> Release(TweenBase* tween);

    // One frame: `scaled` seconds for most tweens, `unscaled` for those independent of
    // the time scale.
    void Step(float scaled, float unscaled);

    // Group operations; each returns how many tweens it reached.
    int KillTag(std::string_view tag);
    int CompleteTag(std::string_view tag);
    int KillId(std::string_view id);
    int CompleteId(std::string_view id);
    // Every top-level tween linked to `target` (tweeners of a node or component are
    // linked to it; sequences through SetTarget).
    int KillTarget(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    int PauseAll();
    int PlayAll();

    // Live top-level tweens (pending ones included) and those of them playing.
    std::size_t Count() const;
    std::size_t PlayingCount() const;

    void Awake() override;
    void OnDestroy() override;

private:
    template <class Match, class Act>
    int ForEach(Match match, Act act);

    static TweenManager* instance_;
    std::vector<std::unique_ptr<TweenBase>> active_;
    std::vector<std::unique_ptr<TweenBase>> pending_;
    int hookId_ = 0;
};

}  // namespace engine
