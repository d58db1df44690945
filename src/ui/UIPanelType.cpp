/*
 * Translates between panel kinds and their names by searching one constant table in either
 * direction. The enumeration has gaps (8 is followed by 11), so a kind's value cannot serve as an
 * index.
 */
#include "ui/UIPanelType.h"

#include <array>
#include <utility>

namespace tripeaks {
namespace {
// The size must equal the number of rows. One row too few would leave a pair of value 0 and an
// empty name, and PanelFromName("") would then answer settings.
constexpr std::array<std::pair<UIPanelType, std::string_view>, 25> kNames{{
    {UIPanelType::settings, "settings"},       {UIPanelType::newgame, "newgame"},
    {UIPanelType::rule, "rule"},               {UIPanelType::theme, "theme"},
    {UIPanelType::statistics, "statistics"},   {UIPanelType::mask, "mask"},
    {UIPanelType::win, "win"},                 {UIPanelType::hintnewgame, "hintnewgame"},
    {UIPanelType::feedback, "feedback"},       {UIPanelType::noviceguide, "noviceguide"},
    {UIPanelType::confirm, "confirm"},         {UIPanelType::coincount, "coincount"},
    {UIPanelType::showres, "showres"},         {UIPanelType::getcoin, "getcoin"},
    {UIPanelType::magiccount, "magiccount"},   {UIPanelType::magicshop, "magicshop"},
    {UIPanelType::usemagic, "usemagic"},       {UIPanelType::feedback1, "feedback1"},
    {UIPanelType::feedback2, "feedback2"},     {UIPanelType::themtip, "themtip"},
    {UIPanelType::newgametip, "newgametip"},   {UIPanelType::statisticstip, "statisticstip"},
    {UIPanelType::newthemtip, "newthemtip"},   {UIPanelType::previewthem, "previewthem"},
    {UIPanelType::layoutchoose, "layoutchoose"},
}};
}  // namespace

// The result views a string literal, so it stays valid for the whole run.
std::string_view PanelName(UIPanelType type) {
    for (const auto& [kind, name] : kNames)
        if (kind == type) return name;
    return {};
}

// The match is exact: "win" is found, "Win" is not.
std::optional<UIPanelType> PanelFromName(std::string_view name) {
    for (const auto& [kind, n] : kNames)
        if (n == name) return kind;
    return std::nullopt;
}

}  // namespace tripeaks
