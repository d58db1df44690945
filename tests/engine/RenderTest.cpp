#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <memory>

#include "UiTestScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

struct ShotSurface {
    SDL_Surface* s;
    explicit ShotSurface(SDL_Surface* surface) : s(surface) {}
    ~ShotSurface() { SDL_FreeSurface(s); }
    SDL_Color At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

Uint32 Rgb(SDL_Surface* s, int r, int g, int b) { return SDL_MapRGBA(s->format, Uint8(r), Uint8(g), Uint8(b), 255); }

// A picture with four coloured quadrants (red, green / blue, white from the top-left).
std::shared_ptr<engine::Sprite> Quadrants(int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    int h = size / 2;
    SDL_Rect q[4] = {{0, 0, h, h}, {h, 0, h, h}, {0, h, h, h}, {h, h, h, h}};
    SDL_FillRect(s, &q[0], Rgb(s, 255, 0, 0));
    SDL_FillRect(s, &q[1], Rgb(s, 0, 255, 0));
    SDL_FillRect(s, &q[2], Rgb(s, 0, 0, 255));
    SDL_FillRect(s, &q[3], Rgb(s, 255, 255, 255));
    return engine::Sprite::FromSurface(s, "quadrants");
}

class RenderTest : public testsupport::UiTestScene {
protected:
    ShotSurface Shot() {
        Frames(1);
        return ShotSurface(display->GetRenderer().ReadPixels());
    }
};

TEST_F(RenderTest, FixedSceneMatchesAnIndependentlyFilledReference) {
    display->SetBackground({0, 0, 0, 1});
    Box(Root(), "Red", {-100, 150}, {100, 80}, {1, 0, 0, 1});
    Node* veil = Box(Root(), "Veil", {-50, 150}, {100, 80}, {0, 0, 1, 1});  // over the red's right half
    veil->AddComponent<engine::ViewGroup>()->SetAlpha(0.5f);
    Box(*veil, "Inside", {0, 0}, {20, 20}, {0, 1, 0, 1});  // takes the group's opacity too
    Box(Root(), "Hidden", {100, -100}, {50, 50}, {1, 1, 1, 1})->SetActive(false);
    Node* clip = Root().AddChild("Clip");
    clip->SetAnchoredPosition({100, 100});
    clip->SetSize({60, 60});
    clip->AddComponent<engine::RectClip>();
    Box(*clip, "Clipped", {30, 0}, {60, 60}, {1, 1, 0, 1});  // right half outside the clip
    Node* picture = Root().AddChild("Picture");
    picture->SetAnchoredPosition({0, -150});
    picture->SetSize({100, 100});
    picture->AddComponent<engine::Image>(Quadrants(100));  // one texel per pixel: no filtering blur

    // The same picture made with filled rectangles, in screen pixels (centre 200, 300).
    ShotSurface ref(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(ref.s, nullptr, Rgb(ref.s, 0, 0, 0));
    auto fill = [&](int x, int y, int w, int h, int r, int g, int b) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(ref.s, &rect, Rgb(ref.s, r, g, b));
    };
    fill(50, 110, 100, 80, 255, 0, 0);         // red at x 50..150, y 110..190
    fill(100, 110, 50, 80, 128, 0, 128);       // half blue over red
    fill(150, 110, 50, 80, 0, 0, 128);         // half blue over black
    fill(300, 170, 30, 60, 255, 255, 0);       // the clipped square's left half (clip spans 270..330)
    fill(150, 400, 50, 50, 255, 0, 0);
    fill(200, 400, 50, 50, 0, 255, 0);
    fill(150, 450, 50, 50, 0, 0, 255);
    fill(200, 450, 50, 50, 255, 255, 255);
    // The green square over the veil: half green over (half blue over red, or over black).
    fill(140, 140, 10, 20, 64, 128, 64);
    fill(150, 140, 10, 20, 0, 128, 64);

    ShotSurface shot = Shot();
    int bad = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            SDL_Color a = shot.At(x, y), b = ref.At(x, y);
            int diff = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            bad += diff > 8;
        }
    }
    // Edges of filtered sprites may differ by a pixel row; the shapes may not.
    EXPECT_LT(bad, 600) << "pixels differing from the reference";
    // Spot checks that say what went wrong.
    SDL_Color hidden = shot.At(300, 400);
    EXPECT_EQ(hidden.r + hidden.g + hidden.b, 0) << "inactive node drawn";
    SDL_Color outside = shot.At(345, 200);
    EXPECT_EQ(outside.r + outside.g, 0) << "drawn outside its clip";
}

