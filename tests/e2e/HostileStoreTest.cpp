// Every stored key set to hostile values (negative, zero where a divisor would be,
// the int extremes, NaN and infinities, huge and deeply bracketed texts, the wrong
// type): the game still starts, plays a game to the win and records it, under the
// sanitizers. A saved game is left in the store first, so the keys of the game in
// progress are read too.
//
// Here each kind of value is given to every key at once (one case per kind);
// TRIPEAKS_HOSTILE=each gives each key each value in turn (scripts/hostile-sweep.sh).

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "GameRun.h"
#include "TempDir.h"
#include "data/MyString.h"
#include "data/Utility.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks::test {
namespace {

enum class Type { Int, Float, Text };

struct Key {
    std::string name;
    Type type;
};

std::vector<Key> StoredKeys() {
    using M = MyString;
    std::vector<Key> keys;
    for (std::string_view k :
         {M::SETTING_SOUND_CONTROL, M::SETTING_LOCK_ORIENTATION, M::SETTING_ORIENTATION, M::SETTING_WINANIMATION,
          M::SETTING_AUTOHINTS, M::SETTING_LEFTHANDMODE, M::SETTING_AUTOHIDEMENU, M::SETTING_DIFFICULTY,
          M::SETTING_CARDS_FRONT, M::SETTING_CARDS_BACK, M::SETTING_BG, M::HAVE_DATA, M::GAME_MODE,
          M::GAMEDATA_DIFFICULT, M::CURRENT_MOVES, M::CURRENT_SCORE, M::UNDO_COUNT, M::HINT_COUNT, M::IS_UNDO,
          M::IS_SHOW_DEAD_PANEL, M::COIN_COUNT, M::REAL_PLAY_COUNT, M::REAL_WIN_COUNT, M::LOST_STREAK,
          M::LAUNCH_COUNT, M::LAUNCH_COUNT_V1_1_3, M::REAL_WIN_COUNT_V1_1_3, M::CAN_SHOW_FEEDBACK, M::FIRST_ROUND,
          M::CARDANIINDEX, M::VIDEO_NEED_WIN_COUNT, M::VIDEO_WIN_NEXT_COUNT, M::V6TEST, M::IS_FIRST_IN_DALIY,
          M::IS_FIRST_OPEN_WINPANEL, M::IS_SHOW_SETTINGREDPOINT, M::SHOW_AUTOBUTTON_TIP, M::FIRSTROUND_AUTOHINT,
          M::OPENEDSTATISTIC, M::OPENEDTHEME, M::OPENED_NEWGAMETIP, M::OPENED_NEWTHEMETIP, M::DAILY_CHOOSE_ID,
          M::DAILY_FIRST_CHALLENGE, M::DAILY_LATE_CHALLENGE, M::CURRENT_WINNING_STREAK, M::HIGHTEST_WINNING_STREAK,
          M::IS_OFFERWALL_USER})
        keys.push_back({std::string(k), Type::Int});
    for (std::string_view k : {M::INITIAL_BRAND, M::UNDO_INFO, M::FIRST_LANCH_TIME, M::FIRST_LANCH_TIME_V1_1_3,
                               M::LAYOUT_STATEGY, M::DAILY_DIC, M::VERSIONKEY, M::LOCALADCACHED})
        keys.push_back({std::string(k), Type::Text});
    keys.push_back({std::string(M::CURRENT_TIME), Type::Float});
    for (int layout = 0; layout < 4; ++layout) {
        for (std::string_view k : {M::GAMES_WON, M::GAMES_LOST, M::SHORTEST_WINNGING_TIME, M::AVERAGE_WINNGING_TIME,
                                   M::FREWETS_WINNING_MOVES, M::WINS_WITHOUT_UNDO, M::HIGHTEST_SCORE, M::AVERAGE_SCORE,
                                   M::MAX_COMBO_COUNT, M::CURRENT_WINNING_STREAK, M::HIGHTEST_WINNING_STREAK,
                                   M::WINBOARD_INDEX, M::WINBOARD_INDEX_NEW})
            keys.push_back({std::string(k) + std::to_string(layout), Type::Int});
    }
    for (int i : {1, 2, 3}) keys.push_back({std::string(M::LOCK_BG) + std::to_string(i), Type::Int});
    for (int i : {1, 2, 4}) keys.push_back({std::string(M::LOCK_CARDBACK) + std::to_string(i), Type::Int});
    return keys;
}

// One kind of hostile value, as each type of key gets it.
struct Hostile {
    const char* name;
    std::function<void(engine::PrefStore&, const Key&)> set;
};

std::vector<Hostile> HostileValues() {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto numbers = [](int i, float f, std::string t) {
        return [i, f, t](engine::PrefStore& store, const Key& key) {
            if (key.type == Type::Int) store.SetInt(key.name, i);
            else if (key.type == Type::Float) store.SetFloat(key.name, f);
            else store.SetString(key.name, t);
        };
    };
    return {
        {"negative", numbers(-1, -1.0f, "-1")},
        {"zero", numbers(0, 0.0f, "0")},
        {"int maximum", numbers(kMax, 3.4e38f, std::to_string(kMax))},
        {"int minimum", numbers(kMin, -inf, std::to_string(kMin))},
        {"NaN", [nan](engine::PrefStore& store, const Key& key) {
             if (key.type == Type::Text) store.SetString(key.name, "NaN");
             else store.SetFloat(key.name, nan);  // an int key holding a float: the wrong type too
         }},
        {"huge text", [](engine::PrefStore& store, const Key& key) {
             store.SetString(key.name, std::string(1 << 20, '7'));
         }},
        {"deep brackets", [](engine::PrefStore& store, const Key& key) {
             store.SetString(key.name, std::string(100000, '[') + "{\"key\":1}\n");
         }},
        {"wrong type", [](engine::PrefStore& store, const Key& key) {
             if (key.type == Type::Text) store.SetInt(key.name, 7);
             else store.SetString(key.name, "12");
         }},
    };
}

// Plays games by the autoplayer until one is won (a damaged saved game may be dealt
// anew as a shuffle the autoplayer's hints cannot finish); the result of the win.
std::string PlayToWin(GameRun& run) {
    engine::Engine& engine = run.app.GetEngine();
    for (int game = 0; game < 4; ++game) {
        run.Until([&] { return run.GetGame().CanPlay() && run.Panels().empty(); }, 900);
        engine::Node* node = engine.GetScene().Root().AddChild("HostilePlayer");
        auto* player = node->AddComponent<AutoPlayer>(run.Controller(), run.app.Events(), run.app.GetDisplay());
        run.Until([&] { return player->Done(); }, AutoPlayer::kFrameLimit);
        const std::string result = player->Result();
        node->Destroy();
        run.Frames(1);
        if (result.rfind("won ", 0) == 0) return result;
        for (int i = 0; i < 4 && !run.Panels().empty(); ++i) run.Script("back\nwait 0.5\n");
        run.Controller().NewWinGame();
    }
    return "never won";
}

// Starts on a store whose keys `apply` has damaged, wins a game and checks it is counted.
void StartsPlaysAndRecordsAWin(const std::string& what, const std::function<void(engine::PrefStore&)>& apply) {
    SCOPED_TRACE(what);
    testsupport::TempDir dir;
    {
        GameRun first(dir.Path(), 5);
        first.UntilPlayable();
        first.Close();  // the game at its deal is saved
    }
    {
        engine::PrefStore store(dir.Path() / "prefs.db");
        apply(store);
    }
    GameRun run(dir.Path(), 5);
    const DataManager& data = run.Data();
    const int winsBefore = data.RealWinCount();
    const std::string result = PlayToWin(run);
    ASSERT_EQ(result.rfind("won ", 0), 0u) << result;
    const int layout = data.GameDifficult();
    EXPECT_EQ(data.RealWinCount(), Utility::Increment(winsBefore));
    EXPECT_GE(data.statistics[static_cast<std::size_t>(layout)].GameWon(), 1);
    EXPECT_EQ(run.State()["state"], static_cast<int>(GameState::GameWin));
    EXPECT_EQ(run.app.GetEngine().Prefs().GetInt("HAVE_DATA", 1), 0);
}

// Failed checks of the running test so far.
int FailureCount() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

// One case per kind of value (so the kinds run side by side): every key at once, or
// with TRIPEAKS_HOSTILE=each every key in turn.
class HostileStore : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HostileStore, EveryKeyHoldingItStillPlaysToARecordedWin) {
    const char* mode = std::getenv("TRIPEAKS_HOSTILE");
    const bool each = mode && std::string(mode) == "each";
    // TRIPEAKS_HOSTILE_SHARD=I/N: of the key-and-value pairs (numbered over every kind,
    // kind by kind) only every N-th from the I-th, so a sweep can be split over several
    // processes.
    int shard = 0, shards = 1;
    if (const char* split = std::getenv("TRIPEAKS_HOSTILE_SHARD"))
        if (std::sscanf(split, "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 0 || shard >= shards)
            FAIL() << "TRIPEAKS_HOSTILE_SHARD wants I/N with 0 <= I < N, not " << split;
    const std::size_t kind = GetParam();
    const Hostile hostile = HostileValues()[kind];
    const std::vector<Key> keys = StoredKeys();
    int runs = 0;
    if (each) {
        std::size_t pair = kind * keys.size();
        for (const Key& key : keys) {
            if (pair++ % static_cast<std::size_t>(shards) != static_cast<std::size_t>(shard)) continue;
            const std::string what = key.name + " = " + hostile.name;
            const int failedBefore = FailureCount();
            StartsPlaysAndRecordsAWin(what, [&](engine::PrefStore& store) { hostile.set(store, key); });
            const bool failed = FailureCount() > failedBefore;
            std::printf("hostile store: run %d %s: %s\n", runs, what.c_str(), failed ? "FAILED" : "ok");
            std::fflush(stdout);
            ++runs;
        }
    } else {
        // Every key at once, the saved-game flag aside so the saved game is read.
        StartsPlaysAndRecordsAWin(std::string("every key ") + hostile.name, [&](engine::PrefStore& store) {
            for (const Key& key : keys)
                if (key.name != MyString::HAVE_DATA) hostile.set(store, key);
        });
        ++runs;
    }
    std::printf("hostile store: %d runs of %s\n", runs, hostile.name);
}

// The case's name: the kind's name without its spaces ("int maximum" is intmaximum).
std::string KindName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name;
    for (const char c : std::string(HostileValues()[info.param].name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileStore, ::testing::Range<std::size_t>(0, HostileValues().size()), KindName);

}  // namespace
}  // namespace tripeaks::test
