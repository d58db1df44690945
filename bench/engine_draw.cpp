// Drawing cost of a game-sized scene at 1080x1920: 52 card sprites from one sheet, 30
// interface images (half of them nine-sliced panels) from another, 10 texts; half of
// the nodes move every frame.
//
// BM_UpdateAndBuildFrame: CPU time of moving the nodes, walking the tree and building
// and submitting the draw calls. The pixel filling that a GPU would do is left out
// (Renderer::FillOnRead: every call is gathered and its texture made ready, then
// dropped; a 1x1 software target is no substitute, as SDL then scales each upright
// sprite whole into a temporary surface). BM_SoftwareFullFrame: the whole frame drawn
// at full size by the software renderer, as a headless screenshot draws it.

#include <benchmark/benchmark.h>

#include "UnfilledRenderer.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace {

using engine::Node;

std::shared_ptr<engine::Texture> Sheet(int w, int h, int cellW, int cellH) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; y += cellH) {
        for (int x = 0; x < w; x += cellW) {
            SDL_Rect cell{x + 2, y + 2, cellW - 4, cellH - 4};
            SDL_FillRect(s, &cell, SDL_MapRGBA(s->format, Uint8(x % 256), Uint8(y % 256), 200, 255));
        }
    }
    return engine::Texture::FromSurface(s, "sheet");
}

struct DrawScene {
    Node root{"Root"};
    std::unique_ptr<engine::Renderer> renderer;
    engine::TextSystem text{std::filesystem::path{}};
    std::unique_ptr<engine::SceneDrawer> drawer;
    std::vector<Node*> moving;
    int frame = 0;

    explicit DrawScene(bool fillPixels) {
        renderer = fillPixels ? engine::Renderer::Headless(1080, 1920) : bench::UnfilledRenderer(1080, 1920);
        drawer = std::make_unique<engine::SceneDrawer>(*renderer, &text);
        root.Rect().size = {1080, 1920};

        auto cards = Sheet(13 * 120, 4 * 168, 120, 168);
        Node* table = root.AddChild("Table");
        for (int i = 0; i < 52; ++i) {
            auto sprite = std::make_shared<engine::Sprite>(
                cards, engine::Rect{static_cast<float>(i % 13 * 120), static_cast<float>(i / 13 * 168), 120, 168});
            Node* card = table->AddChild("Card");
            card->SetSize({120, 168});
            card->SetAnchoredPosition({static_cast<float>(i % 13 * 80 - 480), static_cast<float>(i / 13 * 200 - 300)});
            card->AddComponent<engine::Image>(sprite);
            if (i % 2 == 0) moving.push_back(card);
        }

        auto ui = Sheet(512, 512, 128, 128);
        Node* layer = root.AddChild("UI");
        layer->AddComponent<engine::UiRoot>()->Apply({1080, 1920});
        for (int i = 0; i < 30; ++i) {
            auto sprite = std::make_shared<engine::Sprite>(
                ui, engine::Rect{static_cast<float>(i % 4 * 128), static_cast<float>(i / 4 % 4 * 128), 128, 128},
                engine::Vec2{0.5f, 0.5f}, engine::SpriteBorder{24, 24, 24, 24});
            Node* image = layer->AddChild("Image");
            image->SetSize({static_cast<float>(150 + i * 10), 120});
            image->SetAnchoredPosition({static_cast<float>(i % 5 * 200 - 400), static_cast<float>(i / 5 * 250 - 700)});
            auto* component = image->AddComponent<engine::Image>(sprite);
            if (i % 2 == 0) component->SetType(engine::Image::Type::Sliced);
            if (i % 2 == 1) moving.push_back(image);
        }
        for (int i = 0; i < 10; ++i) {
            Node* label = layer->AddChild("Label");
            label->SetSize({400, 60});
            label->SetAnchoredPosition({0, static_cast<float>(i * 150 - 700)});
            label->AddComponent<engine::Text>("Score " + std::to_string(i * 1250), 40);
            if (i % 2 == 0) moving.push_back(label);
        }
    }

    // Moves half of the nodes: position, rotation about z and a card-flip turn about y.
    void Update() {
        ++frame;
        float t = static_cast<float>(frame) / 60.f;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            Node* node = moving[i];
            engine::Vec3 p = node->LocalPosition();
            node->SetLocalPosition({p.x + std::sin(t + static_cast<float>(i)) * 2, p.y, 0});
            node->SetLocalEulerAngles({0, std::fmod(t * 90, 180.f), std::sin(t) * 10});
        }
    }

    void Build() {
        renderer->BeginFrame({0.1f, 0.4f, 0.2f, 1});
        drawer->Draw(root);
        renderer->Flush();
    }
    void Rasterise() {
        renderer->EndFrame();
        text.EndFrame();
    }
};

void BM_UpdateAndBuildFrame(benchmark::State& state) {
    DrawScene scene(false);
    scene.Update();
    scene.Build();
    scene.Rasterise();  // text rasters made once, outside the timing
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.Update();
        scene.Build();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        scene.Rasterise();
    }
    state.counters["draw_calls"] = scene.renderer->DrawCalls();
    state.counters["graphics"] = scene.drawer->GraphicsDrawn();
    state.counters["sprites_per_call"] =
        static_cast<double>(scene.drawer->GraphicsDrawn()) / std::max(1, scene.renderer->DrawCalls());
}
BENCHMARK(BM_UpdateAndBuildFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SoftwareFullFrame(benchmark::State& state) {
    DrawScene scene(true);
    for (auto _ : state) {
        scene.Update();
        scene.Build();
        scene.Rasterise();
    }
    state.counters["draw_calls"] = scene.renderer->DrawCalls();
}
BENCHMARK(BM_SoftwareFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
