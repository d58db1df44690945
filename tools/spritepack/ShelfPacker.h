#pragma once
// Places rectangles on horizontal shelves inside the atlas with the shortest longest
// side it can find (then the least area), within a side limit. Deterministic: equal
// input gives equal output.

#include <optional>
#include <vector>

namespace tripeaks::spritepack {

struct PackedRect {
    int x = 0;
    int y = 0;
};

struct PackResult {
    int width = 0;
    int height = 0;
    std::vector<PackedRect> places;  // same order as the input sizes
};

class ShelfPacker {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // Packs the cells (sizes already including any gutter); none when some cell or the
    // whole set cannot fit within maxSide x maxSide.
    static std::optional<PackResult> Pack(const std::vector<Size>& cells, int maxSide);

private:
    static std::optional<PackResult> PackIntoWidth(const std::vector<Size>& cells,
                                                   const std::vector<std::size_t>& order, int width, int maxSide);
};

}  // namespace tripeaks::spritepack
