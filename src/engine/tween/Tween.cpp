/*
 * Builds tweeners on the heap, gives their ownership to the TweenManager singleton and wraps the
 * raw pointer that comes back in a handle. Position and scale tweens share one helper and differ
 * only in property and axis mask. The group operations are passed straight on to the manager,
 * which does the searching and counting.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/tween/GraphicTweener.h"
#include "engine/tween/GroupAlphaTweener.h"
#include "engine/tween/IntervalTweener.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/PunchRotationTweener.h"
#include "engine/tween/RotateTweener.h"
#include "engine/tween/TransformTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
namespace {

// The manager owns the tween from here on; the returned pointer is only for making a handle.
TweenBase* Add(std::unique_ptr<TweenBase> tween) { return TweenManager::Instance().Add(std::move(tween)); }

// Shared by the Move and Scale families; axes decides which components of `to` count.
TweenHandle Transform(Node& node, TransformTweener::Property property, Vec3 to, std::uint8_t axes, float duration) {
    return TweenHandle(Add(std::make_unique<TransformTweener>(node, property, to, axes, duration)));
}

constexpr auto Position = TransformTweener::Property::Position;
// Inside Tween's members a plain Scale would name the member function, hence the longer name.
constexpr auto ScaleProperty = TransformTweener::Property::Scale;

}  // namespace

TweenHandle Tween::Move(Node& node, Vec3 to, float duration) { return Transform(node, Position, to, AxisAll, duration); }
TweenHandle Tween::MoveX(Node& node, float to, float duration) {
    // The zeros are fillers: the mask keeps y and z out of the tween.
    return Transform(node, Position, {to, 0, 0}, AxisX, duration);
}
TweenHandle Tween::MoveY(Node& node, float to, float duration) {
    return Transform(node, Position, {0, to, 0}, AxisY, duration);
}
TweenHandle Tween::MoveZ(Node& node, float to, float duration) {
    return Transform(node, Position, {0, 0, to}, AxisZ, duration);
}

TweenHandle Tween::Scale(Node& node, float to, float duration) {
    // A uniform scale is the vector form with the same end on the three axes; 2 becomes {2, 2, 2}.
    return Transform(node, ScaleProperty, {to, to, to}, AxisAll, duration);
}
TweenHandle Tween::Scale(Node& node, Vec3 to, float duration) {
    return Transform(node, ScaleProperty, to, AxisAll, duration);
}
TweenHandle Tween::ScaleX(Node& node, float to, float duration) {
    return Transform(node, ScaleProperty, {to, 0, 0}, AxisX, duration);
}
TweenHandle Tween::ScaleY(Node& node, float to, float duration) {
    return Transform(node, ScaleProperty, {0, to, 0}, AxisY, duration);
}
TweenHandle Tween::ScaleZ(Node& node, float to, float duration) {
    return Transform(node, ScaleProperty, {0, 0, to}, AxisZ, duration);
}

TweenHandle Tween::Rotate(Node& node, Vec3 angles, float duration, RotateMode mode) {
    return TweenHandle(Add(std::make_unique<RotateTweener>(node, angles, mode, duration)));
}

TweenHandle Tween::PunchRotation(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return TweenHandle(Add(std::make_unique<PunchRotationTweener>(node, punch, duration, vibrato, elasticity)));
}

TweenHandle Tween::Path(Node& node, std::vector<Vec3> waypoints, float duration) {
    // The waypoints are moved into the call, so the caller's list is copied at most once on its
    // way in.
    return TweenHandle(Add(std::make_unique<PathTweener>(node, std::move(waypoints), duration)));
}

TweenHandle Tween::Fade(Graphic& graphic, float alpha, float duration) {
    // The float overload of the constructor selects alpha only, while Tint's Color overload drives
    // the four channels.
    return TweenHandle(Add(std::make_unique<GraphicTweener>(graphic, alpha, duration)));
}

TweenHandle Tween::Fade(ViewGroup& group, float alpha, float duration) {
    return TweenHandle(Add(std::make_unique<GroupAlphaTweener>(group, alpha, duration)));
}

TweenHandle Tween::Tint(Graphic& graphic, Color color, float duration) {
    return TweenHandle(Add(std::make_unique<GraphicTweener>(graphic, color, duration)));
}

TweenHandle Tween::Float(FloatTweener::Getter getter, FloatTweener::Setter setter, float to, float duration) {
    return TweenHandle(Add(std::make_unique<FloatTweener>(std::move(getter), std::move(setter), to, duration)));
}

TweenHandle Tween::Interval(float duration, TweenBase::Callback onUpdate) {
    TweenHandle handle(Add(std::make_unique<IntervalTweener>(duration)));
    // The callback is set through the handle, as a caller would do it, and only if there is one to
    // run.
    if (onUpdate) handle.OnUpdate(std::move(onUpdate));
    return handle;
}

// The sequence is registered while still empty; members are added through the handle afterwards.
SequenceHandle Tween::Sequence() { return SequenceHandle(Add(std::make_unique<TweenSequence>())); }

int Tween::Kill(std::string_view tag) { return TweenManager::Instance().KillTag(tag); }
int Tween::Complete(std::string_view tag) { return TweenManager::Instance().CompleteTag(tag); }
int Tween::KillById(std::string_view id) { return TweenManager::Instance().KillId(id); }
int Tween::CompleteById(std::string_view id) { return TweenManager::Instance().CompleteId(id); }
// Passes `complete` on, so the manager decides how the tweens of this object end.
int Tween::KillTarget(const Object& target, bool complete) {
    return TweenManager::Instance().KillTarget(target, complete);
}
int Tween::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }

}  // namespace engine
