/*
 * Gathers the state of the running game into one JSON object: the flow's state and mode, the
 * counters, the cards of the tableau, stock and waste, the open panels and the player's totals.
 * Capture reads them through the controller's flow context and takes the button states from the UI
 * manager; At adds the screen points where a tap would land. The game, data and panels pointers
 * must be set, while the adaptive controller and the bottom bar may be null.
 */
#include "flow/FlowStateJson.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "flow/GameController.h"
#include "flow/IFlowPanels.h"
#include "presentation/AdaptiveController.h"
#include "rules/Card.h"
#include "rules/Game.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks {

namespace {
// The screen point (pixels from the top left) a tap on `card` aims at.
nlohmann::json At(const Card& card) {
    // The image's node is preferred, since it may lie elsewhere than the card's own; a card
    // without an image falls back to its node.
    const engine::Node& target = card.GetImage() ? card.GetImage()->GetNode() : card.GetNode();
    const engine::Vec2 p = engine::RectLayout::ScreenCenter(target);
    return nlohmann::json::array({p.x, p.y});
}
}  // namespace

nlohmann::json FlowStateJson::Capture(const GameController& controller, const UIManager& ui) {
    const FlowContext& flow = controller.Flow();
    Game& game = *flow.game;
    nlohmann::json state;
    state["state"] = controller.CurrentStateId();
    state["mode"] = static_cast<int>(flow.data->Mode());
    state["gameLayout"] = flow.data->GameDifficult();
    // Without an adaptive controller the layout reads 0.
    state["layout"] = flow.adaptive ? flow.adaptive->CurrentLayout() : 0;
    state["Playing"] = game.Playing();
    state["CanPlay"] = game.CanPlay();
    state["score"] = game.Scores();
    state["moves"] = game.Moves();
    state["seconds"] = game.Times();
    state["combo"] = game.Combo();
    nlohmann::json tableau = nlohmann::json::array();
    const GameHeap& gh = game.GH();
    for (int i = 0; i < gh.Count(); ++i) {
        const Card* card = gh[i];
        if (!card) {
            // An empty slot is written as null, so that an entry's position in the array stays
            // equal to its index in the heap.
            tableau.push_back(nullptr);
            continue;
        }
        tableau.push_back({{"id", card->GetId()},
                           {"front", card->Front()},
                           {"waste", game.CH().IsComplete(card)},
                           {"at", At(*card)}});
    }
    state["tableau"] = tableau;
    nlohmann::json stock = nlohmann::json::array();
    // Empty slots are skipped here, unlike in the tableau, so positions in this array need not
    // match the heap's indices.
    for (int i = 0; i < game.SH().Count(); ++i)
        if (const Card* card = game.SH()[i]) stock.push_back(card->GetId());
    state["stock"] = stock;
    // Peek is dereferenced, so it is called only when the stock holds something; an empty stock
    // gives null.
    state["stockAt"] = game.SH().Count() > 0 ? At(*game.SH().Peek()) : nlohmann::json(nullptr);
    nlohmann::json waste = nlohmann::json::array();
    for (const Card* card : game.CH().Cards()) waste.push_back(card->GetId());
    state["waste"] = waste;
    state["panels"] = flow.panels->OpenPanels();
    state["coins"] = flow.data->CoinCount();
    nlohmann::json won = nlohmann::json::array();
    for (const auto& layout : flow.data->statistics) won.push_back(layout.GameWon());
    state["gamesWon"] = won;
    state["deal"] = game.GetInitialBrandStr();
    // Without a bottom bar both keys are left out, so a reader must allow for their absence.
    if (const UIBottomPanel* bar = ui.uiBottomPanel) {
        state["undoDisabled"] = bar->UndoDisabled();
        state["hintDisabled"] = bar->HintDisabled();
    }
    return state;
}

}  // namespace tripeaks
