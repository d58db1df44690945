#pragma once
// Keeps textured triangles within what SDL's software rasteriser computes right. It
// interpolates texture coordinates in 32-bit fixed point as texel × twice the area
// (half-pixel units), so a big turned sprite far into a wide sheet overflows and
// samples other pictures of the sheet. Triangles over the limit are cut into four
// at their edges' midpoints until they fit, all of one mesh to the same depth, so
// shared edges are cut at the same points and the mesh stays without cracks.
// Quads that are exactly upright, unturned and unmirrored in one colour are left
// whole: the software renderer copies those as rectangles and never interpolates.

#include <SDL.h>

#include <vector>

namespace engine {

class TriangleSplit {
public:
    // Twice the largest triangle area in screen pixels squared that samples a texture
    // `textureSide` pixels wide or high without overflow (with a margin of two).
    static double AreaLimit(int textureSide);
    // Appends the `count` vertices (whole triangles) to `out`, cut as described for a
    // texture of the given side.
    static void Append(const SDL_Vertex* vertices, int count, int textureSide, std::vector<SDL_Vertex>& out);
};

}  // namespace engine
