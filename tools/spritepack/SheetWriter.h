#pragma once
// Builds one sprite sheet: packs the frames with an extruded gutter, writes the atlas
// PNG and the frame list JSON beside it (format in docs/content-formats.md).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "RgbaImage.h"

namespace tripeaks::spritepack {

struct Frame {
    std::string name;
    RgbaImage image;                       // pixels at the scale the sheet is written in
    int logicalWidth = 0;                  // size at full resolution
    int logicalHeight = 0;
    std::array<double, 2> pivot{0.5, 0.5};  // fractions of the size, x from left, y from bottom
    std::array<int, 4> border{0, 0, 0, 0};  // nine-slice left, top, right, bottom at full resolution
};

class SheetWriter {
public:
    SheetWriter(int padding, int maxSide) : padding_(padding), maxSide_(maxSide) {}

    // Writes <dir>/<sheet>.png and <dir>/<sheet>.json; `scale` is the pixel size of the
    // frames relative to full resolution. False with `error` set on failure.
    bool Write(const std::vector<Frame>& frames, const std::string& sheet, double scale,
               const std::filesystem::path& dir, std::string& error) const;

private:
    int padding_;
    int maxSide_;
};

}  // namespace tripeaks::spritepack
