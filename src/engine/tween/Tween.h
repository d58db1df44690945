#pragma once
// The tween library's front door: factory functions that make a tween, hand it to the
// engine's TweenManager and return a handle for fluent settings, e.g.
//   Tween::Move(node, {0, 200, 0}, 0.3f).SetEase(Ease::OutQuad).SetTag("MOVE").OnComplete(done);
// Every tween plays by itself from the next tween phase (call Paused() to hold it),
// eases with OutQuad unless told otherwise and is removed when it completes unless
// SetAutoKill(false). Tweeners of a node or component end quietly when it is destroyed.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/FloatTweener.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Graphic;
class Node;
class Object;
class ViewGroup;

class Tween {
public:
    Tween() = delete;

    // Local position, all axes or one.
    static TweenHandle Move(Node& node, Vec3 to, float duration);
    static TweenHandle MoveX(Node& node, float to, float duration);
    static TweenHandle MoveY(Node& node, float to, float duration);
    static TweenHandle MoveZ(Node& node, float to, float duration);
    // Local scale: uniform, per axis, or one axis.
    static TweenHandle Scale(Node& node, float to, float duration);
    static TweenHandle Scale(Node& node, Vec3 to, float duration);
    static TweenHandle ScaleX(Node& node, float to, float duration);
    static TweenHandle ScaleY(Node& node, float to, float duration);
    static TweenHandle ScaleZ(Node& node, float to, float duration);
    // Local Euler angles (degrees): to `angles` the shortest way (Fast), or by `angles`
    // about the node's own axes (LocalAxisAdd).
    static TweenHandle Rotate(Node& node, Vec3 angles, float duration, RotateMode mode = RotateMode::Fast);
    // Turns out by `punch` degrees and springs back to the start angles.
    static TweenHandle PunchRotation(Node& node, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    // Along the polyline from the current position through `waypoints`, uniform speed.
    static TweenHandle Path(Node& node, std::vector<Vec3> waypoints, float duration);
    // Opacity of an image or text, or of a view group.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fade(ViewGroup& group, float alpha, float duration);
    // Colour of an image or text, alpha included.
    static TweenHandle Tint(Graphic& graphic, Color color, float duration);
    // Any float, from getter() at the start to `to`.
    static TweenHandle Float(FloatTweener::Getter getter, FloatTweener::Setter setter, float to, float duration);
    // An empty interval; `onUpdate` (optional) runs once per frame while it plays.
    static TweenHandle Interval(float duration, TweenBase::Callback onUpdate = {});
    // An empty sequence to build with Append, Join, Insert...
    static SequenceHandle Sequence();

    // Group operations on top-level tweens; each returns how many it reached.
    static int Kill(std::string_view tag);
    static int Complete(std::string_view tag);
    static int KillById(std::string_view id);
    static int CompleteById(std::string_view id);
    static int KillTarget(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
};

}  // namespace engine
