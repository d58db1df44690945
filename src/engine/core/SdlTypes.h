#pragma once
// The SDL types our headers name, declared without <SDL.h>: that header is large, and
// through the texture and input headers it would reach nearly every file. Only the
// files that call SDL include it.

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;
union SDL_Event;

namespace engine {

// SDL_Keycode and SDL's key-modifier bits (KMOD_*), as the script driver passes them.
using KeyCode = std::int32_t;
using KeyModifiers = std::uint16_t;
// SDL_FingerID.
using FingerId = std::int64_t;

}  // namespace engine
