#pragma once
// Every stored preference key of the game, the contact texts, and the two text builders.
//
// The key texts bind data already stored on players' devices: never change one. A key
// followed by "+ i" in a comment takes a decimal index (a layout or a theme item).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tripeaks {

class MyString {
public:
    // Settings.
    static constexpr std::string_view SETTING_SOUND_CONTROL = "SETTING_SOUND_CONTROL";
    static constexpr std::string_view SETTING_LOCK_ORIENTATION = "SETTING_LOCK_ORIENTATION";
    static constexpr std::string_view SETTING_ORIENTATION = "SETTING_ORIENTATION";
    static constexpr std::string_view SETTING_WINANIMATION = "SETTING_WINANIMATION";
    static constexpr std::string_view SETTING_AUTOHINTS = "SETTING_AUTOHINTS";
    static constexpr std::string_view SETTING_LEFTHANDMODE = "SETTING_LEFTHANDMODE";
    static constexpr std::string_view SETTING_AUTOHIDEMENU = "SETTING_AUTOHIDEMENU";
    // Whether the table shows if the game can still be won (off by default).
    static constexpr std::string_view SETTING_SHOW_WINNABLE = "SETTING_SHOW_WINNABLE";
    static constexpr std::string_view SETTING_DIFFICULTY = "SETTING_DIFFICULTY";
    static constexpr std::string_view SETTING_CARDS_FRONT = "SETTING_CARDS_FRONT";
    static constexpr std::string_view SETTING_CARDS_BACK = "SETTING_CARDS_BACK";
    static constexpr std::string_view SETTING_BG = "SETTING_BG";

    // The game in progress.
    static constexpr std::string_view HAVE_DATA = "HAVE_DATA";
    static constexpr std::string_view GAME_MODE = "GAME_MODE";
    static constexpr std::string_view GAMEDATA_DIFFICULT = "GAMEDATA_DIFFICULT";
    static constexpr std::string_view INITIAL_BRAND = "INITIAL_BRAND";
    static constexpr std::string_view CURRENT_MOVES = "CURRENT_MOVES";
    static constexpr std::string_view CURRENT_TIME = "CURRENT_TIME";
    static constexpr std::string_view CURRENT_SCORE = "CURRENT_SCORE";
    static constexpr std::string_view UNDO_INFO = "UNDO_INFO";
    static constexpr std::string_view UNDO_COUNT = "UNDO_COUNT";
    static constexpr std::string_view HINT_COUNT = "HINT_COUNT";
    static constexpr std::string_view IS_UNDO = "IS_UNDO";
    static constexpr std::string_view IS_SHOW_DEAD_PANEL = "IS_SHOW_DEAD_PANEL";

    // Progress and counters.
    static constexpr std::string_view COIN_COUNT = "COIN_COUNT";
    static constexpr std::string_view REAL_PLAY_COUNT = "REAL_PLAY_COUNT";
    static constexpr std::string_view REAL_WIN_COUNT = "REAL_WIN_COUNT";
    static constexpr std::string_view LOST_STREAK = "LOST_STREAK";
    static constexpr std::string_view LAUNCH_COUNT = "LAUNCH_COUNT";
    static constexpr std::string_view FIRST_LANCH_TIME = "FIRST_LANCH_TIME";
    static constexpr std::string_view LAUNCH_COUNT_V1_1_3 = "LAUNCH_COUNT_V1_1_3";
    static constexpr std::string_view FIRST_LANCH_TIME_V1_1_3 = "FIRST_LANCH_TIME_V1_1_3";
    static constexpr std::string_view REAL_WIN_COUNT_V1_1_3 = "REAL_WIN_COUNT_V1_1_3";
    static constexpr std::string_view CAN_SHOW_FEEDBACK = "CAN_SHOW_FEEDBACK";
    static constexpr std::string_view FIRST_ROUND = "FIRST_ROUND";
    static constexpr std::string_view LAYOUT_STATEGY = "LAYOUT_STATEGY";
    static constexpr std::string_view CARDANIINDEX = "CARDANIINDEX";
    static constexpr std::string_view VIDEO_NEED_WIN_COUNT = "VIDEO_NEED_WIN_COUNT";
    static constexpr std::string_view VIDEO_WIN_NEXT_COUNT = "VIDEO_WIN_NEXT_COUNT";
    static constexpr std::string_view V6TEST = "V6TEST";
    static constexpr std::string_view LOCK_BG = "LOCK_BG";              // + item index
    static constexpr std::string_view LOCK_CARDBACK = "LOCK_CARDBACK";  // + item index
    static constexpr std::string_view LOCK_CARDFACE = "LOCK_CARDFACE";  // + item index, always free

