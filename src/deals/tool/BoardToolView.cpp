/*
 * Puts up a two-part text screen for either the deal generator or the collection viewer and drives
 * it from the developer log and the keyboard. FromOptions makes the node tree, and Build adds the
 * two labels and then swaps in a log sink that forwards each entry and keeps its lines for the
 * screen. KeyDown passes a key to whichever component exists, tool_ or viewer_. Log entries and
 * key presses both end in Refresh, which rewrites the labels. The sink and the event handler hold
 * a raw pointer to the view, so the destructor takes both back.
 */
#include "deals/tool/BoardToolView.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "deals/tool/BoardTool.h"
#include "deals/tool/BoardToolGame.h"
#include "engine/app/Application.h"
#include "engine/app/EventPump.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace tripeaks::Pelorin::Tool {
namespace {

constexpr std::size_t kLogLines = 26;  // what fits below the fields

}  // namespace

std::unique_ptr<BoardToolView> BoardToolView::FromOptions(engine::Application& app) {
    const bool tool = app.Options().HasFlag("--board-tool");
    const std::optional<std::string> file = app.Options().Extra("--board-viewer");
    if (!tool && !file) return nullptr;
    // The view lives on the heap from the start, so the pointer captured by the sink and the event
    // handler stays valid when the unique_ptr is returned.
    std::unique_ptr<BoardToolView> view(new BoardToolView(app));
    engine::Node& root = app.GetEngine().GetScene().Root();
    view->root_ = root.AddChild("BoardToolView");
    view->root_->AddComponent<engine::UiRoot>();
    // When both options are given, the generator wins and the viewer's file is not opened.
    if (tool) {
        view->Build();
        // Added after the texts, so the example's line shows on the screen.
        view->tool_ = view->root_->AddComponent<BoardTool>(app.GetEngine().Routines(),
                                                             (app.DataDir() / "BoardInfos.json").string());
    } else {
        std::ifstream in(*file, std::ios::binary);
        // Build has not run yet, so fields_ is null and subscription_ is 0: the destructor then
        // leaves the sink and the event pump alone and only destroys the node.
        if (!in) {
            engine::Log::Error("--board-viewer cannot read: " + *file);
            return view;
        }
        std::stringstream text;
        text << in.rdbuf();
        view->Build();
        view->viewer_ = view->root_->AddComponent<BoardToolGame>(text.str());
        view->typing_ = view->viewer_->inputField;
    }
    view->subscription_ = app.Events().Subscribe([v = view.get()](const SDL_Event& event) {
        // Auto-repeat is dropped, so holding R or a digit counts as one press.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) v->KeyDown(event.key);
    });
    view->ready_ = true;
    view->Refresh();
    return view;
}

BoardToolView::BoardToolView(engine::Application& app) : app_(app) {}

// The callbacks go before the nodes, so a line logged while the tree is destroyed cannot reach the
// labels through Show. A non-null fields_ marks that Build ran and the sink was swapped.
BoardToolView::~BoardToolView() {
    if (subscription_ != 0) app_.Events().Unsubscribe(subscription_);
    if (fields_ != nullptr) engine::Log::SetSink(std::move(previousSink_));
    if (root_ != nullptr && engine::Engine::HasInstance()) root_->Destroy();
}

void BoardToolView::Build() {
    int width = 0, height = 0;
    app_.DrawableSize(width, height);
    const engine::Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    // Places a label in a band given as fractions of the screen height from the top. The band
    // 0.02..0.18 has its middle at 0.10, which gives an offset of +0.4 heights; 0.2..0.98 gives
    // -0.09.
    auto text = [&](const char* name, float top, float bottom, int size) {
        engine::Node* node = root_->AddChild(name);
        node->SetSize({screen.x - 24.0f, screen.y * (bottom - top)});
        node->SetAnchoredPosition({0.0f, screen.y * (0.5f - (top + bottom) / 2.0f)});
        auto* label = node->AddComponent<engine::Text>(std::string(), size);
        label->SetHorizontalAlign(engine::HorizontalAlign::Left);
        label->SetVerticalAlign(engine::VerticalAlign::Top);
        return label;
    };
    fields_ = text("Fields", 0.02f, 0.18f, 22);
    log_ = text("Log", 0.2f, 0.98f, 18);
    // The sink goes in last because Show ends in Refresh, which writes to both labels.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) { Show(level, line); });
}

