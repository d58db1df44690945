/*
 * Keeps the moves of a game as a stack for undo and converts them to and from text. New records go
 * on the back and undo takes them from the back, while saving and replaying run from the front. To
 * restore a game, ReadUndoInfo must first turn the text into records, then RedoAll applies them to
 * the piles. Records handed out by GetLastAction belong to the caller, who performs the actual
 * undo.
 */
#include "rules/ActionList.h"

#include <optional>

#include "data/Utility.h"
#include "engine/core/Log.h"
#include "rules/ActionPlay.h"
#include "rules/ActionStandby.h"
#include "rules/GameHeap.h"

namespace tripeaks {

ActionList::ActionList(CardPiles piles, UndoButtonDisable undoButtonDisable)
    : piles(piles), undoButtonDisable(std::move(undoButtonDisable)) {}

void ActionList::AddAction(std::unique_ptr<IAction> action) {
    if (!action) return;
    // Signals only the change from empty to filled, so later moves do not repeat the call.
    if (actions.empty() && undoButtonDisable) undoButtonDisable(false);
    actions.push_back(std::move(action));
}

std::unique_ptr<IAction> ActionList::GetLastAction() {
    if (actions.empty()) {
        engine::Log::Error("There is no move to undo");
        return nullptr;
    }
    std::unique_ptr<IAction> last = std::move(actions.back());
    actions.pop_back();
    if (actions.empty() && undoButtonDisable) undoButtonDisable(true);
    return last;
}

void ActionList::Clear() {
    actions.clear();
    if (undoButtonDisable) undoButtonDisable(true);
}

std::string ActionList::GetUndoInfoStr() const {
    std::string text;
    for (const auto& action : actions) {
        // The separator goes before each line but the first, so there is no trailing line feed: a
        // draw, a play of 27 and a draw give "1\n0|27\n1".
        if (!text.empty()) text += '\n';
        text += action->ToData();
    }
    return text;
}

void ActionList::ReadUndoInfo(std::string_view text) {
    if (text.empty()) return;
    for (std::string_view piece : Utility::Split(text, '\n')) {
        if (auto action = ReadAction(piece)) actions.push_back(std::move(action));
    }
}

std::unique_ptr<IAction> ActionList::ReadAction(std::string_view str) const {
    const std::vector<std::string_view> pieces = Utility::Split(str, '|');
    // Text that is not a number leaves this empty, and an empty optional equals neither kind.
    const std::optional<int> kind = Utility::ParseInt(pieces[0]);
    // Only the two forms the list writes: "1" and "0|k".
    if (kind == static_cast<int>(ActionType::Standby) && pieces.size() == 1)
        return std::make_unique<ActionStandby>(piles);
    if (kind == static_cast<int>(ActionType::Play) && pieces.size() == 2) {
        auto play = ActionPlay::FromText(piles, pieces[1]);
        // The range is checked here so that an index from stored text cannot reach past the layout
        // later.
        if (play && play->Index() >= 0 && play->Index() < piles.gh.Count()) return play;
    }
    engine::Log::Error("Read action erro");
    return nullptr;
}

int ActionList::RedoAll() {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Legality depends on the table left by the earlier moves, so each check must come
        // directly before its own redo, not in a separate pass.
        if (!actions[i]->CanRedo()) {
            engine::Log::Error("The saved moves do not fit the deal: kept " + std::to_string(i) + " of " +
                               std::to_string(actions.size()));
            // If record 3 of 10 fails, records 0 to 2 stay and the result is 3.
            actions.resize(i);
            break;
        }
        actions[i]->Redo();
    }
    return static_cast<int>(actions.size());
}

}  // namespace tripeaks