    // First-time flags.
    static constexpr std::string_view IS_FIRST_IN_DALIY = "IS_FIRST_IN_DALIY";
    static constexpr std::string_view IS_FIRST_OPEN_WINPANEL = "IS_FIRST_OPEN_WINPANEL";
    static constexpr std::string_view IS_SHOW_SETTINGREDPOINT = "IS_SHOW_SETTINGREDPOINT";
    static constexpr std::string_view SHOW_AUTOBUTTON_TIP = "SHOW_AUTOBUTTON_TIP";
    static constexpr std::string_view FIRSTROUND_AUTOHINT = "FIRSTROUND_AUTOHINT";
    static constexpr std::string_view OPENEDSTATISTIC = "OPENEDSTATISTIC";
    static constexpr std::string_view OPENEDTHEME = "OPENEDTHEME";
    static constexpr std::string_view OPENED_NEWGAMETIP = "OPENED_NEWGAMETIP";
    static constexpr std::string_view OPENED_NEWTHEMETIP = "OPENED_NEWTHEMETIP";

    // Daily challenge record.
    static constexpr std::string_view DAILY_DIC = "DAILY_DIC";
    static constexpr std::string_view DAILY_CHOOSE_ID = "DAILY_CHOOSE_ID";
    static constexpr std::string_view DAILY_FIRST_CHALLENGE = "DAILY_FIRST_CHALLENGE";
    static constexpr std::string_view DAILY_LATE_CHALLENGE = "DAILY_LATE_CHALLENGE";

    // Statistics: each per-layout key + layout index; the two streak keys also bare.
    static constexpr std::string_view GAMES_WON = "GAMES_WON";
    static constexpr std::string_view GAMES_LOST = "GAMES_LOST";
    static constexpr std::string_view SHORTEST_WINNGING_TIME = "SHORTEST_WINNGING_TIME";
    static constexpr std::string_view AVERAGE_WINNGING_TIME = "AVERAGE_WINNGING_TIME";
    static constexpr std::string_view FREWETS_WINNING_MOVES = "FREWETS_WINNING_MOVES";
    static constexpr std::string_view WINS_WITHOUT_UNDO = "WINS_WITHOUT_UNDO";
    static constexpr std::string_view HIGHTEST_SCORE = "HIGHTEST_SCORE";
    static constexpr std::string_view AVERAGE_SCORE = "AVERAGE_SCORE";
    static constexpr std::string_view MAX_COMBO_COUNT = "MAX_COMBO_COUNT";
    static constexpr std::string_view CURRENT_WINNING_STREAK = "CURRENT_WINNING_STREAK";
    static constexpr std::string_view HIGHTEST_WINNING_STREAK = "HIGHTEST_WINNING_STREAK";

    // Keys that other subsystems keep in the same store.
    static constexpr std::string_view WINBOARD_INDEX = "winboardIndex";          // + layout
    static constexpr std::string_view WINBOARD_INDEX_NEW = "winboardIndex_new";  // + layout
    static constexpr std::string_view VERSIONKEY = "VERSION_ALL";
    static constexpr std::string_view IS_OFFERWALL_USER = "IsOfferwallUser";
    static constexpr std::string_view LOCALADCACHED = "LOCALADCACHED";

    // Our own: the address of the region service, overriding the built-in empty one.
    static constexpr std::string_view GEO_URL = "GEO_URL";

    // A faulty stored text is kept under its key + this suffix for inspection.
    static constexpr std::string_view CORRUPT_SUFFIX = "_corrupt";

    // Contact texts of the support mail.
    static constexpr std::string_view SUPPORT_SUBJECT = "Solitaire Support";
    static constexpr std::string_view SUPPORT_BODY = "Edit My Suggestion";

    // The concatenation of `parts`, as a new string.
    static std::string Format(std::initializer_list<std::string_view> parts);
    // Composite formatting: "{n}" is replaced by args[n], "{{" and "}}" are literal
    // braces, "{n,w}" right-aligns in w columns (left-aligns when w is negative). A
    // malformed item or an index out of range logs an error and gives `format` itself.
    static std::string AppendFormat(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace tripeaks