void BoardToolView::Show(engine::LogLevel level, std::string_view line) {
    if (previousSink_) {
        previousSink_(level, line);
    } else {
        std::fprintf(stderr, "%s %.*s\n", level == engine::LogLevel::Error ? "[error]" : "[info]",
                     static_cast<int>(line.size()), line.data());
    }
    // A winning line arrives as one entry of many lines; show each.
    std::string_view rest = line;
    // "a\n\nb" gives three lines with the blank one kept, while a final line feed adds none. An
    // empty entry adds nothing.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines_.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    while (lines_.size() > kLogLines) lines_.pop_front();
    Refresh();
}

void BoardToolView::Refresh() {
    // KeyDown can be called on a view that is not Ready, which has no labels.
    if (fields_ == nullptr) return;
    std::string head;
    if (tool_ != nullptr) {
        head = "BoardTool  layer " + std::to_string(tool_->layer) + "  index " + std::to_string(tool_->index) +
               (tool_->Running() ? "  generating" : "") + "\nlists:";
        for (int k = 0; k < 4; ++k) head.append(" ").append(std::to_string(tool_->boardInfos.List(k)->size()));
        head += " / " + std::to_string(tool_->targetCount) + "\nR run  D solve again  S save";
    } else if (viewer_ != nullptr) {
        // The focused field shows the unfinished typing_, the other one the text stored in the
        // viewer.
        const std::string index = layoutField_ ? viewer_->inputField : typing_;
        const std::string layer = layoutField_ ? typing_ : viewer_->inputField0;
        std::string counts;
        for (int k = 0; k < 4; ++k) counts.append(" ").append(std::to_string(viewer_->boardInfos.List(k)->size()));
        head = "BoardToolGame  deals per layout:" + counts + "\n" + (layoutField_ ? "  " : "> ") + "index  " + index + "\n" +
               (layoutField_ ? "> " : "  ") + "layout " + layer + "\nTab switch field  Enter show line";
    }
    fields_->SetText(head);
    std::string body;
    for (const std::string& l : lines_) body += l + "\n";
    log_->SetText(body);
}

void BoardToolView::KeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (tool_ != nullptr) {
        if (code == SDLK_d) tool_->KeyDown('D');
        // A second R during a batch is ignored, so Run is not entered while it is still going.
        if (code == SDLK_r && !tool_->Running()) tool_->Run();
        if (code == SDLK_s) tool_->Save();
    } else if (viewer_ != nullptr) {
        auto endEditing = [&] {
            if (layoutField_) {
                viewer_->OnLayerEditEnd(typing_);
            } else {
                viewer_->OnIndexEditEnd(typing_);
            }
        };
        if ((code >= SDLK_0 && code <= SDLK_9) || code == SDLK_MINUS) {
            // SDL key codes for digits and minus equal their ASCII codes, so the cast gives the
            // character.
            typing_ += static_cast<char>(code);
        } else if (code == SDLK_BACKSPACE && !typing_.empty()) {
            typing_.pop_back();
        } else if (code == SDLK_TAB) {
            // The entry must end before the focus flips, because endEditing picks its handler by
            // layoutField_.
            endEditing();
            layoutField_ = !layoutField_;
            typing_ = layoutField_ ? viewer_->inputField0 : viewer_->inputField;
        } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
            endEditing();
            // Reloading typing_ shows the value the viewer now holds instead of the raw typing,
            // and OnButton runs after the entry has been handed over.
            typing_ = layoutField_ ? viewer_->inputField0 : viewer_->inputField;
            viewer_->OnButton();
        }
    }
    Refresh();
}

}  // namespace tripeaks::Pelorin::Tool
