/*
 * Renders a proven deal's winning line as text and converts the deal to and from JSON, checking
 * layout and board on reading.
 */
#include "deals/tool/BoardInfo.h"

#include <nlohmann/json.hpp>

#include "deals/tool/Card.h"

namespace tripeaks::Pelorin::Tool {

std::string BoardInfo::ShowStep() const {
    std::string text;
    for (int id : actions) {
        text += id < 0 ? std::string("翻牌") : Card::CardText(id);
        text += '\n';
    }
    return text;
}

void to_json(nlohmann::json& j, const BoardInfo& info) {
    j = nlohmann::json{{"layout", info.layout}, {"board", info.board}, {"actions", info.actions}};
}

void from_json(const nlohmann::json& j, BoardInfo& info) {
    j.at("layout").get_to(info.layout);
    // Both checks throw the library's own exception type, so a bad value reaches callers the same
    // way as a missing key. By then info may be partly overwritten.
    if (info.layout < 0 || info.layout > 3) throw nlohmann::json::other_error::create(501, "layout must be 0..3", &j);
    const auto board = j.at("board").get<std::vector<int>>();
    if (!IsCompleteDeal(board)) throw nlohmann::json::other_error::create(501, "board must hold each id 0..51 once", &j);
    std::copy(board.begin(), board.end(), info.board.begin());
    j.at("actions").get_to(info.actions);
}

}  // namespace tripeaks::Pelorin::Tool
