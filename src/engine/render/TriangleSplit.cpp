#include "engine/render/TriangleSplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

double TwiceArea(const SDL_Vertex* t) {
    const double ax = t[1].position.x - t[0].position.x, ay = t[1].position.y - t[0].position.y;
    const double bx = t[2].position.x - t[0].position.x, by = t[2].position.y - t[0].position.y;
    return std::fabs(ax * by - ay * bx);
}

bool SameColour(const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a.color, &b.color, sizeof a.color) == 0; }

// Two triangles as a quad is sent (corners 0 1 2 and 0 2 3), upright to the exact
// coordinate, neither turned nor mirrored (texture axes along the screen's) and in
// one colour: the software renderer copies them as a plain scaled rectangle. (A
// turned or mirrored one goes through its turning path, which rasterises triangles.)
bool PlainRectangle(const SDL_Vertex* v) {
    const SDL_FPoint& p0 = v[0].position;
    const SDL_FPoint& p1 = v[1].position;
    const SDL_FPoint& p2 = v[2].position;
    const SDL_FPoint& p3 = v[5].position;
    const bool shared = std::memcmp(&v[3], &v[0], sizeof(SDL_Vertex)) == 0 &&
                        std::memcmp(&v[4], &v[2], sizeof(SDL_Vertex)) == 0;
    const bool upright = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    const bool plain = (p1.x - p0.x) * (v[1].tex_coord.x - v[0].tex_coord.x) > 0 &&
                       (p2.y - p1.y) * (v[2].tex_coord.y - v[1].tex_coord.y) > 0;
    return shared && upright && plain && SameColour(v[0], v[1]) && SameColour(v[0], v[2]) &&
           SameColour(v[0], v[5]);
}

SDL_Vertex Middle(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    m.color = {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
               mid(a.color.a, b.color.a)};
    return m;
}

void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth, std::vector<SDL_Vertex>& out) {
    if (depth == 0) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    const SDL_Vertex ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
    Cut(a, ab, ca, depth - 1, out);
    Cut(ab, b, bc, depth - 1, out);
    Cut(ca, bc, c, depth - 1, out);
    Cut(ab, bc, ca, depth - 1, out);
}

}  // namespace

double TriangleSplit::AreaLimit(int textureSide) {
    // Positions carry one fractional bit, so the rasteriser's area is 4 × twice the
    // area in pixels; texel × that area must stay below 2^31.
    return std::ldexp(1.0, 31) / 4.0 / std::max(textureSide, 1) / 2.0;
}

void TriangleSplit::Append(const SDL_Vertex* vertices, int count, int textureSide, std::vector<SDL_Vertex>& out) {
    const double limit = AreaLimit(textureSide);
    std::vector<bool> whole(static_cast<std::size_t>(count / 3), false);
    double largest = 0;
    for (int t = 0; t + 2 < count; t += 3) {
        if (t + 5 < count && !whole[static_cast<std::size_t>(t / 3)] && PlainRectangle(vertices + t)) {
            whole[static_cast<std::size_t>(t / 3)] = whole[static_cast<std::size_t>(t / 3 + 1)] = true;
        }
        if (!whole[static_cast<std::size_t>(t / 3)]) largest = std::max(largest, TwiceArea(vertices + t));
    }
    if (largest <= limit) {
        out.insert(out.end(), vertices, vertices + count);
        return;
    }
    // Each cut quarters the area.
    int depth = 0;
    for (double area = largest; area > limit; area /= 4) ++depth;
    for (int t = 0; t + 2 < count; t += 3) {
        const SDL_Vertex* v = vertices + t;
        if (whole[static_cast<std::size_t>(t / 3)]) {
            out.insert(out.end(), v, v + 3);
        } else {
            Cut(v[0], v[1], v[2], depth, out);
        }
    }
}

}  // namespace engine
