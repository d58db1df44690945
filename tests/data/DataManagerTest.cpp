/*
 * Exercises the layer between the game and its preference store. Setters and getters go straight
 * to the store, so the tests plant raw values under the MyString keys and look at what the getters
 * make of them. Damaged values give a usable default and a logged error, and unreadable texts are
 * also copied to a key ending in _corrupt. The rest covers rules with a stored position: the
 * introduction's layouts, the animation rotation and the gap between videos. The clock and the
 * random source are fixed, so the results repeat.
 */
#include "data/DataManager.h"

#include "LogCapture.h"
#include "data/DataReportRecorder.h"
#include "data/MyString.h"
#include "data/Utility.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

namespace tripeaks {
namespace {

using namespace std::chrono_literals;

class DataManagerTest : public ::testing::Test {
protected:
    // A fixed clock that moves when a test calls SetNow; the comparisons with time.Now() below
    // rely on it standing still.
    DataManagerTest() { time.SetNow(engine::Time::Clock::time_point(1'700'000'000s)); }

    // The manager is given the four objects above it, so it must be declared after them and is
    // destroyed before them.
    engine::PrefStore store;
    engine::Time time;
    std::mt19937 random{12345};
    DataReportRecorder reports;
    DataManager data{store, time, random, reports};
};

TEST_F(DataManagerTest, AFreshInstallHasTheDocumentedDefaults) {
    EXPECT_TRUE(data.SettingSoundControl());
    EXPECT_TRUE(data.SettingWinAnimation());
    EXPECT_TRUE(data.SettingAutoHint());
    EXPECT_TRUE(data.SettingAutoHideMenu());
    EXPECT_FALSE(data.SettingLeftHandMode());
    EXPECT_FALSE(data.SettingLockOrientation());
    EXPECT_EQ(data.SettingOrientation(), 1);
    // The stored orientation is 1, but it applies at start-up once the lock is on; until then the
    // screen rotates freely.
    EXPECT_EQ(data.StartupOrientation(), DataManager::kAutoRotation);
    // The mask has one bit per layout: 1 + 2 + 4 + 8 = 15 allows all four.
    EXPECT_EQ(data.SettingDifficulty(), 15);
    EXPECT_EQ(data.GameCurrentScore(), 500);
    EXPECT_FALSE(data.HaveData());
    EXPECT_EQ(data.Mode(), DataManager::GameMode::Win);
    EXPECT_EQ(data.VideoNeedWinCount(), 4);
    EXPECT_TRUE(data.CanShowFB());
    EXPECT_TRUE(data.CanShowAutobuttonTip());
    EXPECT_TRUE(data.FirstRoundAutoHint());
    EXPECT_FALSE(data.IsShowSettingRedPoint());
    EXPECT_EQ(data.CoinCount(), 0);
    EXPECT_EQ(data.V6Test(), DataManager::ADTest::NotTest);
    EXPECT_EQ(data.Layout_stategy(), "");
    EXPECT_TRUE(data.GetInitialBrand().empty());
    // Reading wrote nothing.
    EXPECT_FALSE(store.HasKey(MyString::CURRENT_SCORE));
    EXPECT_FALSE(store.HasKey(MyString::SETTING_SOUND_CONTROL));
}

TEST_F(DataManagerTest, BooleansAreTrueExactlyWhenTheStoredIntIsOne) {
    // Any number but 1 reads as false, so a damaged 2 does not count as true as it would in a test
    // for non-zero.
    store.SetInt(MyString::SETTING_SOUND_CONTROL, 2);
    EXPECT_FALSE(data.SettingSoundControl());
    data.SetSettingLeftHandMode(true);
    EXPECT_EQ(store.GetInt(MyString::SETTING_LEFTHANDMODE, -1), 1);
    data.SetSettingSoundControl(false);
    EXPECT_EQ(store.GetInt(MyString::SETTING_SOUND_CONTROL, -1), 0);
}

TEST_F(DataManagerTest, NothingIsCached) {
    // Writes behind the manager's back; a cached copy would still answer 0.
    store.SetInt(MyString::COIN_COUNT, 70);
    EXPECT_EQ(data.CoinCount(), 70);
    data.SetCoinCount(90);
    EXPECT_EQ(store.GetInt(MyString::COIN_COUNT, 0), 90);
}

TEST_F(DataManagerTest, InstanceLivesWithTheObject) {
    EXPECT_EQ(DataManager::Instance, &data);
}

TEST_F(DataManagerTest, GroupSDealsTheIntroductionInOrderThenFollowsTheMask) {
    data.SetLayout_stategy("S");
    // The first start is now, within its first day. Group S deals in order all the same, unlike
    // group A below.
    data.SetFirstInTimeSource([this] { return std::optional(time.Now()); });
    std::vector<int> layouts;
    for (int i = 0; i < 4; ++i) layouts.push_back(data.RandomSettingDifficulty());
    EXPECT_EQ(layouts, (std::vector<int>{0, 1, 2, 3}));
    // FIRST_ROUND counts the introduction layouts dealt; at 4 the introduction is over and the
    // count stands still.
    EXPECT_EQ(store.GetInt(MyString::FIRST_ROUND, 0), 4);
    // Mask 2 is bit 1 alone, so the random draw has one possible result, layout 1.
    data.SetSettingDifficulty(2);
    EXPECT_EQ(data.RandomSettingDifficulty(), 1);
    EXPECT_EQ(store.GetInt(MyString::FIRST_ROUND, 0), 4);
}

TEST_F(DataManagerTest, GroupAPlaysLayoutsTwoAndThreeWithinADayOfTheFirstStart) {
    data.SetLayout_stategy("A");
    std::optional<engine::Time::Clock::time_point> firstIn;  // unset during a start-up's first deal
    // Captured by reference, so that later changes to firstIn reach the manager.
    data.SetFirstInTimeSource([&] { return firstIn; });

    // Without a first-start time the deal takes the next introduction layout and moves the count
    // to 1.
    EXPECT_EQ(data.RandomSettingDifficulty(), 0);
    firstIn = time.Now();  // the start-up state loads it after the first deal
    std::set<int> drawn;
    // Within a day of the first start the draws come from layouts 2 and 3 and leave the
    // introduction count alone, as the check for 1 below shows.
    for (int i = 0; i < 40; ++i) drawn.insert(data.RandomSettingDifficulty());
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
    EXPECT_EQ(store.GetInt(MyString::FIRST_ROUND, 0), 1);

    // The next start-up: its first deal takes the next introduction layout.
    firstIn.reset();
    // The count was still 1, so layout 1 is next.
    EXPECT_EQ(data.RandomSettingDifficulty(), 1);

    // A day after the first start-up the introduction goes on in order.
    firstIn = time.Now();
    // Exactly 24 hours is already outside the first day; the count stands at 2, so layouts 2 and 3
    // follow.
    time.SetNow(time.Now() + 24h);
    EXPECT_EQ(data.RandomSettingDifficulty(), 2);
    EXPECT_EQ(data.RandomSettingDifficulty(), 3);
}

TEST_F(DataManagerTest, ConfirmingALayoutChoiceEndsTheIntroduction) {
    data.SetNotFirstRound();
    // Mask 8 is bit 3, layout 3. If the introduction were still running, the first deal would be
    // layout 0.
    data.SetSettingDifficulty(8);
    EXPECT_EQ(data.RandomSettingDifficulty(), 3);
}

TEST_F(DataManagerTest, AfterTheIntroductionOnlyMaskedLayoutsAreDrawn) {
    data.SetNotFirstRound();
    // 5 is 1 + 4, bits 0 and 2, so layouts 0 and 2 may be drawn.
    data.SetSettingDifficulty(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(data.RandomSettingDifficulty());
    EXPECT_EQ(drawn, (std::set<int>{0, 2}));
}

TEST_F(DataManagerTest, AMaskWithoutLayoutsIsRefusedAndADamagedOneAllowsAll) {
    testsupport::LogCapture log;
    data.SetSettingDifficulty(0);
    // 16 is bit 4, beyond the four layouts, so it allows as little as 0 does. Both calls leave the
    // stored mask as it was.
    data.SetSettingDifficulty(16);
    EXPECT_EQ(data.SettingDifficulty(), 15);
    EXPECT_EQ(log.CountError("The layout mask allows no layout"), 2);

    data.SetNotFirstRound();
    // Written past the setter, which would have refused it. The draw has to cope by itself: it
    // logs the error and takes any of the four layouts.
    store.SetInt(MyString::SETTING_DIFFICULTY, 0);
    int layout = data.RandomSettingDifficulty();
    EXPECT_GE(layout, 0);
    EXPECT_LE(layout, 3);
    EXPECT_EQ(log.CountError("The layout mask allows no layout"), 3);
}

TEST_F(DataManagerTest, ANegativeIntroductionCountRestartsTheIntroduction) {
    store.SetInt(MyString::FIRST_ROUND, -3);
    EXPECT_EQ(data.RandomSettingDifficulty(), 0);
    // The negative count is taken as 0, so after one deal it is 1, not -2.
    EXPECT_EQ(store.GetInt(MyString::FIRST_ROUND, 0), 1);
}

TEST_F(DataManagerTest, TheAnimationRotationWrapsAfterItsLastEntry) {
    std::vector<int> played;
    for (int i = 0; i < 38; ++i) played.push_back(data.cardAniIndex());
    EXPECT_TRUE(std::equal(played.begin(), played.end(), DataManager::cardAniIndexs.begin()));
    // What is stored is the position of the next entry, and after the 38th it is back at 0.
    EXPECT_EQ(store.GetInt(MyString::CARDANIINDEX, -1), 0);

    store.SetInt(MyString::CARDANIINDEX, 37);
    // Position 37 is the last entry, whose animation is 27.
    EXPECT_EQ(data.cardAniIndex(), 27);
    EXPECT_EQ(store.GetInt(MyString::CARDANIINDEX, -1), 0);
}

TEST_F(DataManagerTest, ADamagedAnimationPositionStartsOver) {
    testsupport::LogCapture log;
    store.SetInt(MyString::CARDANIINDEX, 99);
    // 99 is past the last position, 37, so entry 0 (animation 24) plays and the next position is
    // 1.
    EXPECT_EQ(data.cardAniIndex(), 24);
    EXPECT_EQ(store.GetInt(MyString::CARDANIINDEX, -1), 1);
    EXPECT_TRUE(log.HasError("The stored CARDANIINDEX is out of range"));
}

TEST_F(DataManagerTest, TheVideoGapGrowsWhenDeclinedAndResetsWhenWatched) {
    std::vector<int> gaps;
    for (bool watched : {false, false, false, true, false}) {
        data.UpdateVideoNeedWinCount(watched);
        gaps.push_back(data.VideoNeedWinCount());
    }
    // The gaps are 2, 3 and 4, picked by a stored position that starts at 0. Declining moves it up
    // one and stops at 2; watching sets it back to 0: positions 1, 2, 2, 0, 1 give 3, 4, 4, 2, 3.
    EXPECT_EQ(gaps, (std::vector<int>{3, 4, 4, 2, 3}));

    data.SetNextNeedWinCount(9);
    // The setter caps the position at the end of the list.
    EXPECT_EQ(data.NextNeedWinCount(), 2);
    store.SetInt(MyString::VIDEO_WIN_NEXT_COUNT, -7);  // damaged
    data.UpdateVideoNeedWinCount(false);
    // -7 is first raised to 0 and then moved up one, to position 1. Adding before limiting would
    // give -6, then 0, and so a gap of 2.
    EXPECT_EQ(data.VideoNeedWinCount(), 3);
}

TEST_F(DataManagerTest, ADamagedVideoGapPositionStillGivesAGapOfTheList) {
    // Adding 1 to the largest int overflows, so the position has to be limited before it is moved
    // up.
    for (int stored : {std::numeric_limits<int>::max(), 9}) {
        store.SetInt(MyString::VIDEO_WIN_NEXT_COUNT, stored);
        data.UpdateVideoNeedWinCount(false);
        EXPECT_EQ(data.NextNeedWinCount(), 2) << stored;
        EXPECT_EQ(data.VideoNeedWinCount(), 4) << stored;
    }
}

TEST_F(DataManagerTest, ThemePricesAndUnlocking) {
    struct Case {
        std::string_view key;
        int item;
        int price;
    } cases[] = {
        {MyString::LOCK_BG, 0, 0},       {MyString::LOCK_BG, 1, 239},       {MyString::LOCK_BG, 2, 119},
        {MyString::LOCK_BG, 3, 299},     {MyString::LOCK_BG, 4, 0},         {MyString::LOCK_CARDBACK, 1, 239},
        {MyString::LOCK_CARDBACK, 2, 119}, {MyString::LOCK_CARDBACK, 3, 0}, {MyString::LOCK_CARDBACK, 4, 119},
        {MyString::LOCK_CARDFACE, 1, 0},
    };
    // Items cost different amounts, and some that are not number 0 are free as well, such as
    // background 4 and card back 3.
    for (const Case& c : cases) EXPECT_EQ(data.GetResPrice(c.key, c.item), c.price) << c.key << c.item;

    data.UnLockRes(MyString::LOCK_BG, 3);
    EXPECT_EQ(data.GetResPrice(MyString::LOCK_BG, 3), 0);
    // Each item has its own key, the name followed by its number. The default of -1 tells a
    // written 0 from a missing key.
    EXPECT_EQ(store.GetInt("LOCK_BG3", -1), 0);
    EXPECT_EQ(data.GetResPrice(MyString::LOCK_BG, 1), 239);

    // Free items are never read from the store.
    store.SetInt("LOCK_CARDFACE2", 50);
    // A price left in the store cannot lock an item that is free.
    EXPECT_EQ(data.GetResPrice(MyString::LOCK_CARDFACE, 2), 0);
}

TEST_F(DataManagerTest, ReadOnceFlagsAreTrueOnTheFirstReadOnly) {
    EXPECT_TRUE(data.IsFirstInDaliy());
    // Reading uses the flag up by storing 0, so a caller that needs the answer twice must keep it.
    // The two flags are independent.
    EXPECT_FALSE(data.IsFirstInDaliy());
    EXPECT_TRUE(data.IsFirstOpenWinPanel());
    EXPECT_FALSE(data.IsFirstOpenWinPanel());
    EXPECT_EQ(store.GetInt(MyString::IS_FIRST_IN_DALIY, -1), 0);
}

TEST_F(DataManagerTest, SaveGameWritesTheRecordOrOnlyClearsTheFlag) {
    // The fields go by position: moves, time, score, undo text, undo count, hint count. The last
    // two are both whole numbers, so swapping them would still compile.
    data.SaveGame(GameInProgress{37, 81.5f, 1240, "move one\nmove two", 2, 3});
    EXPECT_TRUE(data.HaveData());
    EXPECT_EQ(data.GameCurrentMove(), 37);
    EXPECT_FLOAT_EQ(data.GameCurrentTime(), 81.5f);
    EXPECT_EQ(data.GameCurrentScore(), 1240);
    EXPECT_EQ(data.UndoInfoStr(), "move one\nmove two");
    EXPECT_EQ(data.UndoCount(), 2);
    EXPECT_EQ(data.HintCount(), 3);

    // Without a game only the flag is cleared. The old moves, score and undo text stay readable,
    // so callers must ask HaveData before using them.
    data.SaveGame(std::nullopt);
    EXPECT_FALSE(data.HaveData());
    EXPECT_EQ(store.GetInt(MyString::HAVE_DATA, -1), 0);
    EXPECT_EQ(data.GameCurrentMove(), 37);
    EXPECT_EQ(data.GameCurrentScore(), 1240);
    EXPECT_EQ(data.UndoInfoStr(), "move one\nmove two");
}

TEST_F(DataManagerTest, ADamagedSavedTimeOrMoveCountRestoresAsZero) {
    // The store hands back whatever its file holds: NaN, infinities, any double.
    const float badTimes[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), -1.0f, 3e9f};
    // NaN is neither below nor above any limit, so a range check must be written to refuse it. 3e9
    // is finite but larger than a 32-bit int can hold.
    for (float bad : badTimes) {
        SCOPED_TRACE(bad);
        // A new capture for each value, so that an error from the previous one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        store.SetFloat(MyString::CURRENT_TIME, bad);
        EXPECT_EQ(data.GameCurrentTime(), 0.0f);
        EXPECT_TRUE(log.HasError("The stored CURRENT_TIME is out of range"));
    }
    testsupport::LogCapture log;
    store.SetInt(MyString::CURRENT_MOVES, -4);
    EXPECT_EQ(data.GameCurrentMove(), 0);
    EXPECT_TRUE(log.HasError("The stored CURRENT_MOVES is out of range"));
    // Zero is a valid value: these two reads add no error, and the count below stays at the one
    // from the -4.
    store.SetFloat(MyString::CURRENT_TIME, 0.0f);
    store.SetInt(MyString::CURRENT_MOVES, 0);
    EXPECT_EQ(data.GameCurrentTime(), 0.0f);
    EXPECT_EQ(data.GameCurrentMove(), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DataManagerTest, TheDealIsStoredOneIdPerLine) {
    std::vector<int> deal(52);
    // Filling from the back gives a descending deal, so a reader that sorted the cards or dealt
    // them by number would fail.
    std::iota(deal.rbegin(), deal.rend(), 0);  // 51 .. 0
    data.SaveInitialBrand(deal);
    std::string text = store.GetString(MyString::INITIAL_BRAND);
    EXPECT_EQ(text.substr(0, 9), "51\n50\n49\n");
    // Line feeds stand between IDs, with none after the last; the reader treats a trailing one as
    // damage.
    EXPECT_EQ(text.back(), '0');
    EXPECT_EQ(data.GetInitialBrand(), deal);
}

TEST_F(DataManagerTest, ADamagedDealIsKeptAsideAndDealtAnew) {
    std::string full;
    // Builds a correct deal, 0 to 51, that the cases below each spoil in one way.
    for (int id = 0; id < 52; ++id) full += std::to_string(id) + (id < 51 ? "\n" : "");
    // substr(4) drops "0\n1\n" from the front, and taking off two characters removes the final
    // "51", so these cases still have 52 lines and fail on a card's value alone.
    const std::string cases[] = {
        "",
        "1\n2\n3",
        full + "\n",                           // a trailing line feed makes a 53rd, empty line
        full + "\n7",                          // 53 ids
        "0\n0\n" + full.substr(4),             // 0 twice, 1 missing
        full.substr(0, full.size() - 2) + "52",  // 52 is not a card
        full.substr(0, full.size() - 2) + "-1",
        "x" + full,
    };
    for (const std::string& text : cases) {
        testsupport::LogCapture log;
        store.SetString(MyString::INITIAL_BRAND, text);
        // Removes the copy from the previous case, so that each one has to make its own.
        store.DeleteKey("INITIAL_BRAND_corrupt");
        EXPECT_TRUE(data.GetInitialBrand().empty()) << text;
        // The default "absent" tells a copy that was never made from one that holds an empty text.
        EXPECT_EQ(store.GetString("INITIAL_BRAND_corrupt", "absent"), text);
        EXPECT_TRUE(log.HasError("The stored INITIAL_BRAND is unreadable, kept as INITIAL_BRAND_corrupt"));
    }
}

TEST_F(DataManagerTest, LockingTheOrientationStoresTheCurrentOne) {
    data.SetOrientationSource([] { return 3; });
    // Turning the lock on takes the orientation of this moment from the source and stores it.
    data.SetSettingLockOrientation(true);
    EXPECT_EQ(data.SettingOrientation(), 3);
    EXPECT_EQ(data.StartupOrientation(), 3);
    data.SetSettingLockOrientation(false);
    // Unlocking keeps the stored orientation but stops using it, so start-up goes back to
    // rotating.
    EXPECT_EQ(data.SettingOrientation(), 3);
    EXPECT_EQ(data.StartupOrientation(), DataManager::kAutoRotation);
}

TEST_F(DataManagerTest, SettingTheRealWinCountReportsIt) {
    data.SetRealWinCount(10);
    data.SetRealWinCount(11);
    // Every set reports its value, in the order of the calls.
    EXPECT_EQ(reports.WinCounts(), (std::vector<int>{10, 11}));
    EXPECT_EQ(data.RealWinCount(), 11);
}

TEST_F(DataManagerTest, FirstStartTimesReadBackOrFallBackToNow) {
    // Year, month, day, hour, minute and second, separated by spaces and without leading zeros.
    std::string text = "2024 3 5 7 8 9";
    data.SetFirstInTime(text);
    EXPECT_EQ(Utility::DateTime2Str(data.ReadDateTime(MyString::FIRST_LANCH_TIME)), text);

    testsupport::LogCapture log;
    // The setter stores the text unchecked; the fault shows when it is read, which then gives the
    // current time and keeps the text aside.
    data.SetFirstInTime_FB("2024 3 five");
    EXPECT_EQ(data.ReadDateTime(MyString::FIRST_LANCH_TIME_V1_1_3), time.Now());
    EXPECT_EQ(store.GetString("FIRST_LANCH_TIME_V1_1_3_corrupt"), "2024 3 five");
    EXPECT_TRUE(log.HasError(
        "The stored FIRST_LANCH_TIME_V1_1_3 is unreadable, kept as FIRST_LANCH_TIME_V1_1_3_corrupt"));

    store.DeleteKey(MyString::FIRST_LANCH_TIME);
    // A missing time also reads as now but has its own message, since there is no text to keep.
    EXPECT_EQ(data.ReadDateTime(MyString::FIRST_LANCH_TIME), time.Now());
    EXPECT_TRUE(log.HasError("The stored FIRST_LANCH_TIME is missing"));
}

TEST_F(DataManagerTest, AnUnknownStoredModeReadsAsAWinnableDeal) {
    testsupport::LogCapture log;
    data.SetMode(DataManager::GameMode::Daily);
    // The mode is stored as its number, so changing the enumerator values would change the meaning
    // of saved data.
    EXPECT_EQ(store.GetInt(MyString::GAME_MODE, -1), 2);
    store.SetInt(MyString::GAME_MODE, 7);
    EXPECT_EQ(data.Mode(), DataManager::GameMode::Win);
    EXPECT_TRUE(log.HasError("The stored GAME_MODE is unknown"));
}

TEST_F(DataManagerTest, AStoredLayoutOutsideTheFourReadsAsTripeaks) {
    data.SetGameDifficult(3);
    EXPECT_EQ(data.GameDifficult(), 3);
    // The valid layouts are 0 to 3, so -1 and 4 test both edges.
    for (int bad : {-1, 4, 7}) {
        testsupport::LogCapture log;
        store.SetInt(MyString::GAMEDATA_DIFFICULT, bad);
        EXPECT_EQ(data.GameDifficult(), 0) << bad;
        EXPECT_TRUE(log.HasError("The stored GAMEDATA_DIFFICULT is out of range")) << bad;
    }
}

// Uses its own objects instead of the fixture, because the manager has to be destroyed while the
// test is still running.
TEST(DataManagerInstanceTest, InstanceIsClearedWithTheObject) {
    engine::PrefStore store;
    engine::Time time;
    std::mt19937 random(1);
    DataReportRecorder reports;
    {
        DataManager data(store, time, random, reports);
        EXPECT_EQ(DataManager::Instance, &data);
    }
    EXPECT_EQ(DataManager::Instance, nullptr);
}

}  // namespace
}  // namespace tripeaks