TEST_F(RenderTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, Rgb(s, 255, 0, 0));
    SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(s, &centre, Rgb(s, 0, 255, 0));
    auto sprite = std::make_shared<engine::Sprite>(engine::Texture::FromSurface(s), engine::Rect{}, Vec2{0.5f, 0.5f},
                                                   engine::SpriteBorder{10, 10, 10, 10});
    Node* panel = Root().AddChild("Panel");
    panel->SetSize({200, 100});  // screen x 100..300, y 250..350
    auto* image = panel->AddComponent<engine::Image>(sprite);
    image->SetType(engine::Image::Type::Sliced);
    ShotSurface shot = Shot();
    struct Probe {
        int x, y;
        bool green;
    };
    for (Probe p : {Probe{200, 300, true}, Probe{115, 265, true}, Probe{285, 335, true}, Probe{105, 255, false},
                    Probe{295, 345, false}, Probe{200, 254, false}, Probe{104, 300, false}}) {
        SDL_Color c = shot.At(p.x, p.y);
        EXPECT_EQ(c.g > 200 && c.r < 50, p.green) << p.x << "," << p.y;
        EXPECT_EQ(c.r > 200 && c.g < 50, !p.green) << p.x << "," << p.y;
    }

    image->SetType(engine::Image::Type::Simple);  // stretched: the border grows to a third
    ShotSurface stretched = Shot();
    EXPECT_GT(stretched.At(115, 300).r, 200);
}

// A see-through sliced bar at scales that put the slice edges between pixels: the
// slices join without a lighter or darker hairline (a gap, or a pixel drawn twice).
TEST_F(RenderTest, NineSlicesJoinWithoutSeamsAtEveryScale) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, Rgb(s, 255, 255, 255));
    auto sprite = std::make_shared<engine::Sprite>(engine::Texture::FromSurface(s), engine::Rect{}, Vec2{0.5f, 0.5f},
                                                   engine::SpriteBorder{10, 10, 10, 10});
    Node* panel = Root().AddChild("Bar");
    auto* image = panel->AddComponent<engine::Image>(sprite);
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor({1, 1, 1, 0.5f});
    for (float scale : {0.6667f, 1.0f, 1.4222f, 1.8963f}) {
        panel->SetSize({150.3f, 60.7f});
        panel->SetLocalScale({scale, scale, 1});
        panel->SetLocalPosition({0.37f, -0.21f, 0});
        ShotSurface shot = Shot();
        const engine::Rect r = engine::RectLayout::ScreenBounds(*panel);
        const int y = static_cast<int>(r.y + r.height / 2), x = static_cast<int>(r.x + r.width / 2);
        const SDL_Color middle = shot.At(x, y);
        for (int px = static_cast<int>(r.x) + 2; px < static_cast<int>(r.x + r.width) - 2; ++px)
            ASSERT_NEAR(shot.At(px, y).r, middle.r, 2) << "scale " << scale << " column " << px;
        for (int py = static_cast<int>(r.y) + 2; py < static_cast<int>(r.y + r.height) - 2; ++py)
            ASSERT_NEAR(shot.At(x, py).r, middle.r, 2) << "scale " << scale << " row " << py;
    }
}

std::shared_ptr<engine::Sprite> Plain(int size, int r, int g, int b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, Rgb(s, r, g, b));
    return engine::Sprite::FromSurface(s);
}

TEST_F(RenderTest, ShrunkSpritesUseTheirReducedSheet) {
    auto full = Plain(100, 255, 0, 0);
    full->SetReduced(Plain(50, 0, 255, 0), 0.5f);  // the half-size sheet, marked green here
    Node* node = Root().AddChild("Card");
    node->AddComponent<engine::Image>(full);
    struct Case {
        float size;
        bool reduced;
    };
    for (Case c : {Case{100, false}, Case{80, false}, Case{60, true}, Case{30, true}}) {
        node->SetSize({c.size, c.size});
        ShotSurface shot = Shot();
        SDL_Color centre = shot.At(200, 300);
        EXPECT_EQ(centre.g > 200, c.reduced) << c.size;
        EXPECT_EQ(centre.r > 200, !c.reduced) << c.size;
    }
}

