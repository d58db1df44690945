#pragma once
// An 8-bit RGBA picture in memory (rows top to bottom, bytes R, G, B, A), loaded from
// and saved to PNG through SDL2_image.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tripeaks::spritepack {

class RgbaImage {
public:
    RgbaImage() = default;
    // A transparent picture of the given size.
    RgbaImage(int width, int height);

    // Reads any picture SDL2_image decodes; empty with `error` set on failure.
    static std::optional<RgbaImage> Load(const std::filesystem::path& file, std::string& error);
    // Writes the picture as PNG; false with `error` set on failure.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint8_t* Pixel(int x, int y) const { return &pixels_[Index(x, y)]; }
    std::uint8_t* Pixel(int x, int y) { return &pixels_[Index(x, y)]; }

    // Half the size in both directions (rounded up), each pixel the average of its 2x2
    // source block weighted by alpha, so transparent neighbours do not darken edges.
    RgbaImage Halved() const;

    // Copies `source` with its top-left corner at (x, y) and repeats its outermost
    // pixels `extrude` times outwards, so linear filtering at the frame's edge samples
    // the frame's own colours instead of a neighbour's.
    void BlitExtruded(const RgbaImage& source, int x, int y, int extrude);

private:
    std::size_t Index(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tripeaks::spritepack
