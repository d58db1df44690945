#pragma once
// The developer screens of the deal generator, reached from the command line:
//   --board-tool          BoardTool: solves the example deal at once; R starts the batch
//                         generation, D solves deal `index` of layout `layer` again,
//                         S writes the collection to <data dir>/BoardInfos.json.
//   --board-viewer FILE   BoardToolGame over the BoardInfos JSON in FILE: type the deal
//                         index, Tab to the layout field, Enter ends the entry and shows
//                         the winning line.
// The screen shows the fields and the last lines of the developer log, which still goes
// to its usual output as well.

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Log.h"

struct SDL_KeyboardEvent;

namespace engine {
class Application;
class Node;
class Text;
}  // namespace engine

namespace tripeaks::Pelorin::Tool {

class BoardTool;
class BoardToolGame;

class BoardToolView {
public:
    // The view for --board-tool or --board-viewer, else null. A viewer whose file cannot
    // be read is not Ready (the reason is logged).
    static std::unique_ptr<BoardToolView> FromOptions(engine::Application& app);

    ~BoardToolView();
    BoardToolView(const BoardToolView&) = delete;
    BoardToolView& operator=(const BoardToolView&) = delete;

    bool Ready() const { return ready_; }
    // Handles a key press (the event pump's keyboard events come here).
    void KeyDown(const SDL_KeyboardEvent& key);

private:
    explicit BoardToolView(engine::Application& app);
    void Build();
    void Refresh();
    void Show(engine::LogLevel level, std::string_view line);

    engine::Application& app_;
    engine::Node* root_ = nullptr;
    engine::Text* fields_ = nullptr;
    engine::Text* log_ = nullptr;
    BoardTool* tool_ = nullptr;
    BoardToolGame* viewer_ = nullptr;
    std::string typing_;   // what is being typed into the focused field
    bool layoutField_ = false;  // the viewer's focus: layout field (else index field)
    std::deque<std::string> lines_;
    engine::Log::Sink previousSink_;
    int subscription_ = 0;
    bool ready_ = false;
};

}  // namespace tripeaks::Pelorin::Tool
