#pragma once
// The generator's collection of proven deals, one list per layout, and its JSON form
// {"board0":[BoardInfo...],"board1":[...],"board2":[...],"board3":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deals/tool/BoardInfo.h"

namespace tripeaks::Pelorin::Tool {

struct BoardInfos {
    std::vector<BoardInfo> board0, board1, board2, board3;

    // The list of layout 0..3; nullptr for any other index.
    std::vector<BoardInfo>* List(int layout);
    const std::vector<BoardInfo>* List(int layout) const;

    std::string ToJson() const;
    // The collection in `text`, or nullopt (with one error line) when it is not one.
    static std::optional<BoardInfos> FromJson(std::string_view text);
};

}  // namespace tripeaks::Pelorin::Tool
