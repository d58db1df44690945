#pragma once
// Small enumerations of the tween library: how loops repeat, how rotations turn, and
// which axes of a vector a tween drives.

#include <cstdint>

namespace engine {

// Restart: every loop runs from the start values to the end values. Yoyo: every second
// loop runs backwards, so the tween goes out and comes back.
enum class LoopType { Restart, Yoyo };

// Fast: to the given absolute Euler angles, each axis the shortest way round (at most
// 180 degrees). LocalAxisAdd: by the given angles, added about the node's own axes.
enum class RotateMode { Fast, LocalAxisAdd };

// Axis masks of vector tweens (a move along one axis leaves the others to other tweens).
enum Axis : std::uint8_t { AxisX = 1, AxisY = 2, AxisZ = 4, AxisAll = 7 };

}  // namespace engine
