/*
 * Ties the screen, renderer, texts, pointer and scene drawer to one engine and runs them from its
 * frame hooks. An event goes to the pointer and then to the screen, whose resize signal carries a
 * new size on to the renderer. The input phase lays out the tree and dispatches the pointer; the
 * draw phase lays it out again and draws it. The hooks and listeners capture this object, so the
 * engine and the pump must outlive it.
 */
#include "engine/app/Display.h"

#include <SDL.h>

#include <vector>

#include "engine/app/EventPump.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {
// Set by the first display made and kept until that one dies; a second display alive beside it
// does not take over.
Display* currentDisplay = nullptr;
}  // namespace

// The root's rectangle is the screen; interface roots (children of the root) follow
// it with their scale.
static void PrepareTree(Node& root, Vec2 screen) {
    RectData& r = root.Rect();
    r.size = screen;
    r.pivot = {0.5f, 0.5f};
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Node* layer = root.Child(i);
        if (auto* ui = layer->GetComponent<UiRoot>()) ui->Apply(screen);
    }
}

Display::Display(Engine& engine, EventPump* events, SDL_Window* window, int width, int height,
                 std::filesystem::path assetsDir)
    : engine_(engine), events_(events), window_(window) {
    screen_ = std::make_unique<Screen>(window, width, height);
    text_ = std::make_unique<TextSystem>(std::move(assetsDir));
    renderer_ = window ? Renderer::ForWindow(window) : Renderer::Headless(screen_->Width(), screen_->Height());
    input_ = std::make_unique<PointerInput>([this] { return screen_->Size(); });
    if (renderer_) drawer_ = std::make_unique<SceneDrawer>(*renderer_, text_.get());
    // Nobody sees a headless frame: its pixels are filled only when read (a screenshot,
    // a test's look at the pixels), by drawing the scene as it stands once more.
    if (renderer_ && !window) renderer_->FillOnRead([this] { DrawScene(); });
    if (window) screen_->SetNeverSleep(true);  // the display stays awake while playing
    screen_->OnResized().AddListener([this](int w, int h) {
        if (renderer_) renderer_->Resize(w, h);
    });
    if (events_) {
        subscription_ = events_->Subscribe([this](const SDL_Event& e) {
            input_->HandleEvent(e);
            screen_->HandleEvent(e);
        });
    }
    // The layout comes first so that the pointer is dispatched against rectangles that fit the
    // current screen size.
    inputHook_ = engine_.AddHook(FramePhase::Input, [this] {
        PrepareTree();
        input_->Dispatch(engine_.GetScene().Root());
    });
    drawHook_ = engine_.AddHook(FramePhase::Draw, [this] { DrawFrame(); });
    if (!currentDisplay) currentDisplay = this;
}

Display::~Display() {
    if (currentDisplay == this) currentDisplay = nullptr;
    engine_.RemoveHook(inputHook_);
    engine_.RemoveHook(drawHook_);
    if (events_) events_->Unsubscribe(subscription_);
}

Display* Display::Instance() { return currentDisplay; }

void Display::ReplaceRenderer(std::unique_ptr<Renderer> renderer) {
    if (!renderer) return;
    // The drawer was built on the old renderer, so it goes before that renderer is destroyed.
    drawer_.reset();
    renderer_ = std::move(renderer);
    drawer_ = std::make_unique<SceneDrawer>(*renderer_, text_.get());
}

void Display::DrawFrame() {
    if (!renderer_ || !drawer_) return;
    PrepareTree();
    renderer_->BeginFrame(background_);
    drawer_->Draw(engine_.GetScene().Root());
    // Splits the timing: layout and the walk over the scene count as building, EndFrame as
    // drawing.
    engine_.Stats().Lap(FrameStats::Phase::DrawBuilding);
    renderer_->EndFrame();
    text_->EndFrame();
    engine_.Stats().Lap(FrameStats::Phase::Drawing);
}

// Leaves out the laps and the text system's EndFrame, so a pixel read does not count as another
// frame for either.
void Display::DrawScene() {
    if (!renderer_ || !drawer_) return;
    PrepareTree();
    renderer_->BeginFrame(background_);
    drawer_->Draw(engine_.GetScene().Root());
    renderer_->EndFrame();
}

bool Display::Screenshot(const std::string& path) {
    if (!renderer_) return false;
    if (!renderer_->Windowed()) return renderer_->SavePng(path);
    // The capture is requested before drawing because the EndFrame inside DrawFrame carries it
    // out; its result can be read only afterwards.
    renderer_->CaptureAtEndFrame(path);
    DrawFrame();
    return renderer_->LastCaptureOk();
}

void Display::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        // Window units and pixels differ on high-density displays, so the size is read back in
        // pixels before the screen gets it.
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        screen_->Resize(w, h);
        return;
    }
    screen_->Resize(width, height);
}

void Display::PrepareTree() { engine::PrepareTree(engine_.GetScene().Root(), screen_->Size()); }

}  // namespace engine