TEST_F(RenderTest, SpritesOfOneSheetDrawInOneCallAndTextIsTintedFromOneRaster) {
    auto sheet = Quadrants(8);
    for (int i = 0; i < 20; ++i) {
        Node* card = Root().AddChild("Card");
        card->SetAnchoredPosition({static_cast<float>(i * 7 - 70), 0});
        card->SetLocalEulerAngles({0, static_cast<float>(i * 3), static_cast<float>(i * 10)});
        card->SetLocalScale({1.5f, 0.75f, 1});
        card->AddComponent<engine::Image>(sheet)->SetColor({1, 1, 1, 0.5f + static_cast<float>(i) * 0.02f});
    }
    Frames(1);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 1);

    Node* label = Root().AddChild("Label");
    label->SetAnchoredPosition({0, 200});
    label->SetSize({300, 60});
    auto* text = label->AddComponent<engine::Text>("Tripeaks 123", 40);
    text->SetColor({1, 0, 0, 1});
    ShotSurface red = Shot();
    std::size_t rasters = display->Text().RasterCount();
    text->SetColor({0, 0, 1, 1});
    ShotSurface blue = Shot();
    EXPECT_EQ(display->Text().RasterCount(), rasters) << "a colour change reuses the raster";
    // Looser checks for text: some pixels lit in the label's box, in its colour.
    int redLit = 0, blueLit = 0, outside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            bool inBox = x >= 50 && x < 350 && y >= 70 && y < 130;
            if (inBox) {
                redLit += red.At(x, y).r > 128 && red.At(x, y).b < 64;
                blueLit += blue.At(x, y).b > 128 && blue.At(x, y).r < 64;
            } else if (y < 200) {
                outside += red.At(x, y).r > 32;
            }
        }
    }
    EXPECT_GT(redLit, 300);
    EXPECT_GT(blueLit, 300);
    EXPECT_EQ(outside, 0);
}

// A frame far into a wide sheet with other pictures around it (red, past a green
// gutter of two extruded pixels, as the packer leaves): turned and scaled, up to
// far larger than the screen, and mirrored, the frame draws green and never a red pixel of its
// neighbours. (Big turned triangles far into a sheet are where the software
// rasteriser's texture arithmetic overflows.)
TEST_F(RenderTest, TurnedAndScaledSpritesSampleOnlyTheirOwnFrame) {
    constexpr int kSheetWidth = 1100, kSheetHeight = 64, kFrame = 20, kAtX = 1000, kAtY = 22, kGutter = 2;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, kSheetHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, Rgb(s, 255, 0, 0));
    SDL_Rect gutter{kAtX - kGutter, kAtY - kGutter, kFrame + 2 * kGutter, kFrame + 2 * kGutter};
    SDL_FillRect(s, &gutter, Rgb(s, 0, 255, 0));
    auto sprite = std::make_shared<engine::Sprite>(engine::Texture::FromSurface(s),
                                                   engine::Rect{kAtX, kAtY, kFrame, kFrame});
    display->SetBackground({0, 0, 0, 1});
    Node* node = Root().AddChild("Rays");
    node->SetSize({kFrame, kFrame});
    node->AddComponent<engine::Image>(sprite);
    for (float scale : {0.8f, 3.3f, 9.7f, 26.0f, 50.0f, 61.0f, -50.0f}) {  // the last mirrored
        for (float angle = 0; angle < 360; angle += 7.5f) {
            node->SetLocalScale({scale, std::fabs(scale), 1});
            node->SetLocalEulerAngles({0, 0, angle});
            ShotSurface shot = Shot();
            int red = 0, green = 0;
            for (int y = 0; y < Height; ++y) {
                for (int x = 0; x < Width; ++x) {
                    const SDL_Color c = shot.At(x, y);
                    red += c.r > 40;
                    green += c.g > 40;
                }
            }
            ASSERT_EQ(red, 0) << "scale " << scale << " angle " << angle;
            ASSERT_GT(green, 0) << "scale " << scale << " angle " << angle;
        }
    }
}

