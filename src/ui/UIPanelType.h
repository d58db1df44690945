#pragma once
// The panel kinds shown over the card table, with their stored integer values, and the
// names that double as bundle and template names ("win" lives in bundle "win").

#include <cstdint>
#include <optional>
#include <string_view>

namespace tripeaks {

enum class UIPanelType : std::int32_t {
    settings = 0,
    newgame = 1,
    rule = 2,
    theme = 3,
    statistics = 4,
    mask = 5,
    win = 6,
    hintnewgame = 7,
    feedback = 8,
    noviceguide = 11,
    confirm = 12,
    coincount = 13,
    showres = 14,
    getcoin = 15,
    magiccount = 16,
    magicshop = 17,
    usemagic = 18,
    feedback1 = 19,
    feedback2 = 20,
    themtip = 21,
    newgametip = 22,
    statisticstip = 23,
    newthemtip = 24,
    previewthem = 25,
    layoutchoose = 26,
};

// The enumerator's name ("win"); "" for a value outside the enumeration.
std::string_view PanelName(UIPanelType type);
// The kind of a name; none for a name that is not a kind.
std::optional<UIPanelType> PanelFromName(std::string_view name);
// Overlay kinds leave the panel beneath them on screen.
constexpr bool IsOverlay(UIPanelType type) {
    return type == UIPanelType::confirm || type == UIPanelType::showres || type == UIPanelType::getcoin;
}

}  // namespace tripeaks
