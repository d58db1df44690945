#pragma once
// One proven deal: its layout, the deal and the winning line in play order.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "deals/DealString.h"

namespace tripeaks::Pelorin::Tool {

struct BoardInfo {
    int layout = 0;            // layout index 0..3
    Deal board{};              // the deal
    std::vector<int> actions;  // per move: id of the card played, or -1 for a draw

    // The winning line as developer text: "翻牌" for a draw, else suit and rank; one
    // move per line, each followed by a line feed.
    std::string ShowStep() const;
};

void to_json(nlohmann::json& j, const BoardInfo& info);
// Throws nlohmann::json::exception on a malformed record (callers catch at the file).
void from_json(const nlohmann::json& j, BoardInfo& info);

}  // namespace tripeaks::Pelorin::Tool