// A control switched off by its own flag is drawn dimmed with everything it holds (its
// label too), and in full again once on; a control that keeps its own off look, or one
// that only sits under a non-interactable group (a panel while it opens), is not dimmed.
TEST_F(RenderTest, ControlsSwitchedOffLookDimmed) {
    display->SetBackground({0, 0, 0, 1});
    Node* button = Box(Root(), "Button", {-100, 0}, {100, 100}, {1, 1, 1, 1});
    Box(*button, "Label", {0, 0}, {20, 20}, {1, 0, 0, 1});
    auto* control = button->AddComponent<engine::Button>();
    Node* panel = Root().AddChild("Panel");
    panel->AddComponent<engine::ViewGroup>()->SetInteractable(false);
    Node* opening = Box(*panel, "Other", {100, 0}, {100, 100}, {1, 1, 1, 1});
    opening->AddComponent<engine::Button>();
    const int face = 130, label = 100, other = 300, y = 300;  // screen pixels
    struct Case {
        bool on;
        bool dims;
        int expectedFace;  // the white face's red channel: off and dimming gives 40 % of white
    };
    for (const Case c : {Case{true, true, 255}, Case{false, true, 102}, Case{false, false, 255}, Case{true, true, 255}}) {
        control->SetInteractable(c.on);
        control->SetDimsWhenOff(c.dims);
        ShotSurface shot = Shot();
        EXPECT_NEAR(shot.At(face, y).g, c.expectedFace, 2) << c.on << c.dims;
        // Red over the face at the same opacity: red minus green is that opacity of 255 too.
        const SDL_Color mark = shot.At(label, y);
        EXPECT_NEAR(mark.r - mark.g, c.expectedFace, 3) << "the label dims with its control";
        EXPECT_EQ(shot.At(other, y).g, 255) << "under a non-interactable group only";
    }
}

// A headless display fills pixels only when they are read: a frame leaves the target
// as it was and counts its calls as a filling frame does; the read has the frame drawn
// again, once, and a new (blank) target after a resize is drawn again on the next read.
TEST_F(RenderTest, PixelsAreFilledOnlyWhenRead) {
    engine::Renderer& renderer = display->GetRenderer();
    const Vec2 corners[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto frame = [&](Color clear, Color quad) {
        renderer.BeginFrame(clear);
        renderer.Quad(nullptr, corners, uv, quad);
        renderer.EndFrame();
    };
    renderer.FillOnRead(nullptr);  // every frame fills: blue, a red square at the top-left
    frame({0, 0, 1, 1}, {1, 0, 0, 1});
    const int filledCalls = renderer.DrawCalls();
    EXPECT_EQ(filledCalls, 1);

    int redraws = 0;
    renderer.FillOnRead([&] { ++redraws; });  // a read that draws nothing shows what the frame left
    frame({0, 1, 0, 1}, {1, 1, 1, 1});
    EXPECT_EQ(renderer.DrawCalls(), filledCalls);
    EXPECT_EQ(redraws, 0);
    ShotSurface left(renderer.ReadPixels());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(left.At(10, 10).r, 255);
    EXPECT_EQ(left.At(10, 10).g, 0);
    EXPECT_EQ(left.At(100, 100).b, 255);

    renderer.FillOnRead([&] {
        ++redraws;
        frame({0, 1, 0, 1}, {1, 1, 1, 1});
    });
    redraws = 0;
    frame({0, 1, 0, 1}, {1, 1, 1, 1});
    ShotSurface drawn(renderer.ReadPixels());
    ShotSurface again(renderer.ReadPixels());
    EXPECT_EQ(redraws, 1) << "a second read of the same frame draws nothing";
    for (const ShotSurface* shot : {&drawn, &again}) {
        EXPECT_EQ(shot->At(10, 10).b, 255);  // the white square
        EXPECT_EQ(shot->At(100, 100).r, 0);
        EXPECT_EQ(shot->At(100, 100).g, 255);
    }

    renderer.Resize(Width / 2, Height / 2);
    ShotSurface resized(renderer.ReadPixels());
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(resized.s->w, Width / 2);
    EXPECT_EQ(resized.At(100, 100).g, 255);
}

}  // namespace
