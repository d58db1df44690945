// The store's in-memory table against a std::map doing the same random sets and
// deletions: growth, probe runs wrapping round the end and backward-shift deletion
// must never lose or resurrect a key.

#include "engine/prefs/PrefTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

TEST(PrefStoreTableTest, AgreesWithAnOrderedMapThroughRandomSetsAndDeletions) {
    std::mt19937 random(31);
    // Few distinct keys per round so deletions hit stored keys often; rounds of growth
    // up to hundreds of keys, then shrinking back, then Clear.
    for (int keySpace : {10, 100, 1000}) {
        SCOPED_TRACE("keys " + std::to_string(keySpace));
        engine::PrefTable table;
        std::map<std::string, int> expected;
        std::uniform_int_distribution<int> pick(0, keySpace - 1);
        for (int step = 0; step < 20000; ++step) {
            std::string key = "K";
            key += std::to_string(pick(random));
            const bool erase = step % 3 == 0 || (step > 12000 && step % 3 == 1);
            if (erase) {
                EXPECT_EQ(table.Erase(key), expected.erase(key) == 1);
            } else {
                table.Assign(key, step);
                expected[key] = step;
            }
            if (step % 97 == 0) {
                ASSERT_EQ(table.Size(), expected.size());
                for (int k = 0; k < keySpace; ++k) {
                    std::string probe = "K";
                    probe += std::to_string(k);
                    const engine::PrefValue* found = table.Find(probe);
                    const auto it = expected.find(probe);
                    ASSERT_EQ(found != nullptr, it != expected.end()) << probe << " at step " << step;
                    if (found) {
                        ASSERT_EQ(std::get<int>(*found), it->second) << probe;
                    }
                }
            }
        }
        table.Clear();
        EXPECT_EQ(table.Size(), 0u);
        EXPECT_EQ(table.Find("K1"), nullptr);
        table.Assign("K1", std::string("again"));
        EXPECT_EQ(std::get<std::string>(*table.Find("K1")), "again");
    }
}

}  // namespace
