// The pixel work on the player's own pictures: the squeeze of a wide picture and the
// composition of a card back into the rim, on small fixtures whose every pixel says
// where it came from.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/render/Sprite.h"
#include "ui/OwnPictures.h"

namespace tripeaks {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

SDL_Surface* Make(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }
void Put(SDL_Surface* s, int x, int y, Rgba c) {
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, &c, 4);
}
Rgba At(const SDL_Surface* s, int x, int y) {
    Rgba c;
    std::memcpy(&c, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    return c;
}
// A picture whose pixel (x, y) holds its own coordinates.
SDL_Surface* Coordinates(int w, int h) {
    SDL_Surface* s = Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Put(s, x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    return s;
}

TEST(OwnPictures, AWidePictureIsSqueezedIntoTheTallShapeNotTurned) {
    SDL_Surface* tall = OwnPictures::Squeeze(Coordinates(12, 8));
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->w, 8);
    EXPECT_EQ(tall->h, 12);
    // Pixel (x, y) comes from (x * 12 / 8, y * 8 / 12), truncated.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            const Rgba want{static_cast<std::uint8_t>(x * 12 / 8), static_cast<std::uint8_t>(y * 8 / 12), 0, 255};
            EXPECT_EQ(At(tall, x, y), want) << x << "," << y;
        }
    SDL_FreeSurface(tall);
    // A tall or square picture stays as it is.
    SDL_Surface* square = Coordinates(5, 5);
    EXPECT_EQ(OwnPictures::Squeeze(square), square);
    SDL_FreeSurface(square);
}

// A 20 x 32 rim inside a larger atlas, with the shape of our cards' rim (0.625 and
// 0.636, not the 0.66 of other cards: sampling at 0.66 would stretch by 5 %): rows 0-1
// and 30-31 are the frame across, columns 0-1 and 18-19 at the sides, a mark at
// (7, 15) inside; the rest is transparent. Frame pixels are blue.
class ComposedBack : public ::testing::Test {
protected:
    static constexpr int W = 20, H = 32, Left = 3, Top = 5;
    void SetUp() override {
        atlas = Make(W + 6, H + 8);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool frame = y < 2 || y >= H - 2 || x < 2 || x >= W - 2 || (x == 7 && y == 15);
                Put(atlas, Left + x, Top + y, frame ? Rgba{0, 0, 200, 255} : Rgba{0, 0, 0, 0});
            }
        auto texture = engine::Texture::FromSurface(atlas, "atlas");
        rim = std::make_shared<engine::Sprite>(texture, engine::Rect{Left, Top, W, H});
    }
    std::shared_ptr<engine::Sprite> rim;
    SDL_Surface* atlas = nullptr;
};

TEST_F(ComposedBack, TheFrameRowsTheBorderColumnsAndTheFrameKeepTheRimTheInsideShowsThePicture) {
    struct Case {
        int pw, ph;
        const char* what;
    };
    // As narrow as the rim, narrower (cropped top and bottom), wider (cropped at the sides).
    for (const Case& c : {Case{40, 64, "same shape"}, Case{20, 60, "narrow"}, Case{120, 30, "wide"}}) {
        SDL_Surface* picture = Coordinates(c.pw, c.ph);
        SDL_Surface* back = OwnPictures::ComposeCardBack(*rim, picture);
        ASSERT_NE(back, nullptr) << c.what;
        EXPECT_EQ(back->w, W);
        EXPECT_EQ(back->h, H);
        const double A = static_cast<double>(W) / H, r = static_cast<double>(c.pw) / c.ph;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool keepsRim = y < 2 || y >= H - 2 || x < 4 || x >= W - 3 || (x == 7 && y == 15);
                if (keepsRim) {
                    const Rgba rimPixel = At(atlas, Left + x, Top + y);
                    EXPECT_EQ(At(back, x, y), rimPixel) << c.what << " " << x << "," << y;
                    continue;
                }
                // The centred crop of the picture with the rim's own shape.
                double u = static_cast<double>(x) / W, v = static_cast<double>(y) / H;
                if (r <= A) v = (1 - r / A) / 2 + r / A * v;
                else u = (1 - A / r) / 2 + A / r * u;
                const Rgba want{static_cast<std::uint8_t>(static_cast<int>(u * c.pw)),
                                static_cast<std::uint8_t>(static_cast<int>(v * c.ph)), 0, 255};
                EXPECT_EQ(At(back, x, y), want) << c.what << " " << x << "," << y;
            }
        SDL_FreeSurface(back);
        SDL_FreeSurface(picture);
    }
}

TEST_F(ComposedBack, TheInsideOfAWidePictureIsItsMiddleAndNothingIsStretched) {
    // A picture with a 60-pixel left half red and right half green, 60 high: the
    // rim's shape takes its middle 37.5 columns, so the inside's left half is red and
    // its right half green, split at the middle of the back.
    SDL_Surface* picture = Make(120, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) Put(picture, x, y, x < 60 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255});
    SDL_Surface* back = OwnPictures::ComposeCardBack(*rim, picture);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(At(back, 9, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(back, 10, 10), (Rgba{0, 255, 0, 255}));
    SDL_FreeSurface(back);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace tripeaks
