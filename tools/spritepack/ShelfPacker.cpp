#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace tripeaks::spritepack {

std::optional<PackResult> ShelfPacker::Pack(const std::vector<Size>& cells, int maxSide) {
    if (cells.empty()) {
        return PackResult{1, 1, {}};
    }
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves tight; the index breaks ties so the result is stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (cells[a].height != cells[b].height) {
            return cells[a].height > cells[b].height;
        }
        return cells[a].width > cells[b].width;
    });
    int widest = 0;
    for (const Size& cell : cells) {
        widest = std::max(widest, cell.width);
    }
    if (widest > maxSide) {
        return std::nullopt;
    }
    std::optional<PackResult> best;
    long long bestArea = 0;
    int bestSide = 0;
    // Every shelf width from the widest cell upwards; a few thousand tries of a cheap
    // greedy pass cost nothing next to the image work.
    for (int width = widest; width <= maxSide; width += 4) {
        auto result = PackIntoWidth(cells, order, width, maxSide);
        if (!result) {
            continue;
        }
        const long long resultArea = static_cast<long long>(result->width) * result->height;
        const int side = std::max(result->width, result->height);
        // The longest side first: GPUs limit texture sides, so a squarish atlas loads
        // on more devices; then the least area.
        if (!best || side < bestSide || (side == bestSide && resultArea < bestArea)) {
            best = std::move(result);
            bestArea = resultArea;
            bestSide = side;
        }
    }
    return best;
}

std::optional<PackResult> ShelfPacker::PackIntoWidth(const std::vector<Size>& cells,
                                                     const std::vector<std::size_t>& order, int width, int maxSide) {
    PackResult result;
    result.places.resize(cells.size());
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    int usedWidth = 0;
    for (std::size_t index : order) {
        const Size& cell = cells[index];
        if (x + cell.width > width) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        result.places[index] = {x, y};
        x += cell.width;
        usedWidth = std::max(usedWidth, x);
        shelfHeight = std::max(shelfHeight, cell.height);
        if (y + shelfHeight > maxSide) {
            return std::nullopt;
        }
    }
    result.width = usedWidth;
    result.height = y + shelfHeight;
    return result;
}

}  // namespace tripeaks::spritepack
