/*
 * Maps layout numbers to the four lists and moves the whole collection to and from JSON text. Both
 * directions walk layouts 0 to 3 through List, so the key "board2" and layout 2 name the same
 * list.
 */
#include "deals/tool/BoardInfos.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tripeaks::Pelorin::Tool {

std::vector<BoardInfo>* BoardInfos::List(int layout) {
    switch (layout) {
        case 0: return &board0;
        case 1: return &board1;
        case 2: return &board2;
        case 3: return &board3;
        default: return nullptr;
    }
}

const std::vector<BoardInfo>* BoardInfos::List(int layout) const {
    // The cast lets both overloads share one switch; the called overload only takes an address,
    // and the result is const again.
    return const_cast<BoardInfos*>(this)->List(layout);
}

std::string BoardInfos::ToJson() const {
    // Keys in the order of the record's fields.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (int k = 0; k < 4; ++k) {
        auto& list = j["board" + std::to_string(k)] = nlohmann::ordered_json::array();
        for (const BoardInfo& info : *List(k)) {
            nlohmann::ordered_json entry;
            entry["layout"] = info.layout;
            entry["board"] = info.board;
            entry["actions"] = info.actions;
            list.push_back(std::move(entry));
        }
    }
    return j.dump();
}

std::optional<BoardInfos> BoardInfos::FromJson(std::string_view text) {
    try {
        const auto j = nlohmann::json::parse(text);
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a BoardInfos document is an object", &j);
        BoardInfos infos;
        for (int k = 0; k < 4; ++k) {
            const auto found = j.find("board" + std::to_string(k));
            // An absent key leaves its list empty, while a malformed entry throws and rejects the
            // whole document, including lists already read.
            if (found != j.end()) found->get_to(*infos.List(k));
        }
        return infos;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("BoardInfos read erro: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace tripeaks::Pelorin::Tool
