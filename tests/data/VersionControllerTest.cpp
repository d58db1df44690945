/*
 * Checks the start-up step that brings stored data to the current version. The store holds a
 * history of versions, one per line; when its last entry is not the controller's own, the data is
 * updated and the new number appended. Without a history the run counts as a fresh install, which
 * draws a layout group and reports it, while an upgrade only converts a group that is already
 * stored. Running it again must change nothing.
 */
#include "data/VersionController.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "data/DataReportRecorder.h"
#include "data/MyString.h"
#include "data/Version_1.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <set>

namespace tripeaks {
namespace {

class VersionControllerTest : public ::testing::Test {
protected:
    void Run() { VersionController::Run(store, random, reports); }
    // The fallback "absent" tells a missing key from one that holds an empty text, a difference
    // the tests below depend on.
    std::string History() const { return store.GetString(MyString::VERSIONKEY, "absent"); }
    std::string Group() const { return store.GetString(MyString::LAYOUT_STATEGY, "absent"); }

    engine::PrefStore store;
    std::mt19937 random{99};
    DataReportRecorder reports;
};

TEST_F(VersionControllerTest, AFreshInstallRecordsVersionThreeAndDrawsAGroup) {
    Run();
    EXPECT_EQ(History(), "3");
    EXPECT_TRUE(Group() == "A" || Group() == "S") << Group();
    EXPECT_EQ(reports.Strategies(), std::vector<std::string>{Group()});

    // A second start changes nothing and reports nothing.
    std::string group = Group();
    // The history now ends in 3, so this run finds nothing to do. A new draw here could move the
    // player to the other group.
    Run();
    EXPECT_EQ(History(), "3");
    EXPECT_EQ(Group(), group);
    EXPECT_EQ(reports.Strategies().size(), 1u);
}

TEST_F(VersionControllerTest, BothGroupsAreDrawn) {
    std::set<std::string> groups;
    // Each round uses a new store, because a group is drawn only on a fresh install. The seeds are
    // fixed, so the same draws come out on each run.
    for (unsigned seed = 1; seed <= 32; ++seed) {
        engine::PrefStore fresh;
        std::mt19937 seeded(seed);
        VersionController::Run(fresh, seeded, reports);
        groups.insert(fresh.GetString(MyString::LAYOUT_STATEGY));
    }
    EXPECT_EQ(groups, (std::set<std::string>{"A", "S"}));
}

TEST_F(VersionControllerTest, AnUpgradeConvertsOnceAndAppendsTheVersion) {
    store.SetString(MyString::VERSIONKEY, "1");
    // The old format keeps the group as an int under the same key that later holds the string. The
    // conversion therefore replaces the value in place, and 2 becomes "A_old".
    store.SetInt(MyString::LAYOUT_STATEGY, 2);
    Run();
    EXPECT_EQ(History(), "1\n3");
    EXPECT_EQ(Group(), "A_old");
    EXPECT_TRUE(reports.Strategies().empty());
    Run();
    EXPECT_EQ(History(), "1\n3");
    EXPECT_EQ(Group(), "A_old");

    store.SetString(MyString::VERSIONKEY, "1\n2");
    Run();
    EXPECT_EQ(History(), "1\n2\n3");
}

TEST_F(VersionControllerTest, TheOldIntGroupBecomesAString) {
    struct Case {
        // Only 1 and 2 have a string form. For other numbers the key itself is removed, so no int
        // is left behind for code that now expects a string.
        int stored;
        std::string group;
    } cases[] = {{2, "A_old"}, {1, "S_old"}, {0, "absent"}, {7, "absent"}};
    for (const Case& c : cases) {
        engine::PrefStore old;
        old.SetString(MyString::VERSIONKEY, "2");
        old.SetInt(MyString::LAYOUT_STATEGY, c.stored);
        VersionController::Run(old, random, reports);
        EXPECT_EQ(old.GetString(MyString::LAYOUT_STATEGY, "absent"), c.group) << c.stored;
        EXPECT_EQ(old.HasKey(MyString::LAYOUT_STATEGY), c.group != "absent");
    }
}

TEST_F(VersionControllerTest, AnUpgradeWithoutAGroupLeavesItAbsent) {
    store.SetString(MyString::VERSIONKEY, "1");
    Run();
    EXPECT_EQ(History(), "1\n3");
    // Only a fresh install draws a group. An upgraded player without one stays without.
    EXPECT_FALSE(store.HasKey(MyString::LAYOUT_STATEGY));
}

TEST_F(VersionControllerTest, AnUnreadableHistoryIsKeptAsideAndStartsAgain) {
    // An empty text under an existing key is damage, not a fresh install. A stray space or line
    // feed also makes the history unreadable, even where the number itself would be 3.
    const std::string cases[] = {"", "1\nthree", "1\n", "3 ", "\n3"};
    for (const std::string& text : cases) {
        testsupport::LogCapture log;
        engine::PrefStore damaged;
        damaged.SetString(MyString::VERSIONKEY, text);
        damaged.SetString(MyString::LAYOUT_STATEGY, "S");
        VersionController::Run(damaged, random, reports);
        EXPECT_EQ(damaged.GetString(MyString::VERSIONKEY), "3") << text;
        EXPECT_EQ(damaged.GetString("VERSION_ALL_corrupt", "absent"), text);
        // Not a new installation: the group already drawn stays.
        EXPECT_EQ(damaged.GetString(MyString::LAYOUT_STATEGY), "S");
        EXPECT_TRUE(log.HasError("The stored VERSION_ALL is unreadable, kept as VERSION_ALL_corrupt"));
    }
    // No group was drawn in any of the rounds, so there was nothing to report.
    EXPECT_TRUE(reports.Strategies().empty());
}

TEST(VersionControllerFileTest, TheResultIsCommittedToTheFile) {
    testsupport::TempDir dir;
    std::mt19937 random(4);
    DataReportRecorder reports;
    {
        engine::PrefStore store(dir.Path() / "prefs.db");
        VersionController::Run(store, random, reports);
    }
    // The first store has already been destroyed, so these values can only come from the file.
    engine::PrefStore reopened(dir.Path() / "prefs.db");
    EXPECT_EQ(reopened.GetString(MyString::VERSIONKEY), "3");
    EXPECT_EQ(reopened.GetString(MyString::LAYOUT_STATEGY), reports.Strategies().at(0));
}

// A controller of a build that has not changed its data: checks the base algorithm.
class CountingVersion : public Version_1 {
public:
    using Version_1::Version_1;
    std::vector<int> updates;

protected:
    // Records the version it is given and converts nothing, so a test sees both how often it was
    // called and with which number.
    void UpdateData(int version) override { updates.push_back(version); }
};

TEST_F(VersionControllerTest, UpdateDataGetsTheLastRecordedVersion) {
    // The history's last entry counts, not its largest or first. Here it is 5, which differs from
    // this controller's own 1, so an update from 5 runs and 1 is appended although it is the lower
    // number.
    store.SetString(MyString::VERSIONKEY, "0\n5");
    CountingVersion controller(store, random, reports);
    controller.Check();
    EXPECT_EQ(controller.updates, std::vector<int>{5});
    EXPECT_EQ(History(), "0\n5\n1");
    EXPECT_EQ(controller.versions(), (std::vector<int>{0, 5, 1}));

    // A new controller reads the history back from the store. Its last entry is now 1, so no
    // update is due.
    CountingVersion again(store, random, reports);
    again.Check();
    EXPECT_TRUE(again.updates.empty());
}

}  // namespace
}  // namespace tripeaks
