/*
 * Looks up stored winning lines by typed layout and entry number and logs them. Awake loads the
 * lists from text, the two edit handlers turn typed input into layer and index, and OnButton
 * passes those to TestGame. The handlers write the accepted number back to the input fields, so a
 * corrected value becomes visible.
 */
#include "deals/tool/BoardToolGame.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace tripeaks::Pelorin::Tool {

void BoardToolGame::Awake() {
    if (auto infos = BoardInfos::FromJson(text)) boardInfos = std::move(*infos);
}

int BoardToolGame::ParseClamped(std::string_view typed, int lo, int hi) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed first.
    if (typed.size() > 1 && typed.front() == '+') typed.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (error == std::errc::result_out_of_range) {
        // A huge number is still a number: it clamps like any other.
        value = typed.starts_with('-') ? lo : hi;
    } else if (error != std::errc{} || end != typed.data() + typed.size()) {
        // Empty input and trailing characters count as 0, so "12a" gives 0 rather than 12.
        value = 0;
    }
    // With bounds 0 and 3, "7" gives 3 and "-2" gives 0.
    return static_cast<int>(std::clamp<long long>(value, lo, hi));
}

void BoardToolGame::OnIndexEditEnd(std::string_view typed) {
    index = ParseClamped(typed, 0, kMaxIndex);
    inputField = std::to_string(index);
}

void BoardToolGame::OnLayerEditEnd(std::string_view typed) {
    layer = ParseClamped(typed, 0, 3);
    inputField0 = std::to_string(layer);
}

void BoardToolGame::OnButton() { TestGame(layer, index); }

void BoardToolGame::TestGame(int layout, int entry) {
    if (const BoardInfo* info = GetBoardInfo(layout, entry)) {
        engine::Log::Info(info->ShowStep());
    } else {
        engine::Log::Error("BoardToolGame index erro: " + std::to_string(layout) + " " + std::to_string(entry));
    }
}

const BoardInfo* BoardToolGame::GetBoardInfo(int layout, int entry) const {
    const auto* list = boardInfos.List(layout);
    // A typed index is bounded by kMaxIndex, not by the list's length, so the size is tested here.
    if (list == nullptr || entry < 0 || entry >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[entry];
}

}  // namespace tripeaks::Pelorin::Tool
